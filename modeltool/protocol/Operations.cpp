#include "Operations.h"

#include <cstdio>
#include <optional>
#include <thread>

#include "BoardSteps.h"
#include "IdList.h"
#include "modeltool/core/Crc16.h"

namespace kv::protocol {

namespace {

void StartOperation(OperationContext& ctx) {
  std::this_thread::sleep_for(ctx.waits.beforeOperation);
  ctx.successDue.reset();
  ctx.store.opOk.store(1);
}

// The 63 values a register write sends, taken once after ReadListBack: the
// write, its CRC and the CRC labels all use these bytes, whatever is edited
// in the view meanwhile. Empty when the operation must stop: a value that is
// not exactly one byte would reach the chip as another byte than the cell
// shows, so nothing is sent and the user is
// told which register (skipped like a frame once the operation has failed;
// a view that is gone has no values to judge).
std::optional<RegisterBytes> TakeValues(OperationContext& ctx,
                                        const std::array<std::string, core::kRegisterCount>& texts) {
  if (ctx.store.opOk.load() == 0) return std::nullopt;
  if (const std::optional<std::size_t> bad = FirstUnreadableValue(texts)) {
    ctx.store.opOk.store(0);
    MessageBoxRequest box;
    box.text = UnreadableValueText(*bad);
    box.caption = std::string(kWrongCaption);
    box.owner = ctx.ui.WindowUnderCursor();
    ctx.ui.ShowMessageBox(box);
    return std::nullopt;
  }
  return ValueTextBytes(texts);
}

// Custom burn: the register texts read from a header file stand in for the
// view's values; the CRC labels keep what they show.
void WriteCustomRegisters(OperationContext& ctx, RegisterView& view, const RegisterBytes& bytes) {
  if (RunTransaction(ctx, &view, RegisterWriteFrame(bytes)) == TransactionResult::kDone &&
      IsInBurn(view)) {
    SendApply(ctx, &view);
  }
  RunTransaction(ctx, &view, CrcFrame(core::Crc16Registers(bytes)));
}

}  // namespace

std::string UnreadableValueText(std::size_t address) {
  char text[64];
  std::snprintf(text, sizeof text, "reg%02X has no valid value, nothing was sent! ",
                static_cast<unsigned>(address));
  return text;
}

void DoSet(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  view.ReadListBack();
  const std::optional<RegisterBytes> values = TakeValues(ctx, view.Values());
  if (!values) return;
  SelectOnlineMode(ctx);
  WriteAllRegisters(ctx, view, *values);
  SendRegisterCrc(ctx, view, *values);
  SendApply(ctx, nullptr);
  ShowDueSuccess(ctx);
}

void DoRead(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  SelectOnlineMode(ctx);
  ReadAllRegisters(ctx, view);
  view.ReadListBack();
  ShowRegisterCrc(ctx, view);
}

void DoBurnOtp(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  view.ReadListBack();
  const std::optional<RegisterBytes> values = TakeValues(ctx, view.Values());
  if (!values) return;
  SelectBurnMode(ctx);
  WriteAllRegisters(ctx, view, *values);
  SendRegisterCrc(ctx, view, *values);
  ShowDueSuccess(ctx);
}

void DoReadOtp(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  SelectBurnMode(ctx);
  ReadAllRegisters(ctx, view);
  view.ReadListBack();
  ShowRegisterCrc(ctx, view);
}

void DoDownload(OperationContext& ctx, RegisterView& view, DownloadVariant variant) {
  // The bar tells of this download alone: one refused before its first list
  // line must not show the 100 of an earlier one.
  ctx.ui.ReportIdProgress(0);
  StartOperation(ctx);
  view.ReadListBack();
  const bool custom = variant == DownloadVariant::kCustomBurn;
  const std::optional<RegisterBytes> values =
      TakeValues(ctx, custom ? ctx.store.customText : view.Values());
  if (!values) return;
  switch (variant) {
    case DownloadVariant::kRegisterView:
      SendIdNoChange(ctx);
      break;
    case DownloadVariant::kWithIdMode:
      switch (IdSettingsFor(ctx).mode) {
        case core::IDMODE_NO_CHANGE: SendIdNoChange(ctx); break;
        case core::IDMODE_STEP: SendIdStep(ctx, view); break;
        case core::IDMODE_CUSTOM:
          SendCustomIdList(ctx, view, *values);
          ShowDueSuccess(ctx);
          return;
        default: return;
      }
      break;
    case DownloadVariant::kCustomBurn:
      SelectOfflineMode(ctx);
      WriteCustomRegisters(ctx, view, *values);
      SendDownloadDone(ctx);
      ShowDueSuccess(ctx);
      return;
  }
  SelectOfflineMode(ctx);
  WriteAllRegisters(ctx, view, *values);
  SendRegisterCrc(ctx, view, *values);
  SendDownloadDone(ctx);
  ShowDueSuccess(ctx);
}

void DoSendOnce(OperationContext& ctx, RegisterView& view) {
  StartOperation(ctx);
  RunTransaction(ctx, &view, SendOnceFrame());
}

std::uint8_t ProbeBurner(kv::frames::FrameLink& link, const core::ModelProfile& profile) {
  kv::frames::S_ProtocolFrame response;
  if (link.ExchangeFrame(ProbeFrame(), response) != kv::frames::ExchangeResult::kReply) return kProbeNoBoard;

  std::uint8_t result = kProbeNoBoard;
  bool chipCodeSent = false;
  // Index loop: the chip-code reply is appended to the same response and
  // looked at too.
  for (std::size_t i = 0; i < response.items.size(); ++i) {
    const kv::frames::S_ProtocolDataDef& item = response.items[i];
    if (item.flag != kv::frames::STATUS_OK || item.id != kv::frames::ITEM_PROBE) continue;
    // A probe item without its data byte is no board's answer.
    const bool boardAnswered = item.HasData() && item.data[0] == kProbeBoardFound;
    if (!boardAnswered) {
      result = kProbeNoBoard;
      continue;
    }
    if (chipCodeSent) continue;
    chipCodeSent = true;
    result = link.ExchangeFrame(ChipCodeFrame(profile.chipCode), response) == kv::frames::ExchangeResult::kReply
                 ? kProbeBoardFound
                 : kProbeNoBoard;
  }
  return result;
}

}  // namespace kv::protocol
