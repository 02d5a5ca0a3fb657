// The pictures land in the rectangles their windows give; with KV_DOCS_DIR
// set, the pages and the Direct panel are saved there as PNG pictures.
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <filesystem>

#include "WindowsFixture.h"
#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/ui/pictures/PackagePicture.h"
#include "modeltool/ui/pictures/PagePictures.h"
#include "tests/support/Pictures.h"

namespace kv::ui::pages::test {
namespace {

QImage Grab(QWidget& w) { return w.grab().toImage(); }

// White, or nearly: a group box over a picture tints it a little.
bool IsWhite(const QImage& image, int x, int y) {
  const QColor c = image.pixelColor(x, y);
  return c.red() >= 0xF8 && c.green() >= 0xF8 && c.blue() >= 0xF8;
}

// The picture fills exactly its rectangle: white at its inner corners, not
// white right outside them.
void ExpectPictureAt(const QImage& image, const QRect& r, const char* what) {
  SCOPED_TRACE(what);
  ASSERT_FALSE(r.isEmpty());
  EXPECT_TRUE(IsWhite(image, r.left() + 1, r.top() + 1));
  EXPECT_TRUE(IsWhite(image, r.right() - 1, r.bottom() - 1));
  if (r.left() > 0) {
    EXPECT_FALSE(IsWhite(image, r.left() - 2, r.center().y()));
  }
  if (r.right() + 2 < image.width()) {
    EXPECT_FALSE(IsWhite(image, r.right() + 2, r.center().y()));
  }
  if (r.bottom() + 2 < image.height()) {
    EXPECT_FALSE(IsWhite(image, r.center().x(), r.bottom() + 2));
  }
}

TEST_F(WindowsTest, KeyPagePicturesFillTheirRectangles) {
  ShowTab(4);
  PageWindow& key = PageOf(4);
  // Set-up size of the key page: its template, 569 x 186 dialog units.
  EXPECT_EQ(host->keyPage->W, 996);
  EXPECT_EQ(host->keyPage->H, 349);
  const QRect area = key.ControlRect(logic::pages::id::kPictureArea);
  const QRect grid = key.ControlRect(logic::pages::id::kKeyGridArea);
  EXPECT_FALSE(driver.Visible(key, logic::pages::id::kPictureArea));
  ExpectPictureAt(Grab(key), QRect(480, 30, area.width(), area.height()), "Normal");
  Choose(4, logic::pages::id::kButtonMode, 3);  // PWM: the command table in place of the key grid
  const QImage pwm = Grab(key);
  ExpectPictureAt(pwm, QRect(15, 190, grid.width(), grid.height()), "PWM table");
  ExpectPictureAt(pwm, QRect(480, 30, area.width(), area.height()), "PWM pins");
  Choose(4, logic::pages::id::kButtonMode, 4);
  ExpectPictureAt(Grab(key), QRect(450, 60, 380, 190), "Scan");
}

TEST_F(WindowsTest, DirectPanelPictureFillsItsRectangle) {
  MakeDirect();
  // Set-up size of the panel: its template, 521 x 172 dialog units.
  EXPECT_EQ(direct->Panel().w, 912);
  EXPECT_EQ(direct->Panel().h, 323);
  const QRect r(450, 0, 320, 290);
  ExpectPictureAt(Grab(*direct), r, "asynchronous");
  const QImage before = Grab(*direct).copy(r);
  ASSERT_TRUE(driver.Select(*direct, 1250, 1));
  const QImage gpio0 = Grab(*direct).copy(r);
  ASSERT_TRUE(driver.Select(*direct, 1251, 1));
  const QImage gpio1 = Grab(*direct).copy(r);
  EXPECT_NE(before, gpio0);  // the clock output is marked
  EXPECT_NE(gpio0, gpio1);
}

TEST(PagePictures, PinNotesFollowTheModes) {
  using pictures::PinNotes;
  auto textOf = [](const std::vector<pictures::PinNote>& notes, int pin) {
    for (const auto& n : notes) {
      if (n.pin == pin) return n.text;
    }
    return std::string();
  };
  // K1 is pin 11, K7 pin 5.
  const auto normal = PinNotes(logic::pages::KeyPicture::NormalPins);
  EXPECT_EQ(textOf(normal, 11), "D0");
  EXPECT_EQ(textOf(normal, 5), "D6");
  const auto toggle = PinNotes(logic::pages::KeyPicture::ToggleSeparatedPins);
  EXPECT_EQ(textOf(toggle, 11), "ON");
  EXPECT_EQ(textOf(toggle, 10), "OFF");
  EXPECT_EQ(textOf(toggle, 9), "D0");
  EXPECT_EQ(textOf(toggle, 6), "D3");
  EXPECT_EQ(textOf(toggle, 5), "NC");
  const auto pwm = PinNotes(logic::pages::KeyPicture::PwmSinglePins);
  EXPECT_EQ(textOf(pwm, 11), "ON/OFF");
  EXPECT_EQ(textOf(pwm, 8), "INC");
  EXPECT_EQ(textOf(pwm, 7), "DEC");
  EXPECT_EQ(textOf(pwm, 10), "NC");
  const auto matrix = PinNotes(logic::pages::KeyPicture::MatrixPins);
  EXPECT_EQ(textOf(matrix, 6), "NC");
  EXPECT_EQ(textOf(matrix, 5), "NC");
  EXPECT_EQ(pictures::PackagePinNames()[13], "GPIO0");
  const auto clock1 = PinNotes(logic::direct::DirectPicture::ClockOnGpio1);
  EXPECT_EQ(textOf(clock1, 12), "Data in");
  EXPECT_EQ(textOf(clock1, 15), "Clock out");
  EXPECT_EQ(textOf(clock1, 14), "");
}

// Pictures of every page and of the Direct panel for the documentation.
TEST_F(WindowsTest, SavePicturesForTheDocumentation) {
  const std::string base = kv::test::PictureFolder("pages") + "/";
  const char* names[] = {"basic", "preamble", "head-sync", "id-addr", "key-value", "lbd-status", "stop-bit"};
  for (int tab = 0; tab < 7; ++tab) {
    ShowTab(tab);
    EXPECT_TRUE(kv::test::SaveSettledPicture(*host, base + "page-" + names[tab] + ".png"));
  }
  const char* modes[] = {"normal", "matrix", "toggle", "pwm", "scan"};
  for (int mode = 1; mode < 5; ++mode) {
    Choose(4, logic::pages::id::kButtonMode, mode);
    EXPECT_TRUE(kv::test::SaveSettledPicture(*host, base + "page-key-value-" + modes[mode] + ".png"));
  }
  MakeDirect();
  host->hide();
  EXPECT_TRUE(kv::test::SaveSettledPicture(*direct, base + "direct-asynchronous.png"));
  ASSERT_TRUE(driver.Select(*direct, 1250, 1));
  EXPECT_TRUE(kv::test::SaveSettledPicture(*direct, base + "direct-synchronous-gpio0.png"));
  ASSERT_TRUE(driver.Select(*direct, 1251, 1));
  EXPECT_TRUE(kv::test::SaveSettledPicture(*direct, base + "direct-synchronous-gpio1.png"));
}

// The antenna's wire leaves the RFO pin itself, and a note too long for the
// space beside its pin never runs past the picture's right edge.
TEST_F(WindowsTest, PackageAntennaJoinsTheRfoPinAndNotesStayInside) {
  const QSize design(320, 290);
  QImage image(design, QImage::Format_RGB32);
  image.fill(Qt::black);
  {
    QPainter p(&image);
    pictures::DrawPackage(p, QRect(QPoint(0, 0), design), design, "KV431",
                          {{15, "Clock out to the host", pictures::PinMark::Output},
                           {12, "Data in", pictures::PinMark::Input}});
  }
  const double w = design.width(), h = design.height();
  const double pitch = h * 0.80 / 8;
  const int rfoY = int(h * 0.10 + 3.5 * pitch);           // pin 4, left side
  const int outer = int(w * 0.37 - w * 0.04);             // the pin's outer end
  bool wire = false;
  for (int y = rfoY - 1; y <= rfoY + 1; ++y) wire = wire || !IsWhite(image, outer - 2, y);
  EXPECT_TRUE(wire) << "no wire right beside the RFO pin";
  for (int y = 0; y < image.height(); ++y) {
    for (int x = image.width() - 4; x < image.width(); ++x) {
      ASSERT_TRUE(IsWhite(image, x, y)) << "ink at the right edge, x " << x << " y " << y;
    }
  }
}

}  // namespace
}  // namespace kv::ui::pages::test
