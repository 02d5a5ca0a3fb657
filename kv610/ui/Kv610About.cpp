#include "kv610/ui/Kv610About.h"

#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include "kv610/ui/MainIds.h"
#include "kv610/ui/Templates.h"

namespace kv::kv610 {

namespace {
QPixmap DrawIcon(int size) {
  QPixmap pixmap(size, size);
  pixmap.fill(Qt::transparent);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setBrush(QColor(0, 96, 160));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
  QFont font("Arial");
  font.setBold(true);
  font.setPixelSize(size * 4 / 10);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("610"));
  return pixmap;
}
}  // namespace

QIcon Kv610Icon() {
  QIcon icon;
  for (int size : {16, 32, 48}) icon.addPixmap(DrawIcon(size));
  return icon;
}

CAboutDlg::CAboutDlg(QWidget* owner) : platform::Dialog(AboutTemplate(), owner) {
  OnCommand(1, [this] { EndDialog(platform::kIdOk); });
}

void CAboutDlg::OnInitDialog() {
  setWindowIcon(Kv610Icon());
  if (auto* picture = ControlAs<QLabel>(id::kIcon)) picture->setPixmap(Kv610Icon().pixmap(picture->size()));
}

}  // namespace kv::kv610
