/*
 * Turns the key page's and the Direct panel's picture choices into drawings. The PWM command
 * table, the scan keyboard and the three-key scan have their own routines; every other key picture
 * goes through DrawPackage with notes built for that picture. Direct pictures always draw a
 * package, whose package kind, chip name and design size the look may set per picture. Each
 * routine scales a fixed design size into the target between save and restore, so the layout
 * numbers inside each routine must agree with what DesignSize returns.
 */
#include "PagePictures.h"

#include <QPainter>
#include <string>

namespace kv::ui::pictures {

namespace {

using logic::pages::KeyPicture;
using logic::direct::DirectPicture;

// Key pins: K1..K7 are pins 11, 10, 9, 8, 7, 6, 5.
int KeyPin(int k) { return 12 - k; }

// Reads exactly seven entries, so the input must hold at least seven. K1 lands on pin 11 and K7 on
// pin 5; an "NC" entry gets no arrow, and every other entry an input arrow.
std::vector<PinNote> KeyNotes(const std::vector<std::string>& k1ToK7) {
  std::vector<PinNote> notes;
  for (int k = 1; k <= 7; ++k) {
    const std::string& text = k1ToK7[static_cast<std::size_t>(k - 1)];
    notes.push_back({KeyPin(k), text, text == "NC" ? PinMark::None : PinMark::Input});
  }
  return notes;
}

// Five rows of five cells: the first column is 190 wide, the other four are (614 - 20 - 190) / 4 =
// 101 wide, and each row is (172 - 16) / 5 = 31.2 tall; these numbers hold only for the 614x172
// design.
void DrawPwmCommandTable(QPainter& p, const QRect& target) {
  const QSize design(614, 172);
  p.save();
  p.setClipRect(target);
  p.translate(target.topLeft());
  p.scale(double(target.width()) / design.width(), double(target.height()) / design.height());
  p.fillRect(QRectF(0, 0, design.width(), design.height()), Qt::white);
  static const char* kHeader[] = {"Command", "D0", "D1", "D2", "D3"};
  static const char* kRows[4][5] = {{"On", "1", "1", "0", "0"},
                                    {"Off", "1", "1", "1", "1"},
                                    {"Increase", "0", "0", "1", "0"},
                                    {"Decrease", "0", "0", "0", "1"}};
  const double x0 = 10, y0 = 8, firstColumn = 190, column = (614 - 20 - firstColumn) / 4.0,
               row = (172 - 16) / 5.0;
  QFont font = p.font();
  font.setPixelSize(20);
  p.setFont(font);
  // The header row is filled before the grid is drawn, so its lines stay on top of the colour.
  p.fillRect(QRectF(x0, y0, 614 - 20, row), QColor(157, 187, 97));
  p.setPen(QPen(QColor(60, 60, 60), 1.5));
  for (int r = 0; r < 5; ++r) {
    for (int c = 0; c < 5; ++c) {
      const QRectF cell(c == 0 ? x0 : x0 + firstColumn + (c - 1) * column, y0 + r * row,
                        c == 0 ? firstColumn : column, row);
      p.drawRect(cell);
      const char* text = r == 0 ? kHeader[c] : kRows[r - 1][c];
      p.drawText(cell, Qt::AlignCenter, QString::fromLatin1(text));
    }
  }
  p.restore();
}

// Saves the painter and lays a white design space of `design` pixels over
// target, drawn with a font of `fontPixels`; the caller restores.
void BeginDesign(QPainter& p, const QRect& target, QSize design, int fontPixels) {
  p.save();
  p.setClipRect(target);
  p.translate(target.topLeft());
  p.scale(double(target.width()) / design.width(), double(target.height()) / design.height());
  p.setRenderHint(QPainter::Antialiasing, true);
  p.fillRect(QRectF(0, 0, design.width(), design.height()), Qt::white);
  QFont font = p.font();
  font.setPixelSize(fontPixels);
  p.setFont(font);
}

// Five row wires K1..K5 leave the chip at y = 40..200, and five columns stand at x = 190..510. Row
// i holds keys for columns i..4, so 5 + 4 + 3 + 2 + 1 = 15 keys, numbered S1..S15 row by row.
void DrawScanKeyboard(QPainter& p, const QRect& target, const std::string& chipLabel) {
  BeginDesign(p, target, QSize(565, 251), 14);
  const QColor ink(60, 60, 60);
  // The chip with its five key lines on the right edge.
  const QRectF chip(10, 20, 90, 200);
  p.setPen(QPen(ink, 2));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(chip);
  p.drawText(chip, Qt::AlignCenter, QString::fromStdString(chipLabel));
  const double rowY0 = 40, rowStep = 40, colX0 = 190, colStep = 80;
  // Columns: K2..K5, then GND; key (i, j) joins line Ki with column j.
  for (int i = 0; i < 5; ++i) {
    const double y = rowY0 + i * rowStep;
    p.setPen(QPen(ink, 1.5));
    p.drawLine(QPointF(chip.right(), y), QPointF(colX0 + 4 * colStep, y));
    p.drawText(QRectF(chip.right() + 4, y - 18, 40, 16), Qt::AlignLeft,
               QString("K%1").arg(i + 1));
  }
  // Each key hangs below its row wire and joins the wire of its column.
  const double keyDrop = 15;
  for (int c = 0; c < 5; ++c) {
    const double x = colX0 + c * colStep;
    const double top = rowY0 + keyDrop;
    p.setPen(QPen(ink, 1.5));
    p.setBrush(ink);
    if (c < 4) {
      // Column c is line K(c+2), joined to its own row.
      const double junction = rowY0 + (c + 1) * rowStep;
      p.drawLine(QPointF(x, top), QPointF(x, junction));
      p.drawEllipse(QPointF(x, junction), 3, 3);
      p.drawText(QRectF(x + 4, junction + 2, 40, 16), Qt::AlignLeft, QString("K%1").arg(c + 2));
    } else {
      // The last column is ground.
      p.drawLine(QPointF(x, top), QPointF(x, 225));
      for (int g = 0; g < 3; ++g) {
        p.drawLine(QPointF(x - 12 + 4 * g, 225 + 4 * g), QPointF(x + 12 - 4 * g, 225 + 4 * g));
      }
      p.drawText(QRectF(x + 16, 220, 40, 16), Qt::AlignLeft, QString("GND"));
    }
  }
  int key = 1;
  for (int i = 0; i < 5; ++i) {
    const double rowY = rowY0 + i * rowStep;
    for (int c = i; c < 5; ++c) {
      const double columnX = colX0 + c * colStep;
      // The button sits 48 to 16 px left of its column, centred 15 px below the row wire; its tap
      // point is 8 px further left, on the wire itself.
      const QRectF button(columnX - 48, rowY + keyDrop - 10, 32, 20);
      const double tap = button.left() - 8;
      p.setPen(QPen(ink, 1.5));
      p.setBrush(ink);
      p.drawEllipse(QPointF(tap, rowY), 2.5, 2.5);
      p.drawEllipse(QPointF(columnX, button.center().y()), 2.5, 2.5);
      p.drawLine(QPointF(tap, rowY), QPointF(tap, button.center().y()));
      p.drawLine(QPointF(tap, button.center().y()), QPointF(button.left(), button.center().y()));
      p.drawLine(QPointF(button.right(), button.center().y()), QPointF(columnX, button.center().y()));
      p.setPen(QPen(QColor(0, 70, 160), 1.5));
      p.setBrush(QColor(157, 187, 97));
      p.drawRoundedRect(button, 4, 4);
      p.setPen(Qt::black);
      p.drawText(button, Qt::AlignCenter, QString("S%1").arg(key++));
    }
  }
  p.restore();
}

// The 8-pin chip with its two key lines: S1 from K1 to ground, S2 from K2 to
// ground, S3 between K1 and K2.
void DrawThreeKeyScan(QPainter& p, const QRect& target, const std::string& chipLabel) {
  // Unlike DrawPwmCommandTable, the painter's save comes from BeginDesign, and the restore at the
  // end balances it.
  BeginDesign(p, target, QSize(583, 380), 18);
  const QColor ink(60, 60, 60);
  const QRectF chip(20, 60, 130, 260);
  p.setPen(QPen(ink, 2));
  p.setBrush(QColor(235, 235, 235));
  p.drawRect(chip);
  p.drawText(chip, Qt::AlignCenter, QString::fromStdString(chipLabel));
  const double k1 = 130, k2 = 250, groundX = 520, right = 460;
  p.setPen(QPen(ink, 1.5));
  for (const auto& [y, name] : {std::pair{k1, "K1"}, std::pair{k2, "K2"}}) {
    p.drawLine(QPointF(chip.right(), y), QPointF(right, y));
    p.drawText(QRectF(chip.right() + 6, y - 24, 60, 20), Qt::AlignLeft, QString::fromLatin1(name));
  }
  // Ground on the right.
  p.drawLine(QPointF(groundX, 40), QPointF(groundX, 330));
  for (int g = 0; g < 3; ++g) {
    p.drawLine(QPointF(groundX - 14 + 5 * g, 330 + 5 * g), QPointF(groundX + 14 - 5 * g, 330 + 5 * g));
  }
  p.drawText(QRectF(groundX - 30, 345, 60, 20), Qt::AlignCenter, QString("GND"));
  // Centres the button on the midpoint of its two contacts; S3 is vertical at x = 330 and bridges
  // K1 and K2.
  auto key = [&](QPointF from, QPointF to, const char* name) {
    const QPointF mid((from.x() + to.x()) / 2, (from.y() + to.y()) / 2);
    const QRectF button(mid.x() - 24, mid.y() - 14, 48, 28);
    p.setPen(QPen(ink, 1.5));
    p.setBrush(ink);
    p.drawEllipse(from, 3, 3);
    p.drawEllipse(to, 3, 3);
    p.drawLine(from, to);
    p.setPen(QPen(QColor(0, 70, 160), 1.5));
    p.setBrush(QColor(157, 187, 97));
    p.drawRoundedRect(button, 4, 4);
    p.setPen(Qt::black);
    p.drawText(button, Qt::AlignCenter, QString::fromLatin1(name));
  };
  key(QPointF(right, k1), QPointF(groundX, k1), "S1");
  key(QPointF(right, k2), QPointF(groundX, k2), "S2");
  key(QPointF(330, k1), QPointF(330, k2), "S3");
  p.restore();
}

}  // namespace

QRect ToQRect(const logic::pages::PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); }

QSize DesignSize(KeyPicture picture) {
  switch (picture) {
    case KeyPicture::PwmCommandTable: return {614, 172};
    case KeyPicture::ScanKeyboard: return {565, 251};
    case KeyPicture::TwoKeyPins: return {327, 259};
    case KeyPicture::ThreeKeyScan: return {583, 380};
    // Every key picture drawn as a 16-pin package shares this 539x394 size.
    default: return {539, 394};
  }
}

QSize DesignSize(DirectPicture, PackageKind package) {
  // Only Pins8 gets 472x399; Pins8Gpio, Pins6 and Pins16 share the larger size. The picture itself
  // plays no part in the size.
  return package == PackageKind::Pins8 ? QSize(472, 399) : QSize(488, 417);
}

// The switch names every enumerator, and the trailing return covers any other value.
std::vector<PinNote> PinNotes(KeyPicture picture) {
  switch (picture) {
    case KeyPicture::NormalPins:
      return KeyNotes({"D0", "D1", "D2", "D3", "D4", "D5", "D6"});
    case KeyPicture::MatrixPins:
      return KeyNotes({"Line 1", "Line 2", "Line 3", "Line 4", "Line 5", "NC", "NC"});
    case KeyPicture::ToggleSinglePins:
      return KeyNotes({"ON/OFF", "NC", "D0", "D1", "D2", "D3", "NC"});
    case KeyPicture::ToggleSeparatedPins:
      return KeyNotes({"ON", "OFF", "D0", "D1", "D2", "D3", "NC"});
    case KeyPicture::PwmSinglePins:
      return KeyNotes({"ON/OFF", "NC", "NC", "INC", "DEC", "NC", "NC"});
    case KeyPicture::PwmSeparatedPins:
      return KeyNotes({"ON", "OFF", "NC", "INC", "DEC", "NC", "NC"});
    case KeyPicture::PwmCommandTable:
    case KeyPicture::ScanKeyboard:
    case KeyPicture::TwoKeyPins:
    case KeyPicture::ThreeKeyScan:
      return {};
  }
  return {};
}

std::vector<PinNote> PinNotes(DirectPicture picture, PackageKind package) {
  // The data note is always present; on a package without DATA its pin would be 0, which
  // DrawPackage never draws.
  std::vector<PinNote> notes = {{PinOf(package, "DATA"), "Data in", PinMark::Input}};
  const int gpio0 = PinOf(package, "GPIO0");
  const int gpio1 = PinOf(package, "GPIO1");
  // A clock note appears only for the picture naming that GPIO and only on a package that has it,
  // so Pins8 and Pins6 get none.
  if (picture == DirectPicture::ClockOnGpio0 && gpio0 != 0) notes.push_back({gpio0, "Clock out", PinMark::Output});
  if (picture == DirectPicture::ClockOnGpio1 && gpio1 != 0) notes.push_back({gpio1, "Clock out", PinMark::Output});
  return notes;
}

void DrawKeyPicture(QPainter& painter, const QRect& target, KeyPicture picture,
                    const logic::pages::PageLook& look) {
  if (picture == KeyPicture::PwmCommandTable) {
    DrawPwmCommandTable(painter, target);
  } else if (picture == KeyPicture::ScanKeyboard) {
    DrawScanKeyboard(painter, target, look.chipLabel);
  } else if (picture == KeyPicture::ThreeKeyScan) {
    DrawThreeKeyScan(painter, target, look.chipLabel);
  } else if (picture == KeyPicture::TwoKeyPins) {
    // Always an 8-pin package with empty note texts, so only the input arrows on K1 (pin 5) and K2
    // (pin 4) show.
    DrawPackage(painter, target, DesignSize(picture), look.chipLabel,
                {{PinOf(PackageKind::Pins8, "K1"), "", PinMark::Input},
                 {PinOf(PackageKind::Pins8, "K2"), "", PinMark::Input}},
                PackageKind::Pins8);
  } else {
    // These pictures take the default 16-pin package whatever look.package says.
    DrawPackage(painter, target, DesignSize(picture), look.chipLabel, PinNotes(picture));
  }
}

void DrawDirectPicture(QPainter& painter, const QRect& target, DirectPicture picture,
                       const logic::pages::PageLook& look) {
  // A picture may show another package or name than the look's.
  const logic::pages::DirectPictureLook& own = look.direct.pictures[static_cast<std::size_t>(picture)];
  const PackageKind package = own.package.value_or(look.package);
  const std::string& label = own.chipLabel.empty() ? look.chipLabel : own.chipLabel;
  // A positive own width selects the picture's own size, and its height is taken as it stands.
  const QSize size = own.width > 0 ? QSize(own.width, own.height) : DesignSize(picture, package);
  DrawPackage(painter, target, size, label, PinNotes(picture, package), package);
}

}  // namespace kv::ui::pictures
