// Dialog units become the pixel sizes the dialogs compute with; child dialogs
// sit at a rectangle of their parent; menu and scroll bar stay outside the
// client area; pictures of dialogs are saved as PNG.
#include <QFile>
#include <QMenuBar>
#include <filesystem>
#include <unistd.h>

#include "Fixture.h"
#include "platform/DialogUnits.h"

namespace kv::platform::test {
namespace {

TEST(DialogUnits, FixedBaseUnitsGiveTheKnownPixelSizes) {
  const BaseUnits base = BaseUnitsFor("Microsoft Sans Serif", 9);
  struct Case {
    int cx, cy, px, py;
  } cases[] = {
      {521, 172, 912, 323},   // a child panel
      {586, 443, 1026, 831},  // a main dialog
      {560, 192, 980, 360},
      {0, 0, 0, 0},
      {1, 1, 2, 2},  // halves round up
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DluToPixelsX(c.cx, base), c.px) << c.cx;
    EXPECT_EQ(DluToPixelsY(c.cy, base), c.py) << c.cy;
  }
  EXPECT_EQ(BaseUnitsFor("MS Shell Dlg", 8).x, 6);
  EXPECT_EQ(BaseUnitsFor("MS Shell Dlg", 8).y, 13);
}

TEST_F(PlatformTest, ControlsAndChildDialogsAreWhereTheTemplateSays) {
  DialogTemplate t = SampleTemplate();
  t.cx = 586;
  t.cy = 443;
  Dialog main(t);
  main.Create();
  EXPECT_EQ(main.ClientSize(), QSize(1026, 831));  // the menu is outside
  EXPECT_NE(main.MenuBar(), nullptr);
  EXPECT_EQ(main.ControlRect(kEdit), QRect(123, 9, 105, 23));
  // A child panel of 521 x 172 units placed over a frame rectangle.
  DialogTemplate panelTemplate = SampleTemplate(true);
  panelTemplate.cx = 521;
  panelTemplate.cy = 172;
  Dialog panel(panelTemplate, main.Client());
  panel.Create();
  panel.PlaceAt(QRect(QPoint(10, 300), QSize(912, 323)));
  EXPECT_EQ(panel.ClientSize(), QSize(912, 323));
  EXPECT_EQ(panel.geometry().topLeft(), QPoint(10, 300));
  EXPECT_EQ(panel.MenuBar(), nullptr);  // no menu on child dialogs
}

TEST_F(PlatformTest, ScrollBarNarrowsTheClientAreaWhileShown) {
  DialogTemplate t = SampleTemplate();
  t.menu.clear();
  t.cx = 586;
  Dialog d(t);
  d.Create();
  const int width = d.ClientSize().width();
  EXPECT_EQ(width, 1026);
  d.SetScrollInfo({0, 134, 10, 0});
  EXPECT_EQ(d.ClientSize().width(), 1009);
  EXPECT_EQ(d.GetScrollInfo().max, 134);
  d.SetScrollPos(3);
  EXPECT_EQ(d.GetScrollInfo().pos, 3);
  d.SetScrollInfo({0, 10, 20, 0});  // page larger than the range: hidden
  EXPECT_EQ(d.ClientSize().width(), 1026);
}

TEST_F(PlatformTest, SavesAPngPictureOfADialog) {
  Dialog d(SampleTemplate());
  d.Create();
  d.SetText(kEdit2, "433.92");
  const std::string path =
      (std::filesystem::temp_directory_path() / ("kv_platform_test_" + std::to_string(::getpid()) + ".png"))
          .string();
  ASSERT_TRUE(TestDriver::SavePng(d, path));
  QFile file(QString::fromStdString(path));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.read(8), QByteArray("\x89PNG\r\n\x1a\n", 8));
  file.close();
  std::filesystem::remove(path);
  EXPECT_FALSE(TestDriver::SavePng(d, "/nonexistent-dir/x.png"));
}

}  // namespace
}  // namespace kv::platform::test
