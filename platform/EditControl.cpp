#include "platform/EditControl.h"

#include <QFocusEvent>
#include <QValidator>

#include "platform/WindowFocus.h"

namespace kv::platform {

namespace {

// Refuses a typed change that makes the text longer than the limit and longer
// than it was. Text set by code always passes (a refused text would leave the
// edit unlimited afterwards), and shortening an over-long text is allowed.
class TypingLimit : public QValidator {
 public:
  TypingLimit(const int* limit, const qsizetype* lastLength, const bool* typing, const bool* upper,
              QObject* parent)
      : QValidator(parent), limit_(limit), lastLength_(lastLength), typing_(typing), upper_(upper) {}

  State validate(QString& input, int&) const override {
    if (*typing_ && *limit_ > 0 && input.size() > *limit_ && input.size() > *lastLength_) {
      return Invalid;
    }
    if (*typing_ && *upper_) input = input.toUpper();
    return Acceptable;
  }

 private:
  const int* limit_;
  const qsizetype* lastLength_;
  const bool* typing_;
  const bool* upper_;
};

// Marks the user's input for the validator while a handler runs.
class TypingScope {
 public:
  explicit TypingScope(bool& flag) : flag_(flag), old_(flag) { flag_ = true; }
  ~TypingScope() { flag_ = old_; }
  TypingScope(const TypingScope&) = delete;
  TypingScope& operator=(const TypingScope&) = delete;

 private:
  bool& flag_;
  bool old_;
};

}  // namespace

EditControl::EditControl(QWidget* parent) : QLineEdit(parent) {
  // No QLineEdit::setMaxLength below the default: it would cut text set by code.
  setValidator(new TypingLimit(&limit_, &lastLength_, &typing_, &upperCase_, this));
  connect(this, &QLineEdit::textChanged, this, [this](const QString& t) { lastLength_ = t.size(); });
}

void EditControl::SetLimit(int maxChars) { limit_ = maxChars > 0 ? maxChars : 0; }

void EditControl::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  // The edit's own context menu takes the focus only for a moment.
  if (event->reason() != Qt::PopupFocusReason && !FocusLossQuiet::Now()) emit FocusLost();
}

void EditControl::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  if (event->reason() != Qt::PopupFocusReason) emit FocusGained();
}

void EditControl::keyPressEvent(QKeyEvent* event) {
  TypingScope scope(typing_);
  QLineEdit::keyPressEvent(event);
}

void EditControl::inputMethodEvent(QInputMethodEvent* event) {
  TypingScope scope(typing_);
  QLineEdit::inputMethodEvent(event);
}

void EditControl::contextMenuEvent(QContextMenuEvent* event) {
  TypingScope scope(typing_);
  QLineEdit::contextMenuEvent(event);
}

void EditControl::mousePressEvent(QMouseEvent* event) {
  TypingScope scope(typing_);
  QLineEdit::mousePressEvent(event);
}

void EditControl::mouseReleaseEvent(QMouseEvent* event) {
  TypingScope scope(typing_);
  QLineEdit::mouseReleaseEvent(event);
}

void EditControl::dropEvent(QDropEvent* event) {
  TypingScope scope(typing_);
  QLineEdit::dropEvent(event);
}

}  // namespace kv::platform
