#pragma once
// The register view (template 144): the 63 registers as a 13 x 10 table of
// name and value cells, edited in place, with the CRC of the values, its own
// COM group and operation buttons. The main dialog keeps a hidden one for its
// operations and shows one on Ctrl+Shift+F8.
#include <array>
#include <string>
#include <vector>

#include "modeltool/core/RegisterImage.h"
#include "modeltool/ui/connect/OperationRows.h"
#include "modeltool/ui/connect/ToolSession.h"
#include "platform/Dialog.h"
#include "platform/OperationFocus.h"

namespace kv::ui {

class CPermission : public platform::Dialog {
 public:
  static constexpr int kRows = 13;
  static constexpr int kColumns = 10;

  // owner: the main dialog (the view stays a window of its own above it).
  CPermission(ToolSession& session, QWidget* owner);
  ~CPermission() override;

  // --- what the board operations use (UI thread; workers go through ViewBridge) ---
  // Copies the table into the name and value texts.
  void ReadListBack();
  const std::array<std::string, core::kRegisterCount>& Values() const { return values_; }
  const std::array<std::string, core::kRegisterCount>& Names() const { return names_; }
  bool ModeListShowsBurn() const;
  bool BurnFlag() const { return burnFlag_ != 0; }
  void SetRegisterCell(int row, int column, const std::string& text);
  void ShowCrc(const std::string& text);
  const std::string& CrcText() const { return crcText_; }

  // The platform's device change (the port list changed).
  void OnDeviceChange();

  // Workers of any window running on this view; it is not destroyed before 0.
  int busy = 0;

 protected:
  void OnInitDialog() override;
  void OnTimer(int timerId) override;
  void OnClose() override;

 private:
  void SetUpTable();
  void ShowModeButtons();
  void OnDoubleClickTable();
  void OnEditorKillFocus();
  void OnConnect();
  platform::LResult OnProbeResult(platform::WParam result);
  void OnOperationButton(int button);
  void StartWorker(const OperationRow& row);
  void EndWorker(const OperationRow& row);
  void EnableOperations(bool enable);
  void MirrorMainDisconnected();
  void ShowRegisterCrc(const std::array<std::uint8_t, core::kRegisterCount>& bytes);

  ToolSession& session_;
  std::array<std::string, core::kRegisterCount> names_{};
  std::array<std::string, core::kRegisterCount> values_{};
  std::array<std::uint8_t, core::kRegisterCount> crcBytes_{};
  std::string crcText_;
  std::int32_t burnFlag_ = 0;
  int editRow_ = -1;
  int editColumn_ = -1;
  bool workerRunning_ = false;
  // The keyboard around Connect's probe and around an operation.
  platform::OperationFocus connectFocus_;
  platform::OperationFocus operationFocus_;
};

}  // namespace kv::ui
