/*
 * Builds the board operations from framed transactions: mode selection, full register write and
 * read, CRC display and sending, the apply and download-done actions, and the two ID modes. Each
 * step sends its frame through RunTransaction on the shared OperationContext, passing the
 * RegisterView when the exchange concerns it. SendApply records the window owed a success box, and
 * ShowDueSuccess shows that box once and clears the record, so it must run after the apply.
 */
#include "BoardSteps.h"

#include "modeltool/core/Crc16.h"

namespace kv::protocol {

namespace {

std::uint8_t SelectMode(OperationContext& ctx, kv::frames::OperationMode mode) {
  // The mode is returned whatever the transaction's result.
  RunTransaction(ctx, nullptr, ModeFrame(ctx.profile.chipCode, mode));
  return mode;
}

void ShowCrcLabels(OperationContext& ctx, RegisterView& view, std::uint16_t crc) {
  const std::string text = CrcText(crc);
  view.ShowCrc(text);
  // The view and the main dialog show the same CRC text.
  ctx.ui.SetMainCrcLabel(text);
}

std::uint16_t ViewCrc(RegisterView& view) {
  // The CRC is taken from the view's displayed value texts, not from values passed to a write.
  const RegisterBytes bytes = ValueTextBytes(view.Values());
  return core::Crc16Registers(bytes);
}

}  // namespace

std::uint8_t SelectOnlineMode(OperationContext& ctx) { return SelectMode(ctx, kv::frames::OPMODE_ONLINE); }
std::uint8_t SelectOfflineMode(OperationContext& ctx) { return SelectMode(ctx, kv::frames::OPMODE_OFFLINE); }
std::uint8_t SelectBurnMode(OperationContext& ctx) { return SelectMode(ctx, kv::frames::OPMODE_BURN); }

TransactionResult WriteAllRegisters(OperationContext& ctx, RegisterView& view,
                                    const RegisterBytes& values) {
  const TransactionResult result = RunTransaction(ctx, &view, RegisterWriteFrame(values));
  // In burn mode, a successful write is followed at once by an apply action.
  if (result == TransactionResult::kDone && IsInBurn(view)) SendApply(ctx, &view);
  return result;
}

TransactionResult ReadAllRegisters(OperationContext& ctx, RegisterView& view) {
  return RunTransaction(ctx, &view, RegisterReadFrame());
}

void ShowRegisterCrc(OperationContext& ctx, RegisterView& view) {
  ShowCrcLabels(ctx, view, ViewCrc(view));
}

TransactionResult SendRegisterCrc(OperationContext& ctx, RegisterView& view,
                                  const RegisterBytes& values) {
  // The CRC covers the values being sent, and those values also set the labels.
  const std::uint16_t crc = core::Crc16Registers(values);
  ShowCrcLabels(ctx, view, crc);
  return RunTransaction(ctx, &view, CrcFrame(crc));
}

TransactionResult SendApply(OperationContext& ctx, RegisterView* view) {
  // The window under the cursor is taken before the transaction, so the success box goes to the
  // window current at the request.
  const WindowToken owner = ctx.ui.WindowUnderCursor();
  const TransactionResult result = RunTransaction(ctx, view, ActionFrame(kv::frames::ACTION_APPLY));
  // A success box is owed only when the apply succeeded and the mode list shows burn.
  if (result == TransactionResult::kDone && view != nullptr && view->ModeListShowsBurn()) {
    ctx.successDue = owner;
  }
  return result;
}

void ShowDueSuccess(OperationContext& ctx) {
  const std::optional<WindowToken> owner = ctx.successDue;
  // Cleared before the checks, so a due box is shown at most once even when opOk is zero.
  ctx.successDue.reset();
  if (!owner || ctx.store.opOk.load() == 0) return;
  MessageBoxRequest box;
  box.text = std::string(kSuccessText);
  box.caption = std::string(kNoteCaption);
  box.owner = *owner;
  ctx.ui.ShowMessageBox(box);
}

TransactionResult SendDownloadDone(OperationContext& ctx, const std::function<void()>& onAcknowledged) {
  const WindowToken owner = ctx.ui.WindowUnderCursor();
  const TransactionResult result = RunTransaction(ctx, nullptr, ActionFrame(kv::frames::ACTION_DOWNLOAD_DONE));
  if (result == TransactionResult::kDone) {
    // The callback runs before the success box is shown.
    if (onAcknowledged) onAcknowledged();
    MessageBoxRequest box;
    box.text = std::string(kDownloadSuccessText);
    box.caption = std::string(kNoteCaption);
    box.icon = BoxIcon::kNone;
    box.systemModal = false;
    box.owner = owner;
    ctx.ui.ShowMessageBox(box);
  }
  return result;
}

TransactionResult SendIdNoChange(OperationContext& ctx) {
  return RunTransaction(ctx, nullptr, IdModeFrame(core::IDMODE_NO_CHANGE));
}

TransactionResult SendIdStep(OperationContext& ctx, RegisterView& view) {
  // The mode frame's result is not checked; the step frame always follows, and its result is what
  // is returned.
  RunTransaction(ctx, nullptr, IdModeFrame(core::IDMODE_STEP));
  return RunTransaction(ctx, &view, IdStepFrame(IdSettingsFor(ctx).stepValue));
}

}  // namespace kv::protocol
