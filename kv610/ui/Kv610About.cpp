/*
 * Draws the tool's icon in code, a rounded blue square with a bold white "610", and runs the About
 * box from its template. Control 1 ends the dialog with OK, and at init the picture control gets
 * the icon rendered at the control's own size.
 */
#include "kv610/ui/Kv610About.h"

#include <QLabel>
#include <QPainter>

#include "kv610/ui/MainIds.h"
#include "kv610/ui/Templates.h"
#include "platform/DrawnIcon.h"

namespace kv::kv610 {

namespace {
void DrawIcon(QPainter& p, int size) {
  p.setBrush(QColor(0, 96, 160));
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(QRectF(0, 0, size, size), size / 6.0, size / 6.0);
  QFont font("Arial");
  font.setBold(true);
  // The text height is 40% of the icon, in integer maths: size 32 gives 12 pixels.
  font.setPixelSize(size * 4 / 10);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, QStringLiteral("610"));
}
}  // namespace

QIcon Kv610Icon() { return platform::DrawnIcon(DrawIcon); }

CAboutDlg::CAboutDlg(QWidget* owner) : platform::Dialog(AboutTemplate(), owner) {
  // Fixed in size (no sizing border, no maximise box) and wholly on the screen.
  SetFitToScreen(true);
  OnCommand(1, [this] { EndDialog(platform::kIdOk); });
}

void CAboutDlg::OnInitDialog() {
  setWindowIcon(Kv610Icon());
  if (auto* picture = ControlAs<QLabel>(id::kIcon)) picture->setPixmap(Kv610Icon().pixmap(picture->size()));
}

}  // namespace kv::kv610
