/*
 * Sets the Qt application name, converting the string_view by its explicit length since it need
 * not end in a NUL, and turns off quit-on-last-window-close.
 */
#include "platform/Application.h"

#include <QApplication>

namespace kv::platform {

void ConfigureApplication(std::string_view name) {
  QCoreApplication::setApplicationName(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
  QGuiApplication::setQuitOnLastWindowClosed(false);
}

}  // namespace kv::platform
