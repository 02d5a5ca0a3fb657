/*
 * Draws the caller's function at 16, 32 and 48 pixels on transparent pixmaps and gathers them into
 * one icon.
 */
#include "platform/DrawnIcon.h"

#include <QPixmap>

namespace kv::platform {

QIcon DrawnIcon(const std::function<void(QPainter& p, int size)>& draw) {
  QIcon icon;
  for (int size : {16, 32, 48}) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    {
      QPainter p(&pixmap);
      p.setRenderHint(QPainter::Antialiasing);
      draw(p, size);
    }
    icon.addPixmap(pixmap);
  }
  return icon;
}

}  // namespace kv::platform
