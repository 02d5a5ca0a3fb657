#include "catalogue/CataloguePicture.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "platform/DrawnIcon.h"

namespace kv::catalogue {

namespace {

const QColor kBlue(0x1F, 0x4E, 0x8C);
const QColor kOrange(0xE0, 0x6C, 0x1A);

// Three arcs of a radio wave spreading to the right from (x, y).
void DrawWave(QPainter& p, qreal x, qreal y, qreal step, qreal pen) {
  QPen wave(kOrange, pen);
  wave.setCapStyle(Qt::RoundCap);
  p.setPen(wave);
  p.setBrush(Qt::NoBrush);
  for (int i = 1; i <= 3; ++i) {
    const qreal r = step * i;
    p.drawArc(QRectF(x - r, y - r, 2 * r, 2 * r), -45 * 16, 90 * 16);
  }
}

void DrawIcon(QPainter& p, int size) {
  const qreal u = size / 32.0;
  // A table of rows, the catalogue's own sign, with a wave in its corner.
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  p.drawRoundedRect(QRectF(3 * u, 5 * u, 26 * u, 22 * u), 2 * u, 2 * u);
  p.setBrush(Qt::white);
  for (int row = 0; row < 4; ++row) {
    p.drawRect(QRectF(6 * u, (9 + 4.5 * row) * u, 12 * u, 2.4 * u));
  }
  DrawWave(p, 20 * u, 16 * u, 2.6 * u, 1.6 * u);
}

}  // namespace

QPixmap CatalogueBanner(QSize size) {
  QPixmap pixmap(size);
  pixmap.fill(Qt::white);
  QPainter p(&pixmap);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::TextAntialiasing);
  const qreal h = size.height();
  const qreal w = size.width();
  QLinearGradient band(0, 0, w, 0);
  band.setColorAt(0, kBlue);
  band.setColorAt(1, kBlue.lighter(160));
  p.fillRect(QRectF(0, h * 0.82, w, h * 0.1), band);
  // The maker's mark: a dot with its wave, then the name.
  p.setPen(Qt::NoPen);
  p.setBrush(kBlue);
  const qreal dot = h * 0.16;
  p.drawEllipse(QPointF(h * 0.3, h * 0.42), dot, dot);
  DrawWave(p, h * 0.3, h * 0.42, h * 0.13, std::max<qreal>(1.5, h * 0.05));
  QFont name(QStringLiteral("Arial"));
  name.setBold(true);
  name.setPixelSize(std::max(8, static_cast<int>(h * 0.5)));
  p.setFont(name);
  p.setPen(kBlue);
  p.drawText(QRectF(h * 0.78, 0, w - h * 0.78, h * 0.8), Qt::AlignLeft | Qt::AlignVCenter,
             QStringLiteral("Calvenor"));
  return pixmap;
}

QIcon CatalogueIcon() { return platform::DrawnIcon(DrawIcon); }

}  // namespace kv::catalogue
