#pragma once
// A window icon drawn by the program in place of an icon resource: the
// picture at 16, 32 and 48 pixels, each on a transparent square with
// antialiasing on.
#include <QIcon>
#include <QPainter>
#include <functional>

#include "platform/Export.h"

namespace kv::platform {

// draw(painter, size) paints one size x size picture.
KV_PLATFORM_API QIcon DrawnIcon(const std::function<void(QPainter& p, int size)>& draw);

}  // namespace kv::platform
