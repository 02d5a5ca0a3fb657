/*
 * Two static tables map each operation button, one for the main dialog and one for the register
 * view, to the buttons it locks, its running and idle texts, its operation kind and whether it
 * replaces the view. FindRow looks a button up in a table, and RunOperation sends a kind to the
 * matching protocol call.
 */
#include "OperationRows.h"

#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/permission/PermissionIds.h"

namespace kv::ui {

const std::vector<OperationRow>& MainDialogRows() {
  // A function-local static, built once on first call, so the returned reference stays valid for
  // the rest of the program. SET and READ lock each other and SEND ONCE, and DOWNLOAD's lock list
  // is empty.
  static const std::vector<OperationRow> rows = {
      {logic::id::kSet, {logic::id::kRead, logic::id::kSendOnce}, "Setting", "SET", OperationKind::kSet, true},
      {logic::id::kRead, {logic::id::kSet, logic::id::kSendOnce}, "Reading", "READ", OperationKind::kRead, true},
      {logic::id::kBurnOtp, {logic::id::kReadOtp}, "Burning OTP", "BURN OTP", OperationKind::kBurnOtp, true},
      {logic::id::kReadOtp, {logic::id::kBurnOtp}, "Reading OTP", "READ OTP", OperationKind::kReadOtp, true},
      {logic::id::kDownload, {}, "Downloading", "DOWNLOAD", OperationKind::kDownloadWithIds, true},
      {logic::id::kSendOnce, {logic::id::kSet, logic::id::kRead}, "Sending", "SEND ONCE", OperationKind::kSendOnce, false},
  };
  return rows;
}

const std::vector<OperationRow>& RegisterViewRows() {
  namespace pid = permission_id;
  // The same buttons under the register view's ids. Here no row replaces a view, and DOWNLOAD runs
  // the register-view variant instead of the ID-mode one.
  static const std::vector<OperationRow> rows = {
      {pid::kSet, {pid::kRead, pid::kSendOnce}, "Setting", "SET", OperationKind::kSet, false},
      {pid::kRead, {pid::kSet, pid::kSendOnce}, "Reading", "READ", OperationKind::kRead, false},
      {pid::kBurnOtp, {pid::kReadOtp}, "Burning OTP", "BURN OTP", OperationKind::kBurnOtp, false},
      {pid::kReadOtp, {pid::kBurnOtp}, "Reading OTP", "READ OTP", OperationKind::kReadOtp, false},
      {pid::kDownload, {}, "Downloading", "DOWNLOAD", OperationKind::kDownloadView, false},
      {pid::kSendOnce, {pid::kSet, pid::kRead}, "Sending", "SEND ONCE", OperationKind::kSendOnce, false},
  };
  return rows;
}

// A linear search that returns the first row whose button matches, or null when none does, so
// callers must check the result.
const OperationRow* FindRow(const std::vector<OperationRow>& rows, int button) {
  for (const OperationRow& row : rows) {
    if (row.button == button) return &row;
  }
  return nullptr;
}

void RunOperation(OperationKind kind, protocol::OperationContext& ctx, protocol::RegisterView& view) {
  switch (kind) {
    case OperationKind::kSet: protocol::DoSet(ctx, view); break;
    case OperationKind::kRead: protocol::DoRead(ctx, view); break;
    case OperationKind::kBurnOtp: protocol::DoBurnOtp(ctx, view); break;
    case OperationKind::kReadOtp: protocol::DoReadOtp(ctx, view); break;
    case OperationKind::kDownloadView:
      protocol::DoDownload(ctx, view, protocol::DownloadVariant::kRegisterView);
      break;
    case OperationKind::kDownloadWithIds:
      protocol::DoDownload(ctx, view, protocol::DownloadVariant::kWithIdMode);
      break;
    case OperationKind::kSendOnce: protocol::DoSendOnce(ctx, view); break;
  }
}

}  // namespace kv::ui
