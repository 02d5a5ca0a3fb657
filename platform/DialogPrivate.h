#pragma once
// Internal to the Dialog sources: the client area, running control calls on
// the UI thread, and text conversions.
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Dialog.h"
#include "platform/UiThread.h"

namespace kv::platform {

inline QString ToQ(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }
inline std::string FromQ(const QString& s) { return s.toStdString(); }

// Width of the vertical scroll bar; it narrows the client area when shown.
inline constexpr int kScrollBarWidth = 17;
// A drop-down list's template height includes its open list; the closed
// field is this high at most.
inline constexpr int kComboFieldHeight = 22;

// The client area: paints under the controls and reports its size.
class DialogClient : public QWidget {
 public:
  explicit DialogClient(Dialog* dialog) : QWidget(dialog), dialog_(dialog) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    dialog_->ClientPainted(painter);
  }
  void resizeEvent(QResizeEvent*) override { dialog_->ClientResized(); }

 private:
  Dialog* dialog_;
};


template <class Fn>
auto Dialog::OnUi(Fn&& fn) const -> decltype(fn()) {
  using R = decltype(fn());
  if (IsUiThread()) return fn();
  QPointer<const Dialog> self(this);
  if constexpr (std::is_void_v<R>) {
    RunOnUiThread([&] {
      if (self) fn();
    });
  } else {
    R result{};
    RunOnUiThread([&] {
      if (self) result = fn();
    });
    return result;
  }
}

}  // namespace kv::platform
