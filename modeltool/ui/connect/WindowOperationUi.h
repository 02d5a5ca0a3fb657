#pragma once
// The board operations' surroundings, as the windows of a tool provide them:
// message boxes through the windowing layer, the main dialog's CRC label and
// the ID progress message. Called from the operation's thread; every call
// waits for the user-interface thread, and a main dialog that is gone turns
// the label and the progress into nothing.
#include <QPointer>
#include <QWidget>
#include <mutex>

#include "modeltool/protocol/OperationUi.h"
#include "platform/WindowRef.h"

namespace kv::ui {

class WindowOperationUi final : public protocol::OperationUi {
 public:
  explicit WindowOperationUi(platform::WindowRef mainDialog) : main_(std::move(mainDialog)) {}

  protocol::WindowToken WindowUnderCursor() override;
  protocol::BoxAnswer ShowMessageBox(const protocol::MessageBoxRequest& request) override;
  void SetMainCrcLabel(const std::string& text) override;
  void ReportIdProgress(int percent) override;

 private:
  platform::WindowRef main_;
  std::mutex mutex_;
  // The windows last noted as owners, by token, so that a box finds its
  // owner only while that window lives.
  protocol::WindowToken lastToken_ = 0;
  QPointer<QWidget> lastOwner_;
};

}  // namespace kv::ui
