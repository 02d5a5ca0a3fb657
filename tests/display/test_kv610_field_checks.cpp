// The KV610 window on a real X display with a window manager (run by
// scripts/with-x-display.sh): a command started from the menu by keys while
// a typed field still holds the keyboard runs that field's check first, as
// leaving it would, through the real boxes and the real file chooser.
// Skipped elsewhere.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "DisplaySupport.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/MainIds.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/TestDriver.h"

namespace kv::kv610::test {
namespace {

using namespace display_test;

class Kv610FieldChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!OnPrivateDisplay()) GTEST_SKIP() << "needs the private X display of scripts/with-x-display.sh";
    ::setenv("QT_QPA_PLATFORM", "xcb", 1);  // before the application object exists
    char pattern[] = "/tmp/kv610-display-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    folder = pattern;
    driver = std::make_unique<platform::TestDriver>();
    dlg = std::make_unique<CPelcorDlg>(nullptr);
    dlg->Create();
    dlg->show();
    dlg->activateWindow();
    ASSERT_TRUE(WaitUp(*dlg));
    SyncWithServer();
  }
  void TearDown() override {
    dlg.reset();
    driver.reset();
    std::error_code ignored;
    if (!folder.empty()) std::filesystem::remove_all(folder, ignored);
  }

  // Types into a field that keeps the keyboard, on the real keyboard.
  void TypeWithoutLeaving(int id, const std::string& text) {
    QWidget* field = dlg->Control(id);
    ASSERT_TRUE(driver->Retype(*dlg, id, ""));
    ASSERT_TRUE(driver->Focus(*dlg, id));
    ASSERT_TRUE(Until([&] { return field->hasFocus(); }));
    SyncWithServer();
    Shell("xdotool type --delay 40 " + text);
    ASSERT_TRUE(Until([&] { return dlg->Text(id) == text; })) << dlg->Text(id);
    EXPECT_TRUE(field->hasFocus());
  }

  std::string folder;
  std::unique_ptr<platform::TestDriver> driver;
  std::unique_ptr<CPelcorDlg> dlg;
};

// XTAL "26" typed and not left over a data rate of 200, then Export from the
// menu by keys: the crystal's check runs first with its real box (the data
// rate becomes 150), and the command stops there: no file
// chooser, no file, the keyboard back in the field. Exported again, the
// field's check is quiet and the header written through the real chooser
// holds what the window shows.
TEST_F(Kv610FieldChecks, ExportFromTheMenuRunsTheFocusedFieldsCheckFirst) {
  ASSERT_TRUE(driver->Retype(*dlg, id::kDataRate, "200"));
  TypeWithoutLeaving(id::kXtal, "26");
  QWidget* xtal = dlg->Control(id::kXtal);

  platform::SetMessageBoxAnswerer(nullptr);
  platform::SetFileDialogAnswerer(nullptr);
  std::vector<std::string> boxes;
  int choosers = 0;
  std::string target;  // empty: a chooser is cancelled
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    // Each window is answered once it holds the keyboard, as the engineer's.
    for (QMessageBox* box : ExposedWindows<QMessageBox>()) {
      if (!box->isActiveWindow() || box->buttons().isEmpty()) continue;
      if (boxes.empty()) SaveScreen("kv610-crystal-check-before-export.png");
      boxes.push_back(box->text().toStdString());
      box->buttons().front()->click();
    }
    for (QFileDialog* chooser : ExposedWindows<QFileDialog>()) {
      if (!chooser->isActiveWindow()) continue;
      ++choosers;
      SaveScreen("kv610-export-chooser-over-a-typed-field.png");
      if (target.empty()) {
        chooser->reject();
      } else {
        chooser->selectFile(QString::fromStdString(target));
        QMetaObject::invokeMethod(chooser, "accept");  // as its Save button does
      }
    }
  });
  poll.start(50);
  const auto exportByKeys = [] { Shell("xdotool key --delay 60 F10 Right Return"); };
  const auto settled = [&] {
    return dlg->isActiveWindow() && ExposedWindows<QMessageBox>().empty() && ExposedWindows<QFileDialog>().empty();
  };

  exportByKeys();
  EXPECT_TRUE(Until([&] { return !boxes.empty() && settled(); }));
  EXPECT_EQ(boxes, std::vector<std::string>{"数据率超过范围"});
  EXPECT_EQ(choosers, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(dlg->Text(id::kDataRate), "150");
  EXPECT_EQ(dlg->Text(id::kDeviation), "75.00");  // proposed for 150 kbps
  EXPECT_EQ(dlg->Text(id::kXtal), "26");
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == xtal; }));

  // The correction seen, the same command goes through.
  target = folder + "/rfconfig.h";
  boxes.clear();
  exportByKeys();
  EXPECT_TRUE(Until([&] { return std::filesystem::exists(target) && choosers == 1 && settled(); }));
  poll.stop();
  EXPECT_EQ(boxes, std::vector<std::string>{});
  std::ifstream in(target, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  EXPECT_NE(bytes.str().find("XTAL Frequency                             \t= 26MHz\r\n"), std::string::npos);
  EXPECT_NE(bytes.str().find("Data Rate                                  \t= 150Kbps\r\n"), std::string::npos);
  EXPECT_NE(bytes.str().find("Deviation                                  \t= 75.00KHz\r\n"), std::string::npos);
  EXPECT_TRUE(Until([&] { return QApplication::focusWidget() == xtal; }));
}

}  // namespace
}  // namespace kv::kv610::test
