#pragma once
// One request/reply exchange with the board and the judgement of every reply
// item, with the messages the user sees.
#include <cstdint>
#include <string_view>

#include "shared/frames/Frame.h"
#include "OperationContext.h"

namespace kv::protocol {

enum class TransactionResult : std::uint8_t {
  kDone = 0,    // a reply arrived and no item ended the transaction
  kFailed = 1,  // skipped (abort flag clear), no reply, or ended by a status
  // A burned chip was continued and the operation goes on (models whose link
  // rules say so); not a success for the caller.
  kContinued = 3,
};

// Message texts, exactly as the user sees them. The receive-failure box
// itself is the model's (core::LinkRules); this is the standard tool's text.
inline constexpr std::string_view kReceiveFailedText = "接受数据失败!";
inline constexpr std::string_view kBurnedQuestionText = "Has been burned, do you want to continue? ";
inline constexpr std::string_view kSuccessText = "Success!";
inline constexpr std::string_view kWrongCaption = "Wrong";
inline constexpr std::string_view kWarningCaption = "Warning";
inline constexpr std::string_view kNoteCaption = "Note";

// The message of a failing reply status (1, 2, 3, 4, 6); empty for others.
std::string_view StatusMessage(std::uint8_t status);

// Runs one transaction. Skipped (nothing sent or shown, kFailed) while the
// store's opOk is 0; the first failure clears opOk. A missing reply shows the
// model's receive-failure box. view (may be null) gets
// the values of status-0 register replies that carry a data byte. On a
// burned chip asks the user and, on Yes, sends the continue frame before the
// operation stops. A time-out of the link is a failure like any other
// missing reply.
TransactionResult RunTransaction(OperationContext& ctx, RegisterView* view,
                                 const kv::frames::S_ProtocolFrame& request);

}  // namespace kv::protocol
