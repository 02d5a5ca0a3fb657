/*
 * Runs one request and reply exchange for the board operations and acts on the reply. Register
 * values go into the view. Failure statuses show a box and clear the store's opOk flag. The burned
 * status asks a yes/no question that may send a continue frame. While opOk is 0, each call returns
 * kFailed without sending or showing anything, so the first failure silences the rest of an
 * operation. Items are handled in reply order, and the first failing or burned item ends the
 * evaluation.
 */
#include "Transaction.h"

#include <thread>

#include "shared/text/HexText.h"

namespace kv::protocol {

namespace {

constexpr int kViewRows = 13;
// Register item ids are 0x1000 plus the address, so this bit marks them.
constexpr int kRegisterItemBit = 0x1000;

MessageBoxRequest WarningBox(std::string_view text, std::string_view caption, WindowToken owner) {
  MessageBoxRequest box;
  box.text = std::string(text);
  box.caption = std::string(caption);
  box.owner = owner;
  return box;
}

void ShowReceiveFailure(OperationUi& ui, const core::ReceiveFailureBox& rule, WindowToken owner) {
  MessageBoxRequest box;
  box.text = rule.text;
  box.caption = rule.caption;  // empty: the application's title
  box.icon = rule.warningIcon ? BoxIcon::kWarning : BoxIcon::kNone;
  box.systemModal = rule.systemModal;
  box.englishButtons = rule.englishButtons;
  // The profile's rule decides whether the box belongs to the window under the cursor or to none.
  box.owner = rule.ownerUnderCursor ? owner : 0;
  ui.ShowMessageBox(box);
}

void PutRegisterValue(RegisterView& view, const kv::frames::S_ProtocolDataDef& item) {
  // A reply item without a data byte has no value to show.
  if (!item.HasData()) return;
  // The low byte of the id is the address. 0x1017 gives address 23: row 4, column 3 * 2 + 1 = 7.
  const int address = item.id & 0xFF;
  const int row = address / 5;
  // Rows 0..12 hold addresses 0..64, so 63 registers fit and higher addresses are dropped.
  if (row >= kViewRows) return;
  const int column = (address % 5) * 2 + 1;
  view.SetRegisterCell(row, column, "0x" + kv::text::ByteToHexText(item.data[0]));
}

}  // namespace

// Each text ends in a space; an unlisted status gives an empty text.
std::string_view StatusMessage(std::uint8_t status) {
  switch (status) {
    case kv::frames::STATUS_FAIL: return "Fail! ";
    case kv::frames::STATUS_TIMEOUT: return "NO RESPONSE TIMEOUT! ";
    case kv::frames::STATUS_UNSUPPORTED: return "This function is not supported in this version! ";
    case kv::frames::STATUS_NO_CHIP: return "Not connected to the burning chip! ";
    case kv::frames::STATUS_CHIP_MISMATCH: return "The chip does not match the configuration! ";
    default: return {};
  }
}

TransactionResult RunTransaction(OperationContext& ctx, RegisterView* view,
                                 const kv::frames::S_ProtocolFrame& request) {
  // The owner is taken on every call, even one that is then skipped.
  const WindowToken owner = ctx.ui.WindowUnderCursor();
  if (ctx.store.opOk.load() == 0) return TransactionResult::kFailed;

  kv::frames::S_ProtocolFrame response;
  if (ctx.link.ExchangeFrame(request, response) != kv::frames::ExchangeResult::kReply) {
    // No reply at all: the profile's receive-failure box, then the operation stops.
    ShowReceiveFailure(ctx.ui, ctx.profile.link.receiveFailure, owner);
    ctx.store.opOk.store(0);
    return TransactionResult::kFailed;
  }
  // Waits after each reply, before its items are evaluated.
  std::this_thread::sleep_for(ctx.waits.afterReply);

  for (const kv::frames::S_ProtocolDataDef& item : response.items) {
    switch (item.flag) {
      case kv::frames::STATUS_OK:
        // Values land in the view only when the caller passed one; other OK items are ignored.
        if ((item.id & kRegisterItemBit) != 0 && view != nullptr) PutRegisterValue(*view, item);
        break;
      case kv::frames::STATUS_FAIL:
      case kv::frames::STATUS_TIMEOUT:
      case kv::frames::STATUS_UNSUPPORTED:
      case kv::frames::STATUS_NO_CHIP:
      case kv::frames::STATUS_CHIP_MISMATCH:
        // Items after the failing one are not looked at, so their register values are not shown.
        ctx.ui.ShowMessageBox(WarningBox(StatusMessage(item.flag), kWrongCaption, owner));
        ctx.store.opOk.store(0);
        return TransactionResult::kFailed;
      case kv::frames::STATUS_BURNED: {
        MessageBoxRequest question = WarningBox(kBurnedQuestionText, kWarningCaption, owner);
        question.buttons = BoxButtons::kYesNo;
        if (ctx.ui.ShowMessageBox(question) == BoxAnswer::kYes) {
          // The continue frame goes out while the flag still lets it; the
          // operation stops afterwards whatever the board answers.
          const std::uint8_t action = kv::frames::ACTION_CONTINUE;
          const kv::frames::S_ProtocolFrame next = kv::frames::MakeFrame(kv::frames::CMD_WRITE, {kv::frames::MakeItem(kv::frames::ITEM_ACTION, {&action, 1})});
          // The nested call runs with opOk still 1. Its own failures show their boxes, and a
          // second burned reply asks again.
          if (RunTransaction(ctx, view, next) == TransactionResult::kDone) {
            ctx.ui.ShowMessageBox(
                WarningBox(kSuccessText, kNoteCaption, ctx.ui.WindowUnderCursor()));
          }
          // Some models go on with the operation's later frames.
          if (ctx.profile.link.burnedContinueKeepsGoing) return TransactionResult::kContinued;
        }
        // Reached on No, or on Yes when the profile does not keep going; opOk is cleared even
        // after a successful continue.
        ctx.store.opOk.store(0);
        return TransactionResult::kFailed;
      }
      default:
        break;  // unknown statuses are ignored
    }
  }
  // Every item was OK or unknown.
  return TransactionResult::kDone;
}

}  // namespace kv::protocol
