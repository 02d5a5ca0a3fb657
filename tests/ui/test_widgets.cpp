// The owner-drawn strip button and the hint edit.
#include <QApplication>
#include <QImage>
#include <QMouseEvent>

#include "UiTestSupport.h"
#include "modeltool/ui/CDimEditCtrl.h"
#include "modeltool/ui/COwerButton.h"

namespace kv::ui::test {
namespace {

// Grabs the whole widget into a fresh image on every call, so each check sees the current pressed,
// focus or hover state.
QColor Pixel(QWidget& widget, int x, int y) { return widget.grab().toImage().pixelColor(x, y); }

class WidgetTest : public ::testing::Test {
 protected:
  // Runs App() before each test so every widget below is built after the application exists.
  void SetUp() override { App(); }
};

TEST_F(WidgetTest, StripButtonPaintsFillFrameAndPress) {
  COwerButton button;
  // The colour's low byte is read as red: 0x76 = 118, 0xED = 237, 0xFA = 250, which is the fill
  // expected at (4, 4).
  button.SetColours(0xFFFFFF, 0xFAED76);  // "Preamble": RGB(118, 237, 250)
  button.resize(120, 30);
  EXPECT_EQ(Pixel(button, 4, 4), QColor(118, 237, 250));
  // (0, 0) and (119, 29) are opposite corners of the 120 by 30 button, so both lie on the black
  // frame.
  EXPECT_EQ(Pixel(button, 0, 0), QColor(Qt::black));
  EXPECT_EQ(Pixel(button, 119, 29), QColor(Qt::black));
  button.setDown(true);
  // While down, the fill turns white; 0xFFFFFF is white in either byte order.
  EXPECT_EQ(Pixel(button, 4, 4), QColor(Qt::white));
}

// Tab reaches the strip buttons: the focused one shows a dotted rectangle
// inside its frame.
TEST_F(WidgetTest, StripButtonShowsTheFocus) {
  QWidget window;
  auto* button = new COwerButton(&window);
  button->SetColours(0xFFFFFF, 0xFAED76);
  button->setGeometry(10, 10, 120, 30);
  // The second button takes the focus first, so the first can be checked with no focus line drawn.
  auto* other = new COwerButton(&window);
  other->setGeometry(10, 50, 120, 30);
  window.show();
  window.activateWindow();
  other->setFocus();
  // Focus moves only after the window is shown and activated, so the test polls instead of
  // checking at once.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return other->hasFocus(); }));
  const auto focusLine = [&] {
    int black = 0;
    // Counts black pixels along row 3 between the frame's insides; a dotted line makes only some
    // of them black, hence the loose bound below.
    for (int x = 3; x < 117; ++x) black += Pixel(*button, x, 3) == QColor(Qt::black) ? 1 : 0;
    return black;
  };
  EXPECT_EQ(focusLine(), 0);
  button->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return button->hasFocus(); }));
  EXPECT_GT(focusLine(), 20);
  // Pixel (1, 1) lies between the frame at 0 and the dots at 3, so it keeps the fill colour.
  EXPECT_EQ(Pixel(*button, 1, 1), QColor(118, 237, 250));  // the fill between frame and dots
}

TEST_F(WidgetTest, StripButtonHoverFollowsTheMouse) {
  COwerButton button;
  button.SetColours(0xFFFFFF, 0x79A5EC);
  button.resize(120, 30);
  button.show();
  const QPointF inside(10, 10);
  QMouseEvent move(QEvent::MouseMove, inside, button.mapToGlobal(inside), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(&button, &move);
  EXPECT_TRUE(button.hovering());
  EXPECT_TRUE(button.tracking());
  // A repeated move inside keeps tracking on and must not reset it.
  QApplication::sendEvent(&button, &move);  // a second move inside asks for nothing new
  EXPECT_TRUE(button.tracking());
  // 0x79A5EC gives red 0xEC = 236, green 0xA5 = 165 and blue 0x79 = 121: hovering does not change
  // the fill.
  EXPECT_EQ(Pixel(button, 4, 4), QColor(236, 165, 121));  // hover keeps the colour
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_FALSE(button.hovering());
  EXPECT_FALSE(button.tracking());
  // After a leave, the next move inside starts hovering again.
  QApplication::sendEvent(&button, &move);
  EXPECT_TRUE(button.hovering());
}

TEST_F(WidgetTest, HintColourIsTheWindowColourLess64) {
  // The offset is added per channel and wraps within a byte: 0xFF - 64 = 0xBF, while 0x00 - 64
  // wraps to 0xC0.
  EXPECT_EQ(CDimEditCtrl::DimFromWindow(0xFFFFFF, -64, -64, -64), 0xBFBFBFu);
  EXPECT_EQ(CDimEditCtrl::DimFromWindow(0x000000, -64, -64, -64), 0xC0C0C0u);
  CDimEditCtrl edit;
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Base, Qt::black);
  edit.setPalette(palette);
  // Following the palette, a black base gives 0xC0C0C0.
  EXPECT_EQ(edit.dimColour(), 0xC0C0C0u);
  edit.SetFollowSystem(false);
  palette.setColor(QPalette::Base, Qt::white);
  edit.setPalette(palette);
  // With following off, the white base would give 0xBFBFBF, but the earlier 0xC0C0C0 stays.
  EXPECT_EQ(edit.dimColour(), 0xC0C0C0u);
}

TEST_F(WidgetTest, HintShowsOnlyWhileTheFieldIsEmpty) {
  CDimEditCtrl edit;
  edit.resize(200, 24);
  // The image taken before any hint is set is the baseline for detecting the painted hint.
  const QImage blank = edit.grab().toImage();
  edit.SetHint("Please Upload the File...");
  EXPECT_TRUE(edit.showHint());
  EXPECT_NE(edit.grab().toImage(), blank);  // the hint is painted
  EXPECT_TRUE(edit.text().isEmpty());       // and is not the text

  edit.setText("a");
  EXPECT_FALSE(edit.showHint());
  edit.setText("");
  EXPECT_TRUE(edit.showHint());
  // "Please Upload the File..." is 25 characters long.
  EXPECT_EQ(edit.hintLength(), 25);

  edit.SetHint(QString(200, 'x'));
  // A 200-character hint is cut to kMaxHintLength.
  EXPECT_EQ(edit.hintLength(), CDimEditCtrl::kMaxHintLength);
}

}  // namespace
}  // namespace kv::ui::test
