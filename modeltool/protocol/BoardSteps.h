#pragma once
// The steps of the board operations: each sends its frame(s) through
// RunTransaction and does what follows a clean reply.
#include <cstdint>
#include <functional>
#include <string_view>

#include "FrameBuilders.h"
#include "OperationContext.h"
#include "Transaction.h"

namespace kv::protocol {

inline constexpr std::string_view kDownloadSuccessText = "Download Success!";

// Chip code and working mode; return the mode sent (3, 2, 1).
std::uint8_t SelectOnlineMode(OperationContext& ctx);
std::uint8_t SelectOfflineMode(OperationContext& ctx);
std::uint8_t SelectBurnMode(OperationContext& ctx);

// The 63 values the operation took from its view (once, so that the CRC
// covers exactly the bytes written); after a clean reply, the apply frame
// when the view is in Burn.
TransactionResult WriteAllRegisters(OperationContext& ctx, RegisterView& view,
                                    const RegisterBytes& values);
// Reads all 63 registers into the view's table.
TransactionResult ReadAllRegisters(OperationContext& ctx, RegisterView& view);
// CRC of the values written: shown in both CRC labels, then sent.
TransactionResult SendRegisterCrc(OperationContext& ctx, RegisterView& view,
                                  const RegisterBytes& values);
// Shows the CRC of the view's values in both CRC labels; sends nothing.
void ShowRegisterCrc(OperationContext& ctx, RegisterView& view);
// Apply; after a clean reply when view's mode list shows "Burn", "Success!"
// is due at the end of the operation (ShowDueSuccess).
TransactionResult SendApply(OperationContext& ctx, RegisterView* view);
// Download done; after a clean reply onAcknowledged (may be empty), then
// "Download Success!".
TransactionResult SendDownloadDone(OperationContext& ctx, const std::function<void()>& onAcknowledged = {});
TransactionResult SendIdNoChange(OperationContext& ctx);
// ID mode step, then the store's step value.
TransactionResult SendIdStep(OperationContext& ctx, RegisterView& view);
// Shows the "Success!" an apply left due, when no frame failed after it.
void ShowDueSuccess(OperationContext& ctx);

}  // namespace kv::protocol
