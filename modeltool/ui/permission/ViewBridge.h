#pragma once
// The register view as a board operation sees it from its worker thread:
// every call runs on the user-interface thread and waits. When the view is
// gone the calls do nothing, and the operation is stopped rather than fed
// values nobody can see.
#include <atomic>
#include <cstdint>

#include "CPermission.h"
#include "modeltool/protocol/RegisterView.h"
#include "platform/WindowRef.h"

namespace kv::ui {

class ViewBridge final : public protocol::RegisterView {
 public:
  ViewBridge(CPermission* view, std::atomic<std::int32_t>& opOk) : view_(view), opOk_(opOk) {}

  void ReadListBack() override;
  std::array<std::string, core::kRegisterCount> Values() override;
  bool ModeListShowsBurn() override;
  bool BurnFlag() override;
  void SetRegisterCell(int row, int column, const std::string& text) override;
  void ShowCrc(const std::string& text) override;

 private:
  // Runs fn on the view; false (and the operation stopped) when it is gone.
  bool OnView(const std::function<void(CPermission&)>& fn);

  platform::WindowRef view_;
  std::atomic<std::int32_t>& opOk_;
  std::array<std::string, core::kRegisterCount> values_{};
};

}  // namespace kv::ui
