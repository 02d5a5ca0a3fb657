#pragma once
// The model tools' icon (resource 128), drawn by the tool itself.
#include <QIcon>

namespace kv::ui {

QIcon ToolIcon();

}  // namespace kv::ui
