#include "OperationRows.h"

#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/permission/PermissionIds.h"

namespace kv::ui {

const std::vector<OperationRow>& MainDialogRows() {
  static const std::vector<OperationRow> rows = {
      {id::kSet, {id::kRead, id::kSendOnce}, "Setting", "SET", OperationKind::kSet, true},
      {id::kRead, {id::kSet, id::kSendOnce}, "Reading", "READ", OperationKind::kRead, true},
      {id::kBurnOtp, {id::kReadOtp}, "Burning OTP", "BURN OTP", OperationKind::kBurnOtp, true},
      {id::kReadOtp, {id::kBurnOtp}, "Reading OTP", "READ OTP", OperationKind::kReadOtp, true},
      {id::kDownload, {}, "Downloading", "DOWNLOAD", OperationKind::kDownloadWithIds, true},
      {id::kSendOnce, {id::kSet, id::kRead}, "Sending", "SEND ONCE", OperationKind::kSendOnce, false},
  };
  return rows;
}

const std::vector<OperationRow>& RegisterViewRows() {
  namespace pid = permission_id;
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
