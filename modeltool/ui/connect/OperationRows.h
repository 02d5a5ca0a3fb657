#pragma once
// The operation buttons of the main dialog and of the register view: what
// each press runs, what it locks while it runs and the texts it shows.
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "modeltool/protocol/Operations.h"

namespace kv::ui {

enum class OperationKind { kSet, kRead, kBurnOtp, kReadOtp, kDownloadView, kDownloadWithIds, kSendOnce };

struct OperationRow {
  int button = 0;
  std::vector<int> locks;  // also disabled while it runs (besides Connect and the mode list)
  std::string_view runningText;
  std::string_view idleText;
  OperationKind kind = OperationKind::kSet;
  bool newView = true;  // main dialog: the press replaces the hidden register view
};

// Rows of the main dialog (DOWNLOAD also locks the ID page's list import button).
const std::vector<OperationRow>& MainDialogRows();
// Rows of the register view.
const std::vector<OperationRow>& RegisterViewRows();
const OperationRow* FindRow(const std::vector<OperationRow>& rows, int button);

// Runs the operation of kind on view.
void RunOperation(OperationKind kind, protocol::OperationContext& ctx, protocol::RegisterView& view);

// The question before BURN OTP; the register view's text ends with a blank.
inline constexpr std::string_view kBurnQuestionMain = "One Time Programmable, do you want to continue?";
inline constexpr std::string_view kBurnQuestionView = "One Time Programmable, do you want to continue? ";

}  // namespace kv::ui
