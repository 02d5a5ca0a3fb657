/*
 * Drives the page host through the shared WindowsTest fixture, whose driver acts on page controls
 * by id and whose MakeHost and MakeDirect replace the host and the Direct panel. The tests check
 * the seven tabs and the page rectangle under them, that switching tabs shows only the chosen
 * page, that Enter and Esc close no window, and what a newly made host takes from the store. After
 * MakeHost, PageOf reaches the new host's pages, as the default texts read back from them show.
 */
#include <QKeyEvent>

#include "WindowsFixture.h"
#include "modeltool/logic/pages/PageIds.h"
#include "modeltool/logic/pages/PageRules.h"
#include "platform/TabControl.h"

namespace kv::ui::pages::test {
namespace {

TEST_F(WindowsTest, SevenTabsWithTheBasicPageShown) {
  platform::TabControl* tab = host->Tab();
  ASSERT_NE(tab, nullptr);
  const std::vector<std::string> texts = {"Basic", "Preamble", "Head/Sync", "ID/ADDR",
                                          "Key Value", "LBD Status", "Stop Bit"};
  ASSERT_EQ(tab->TabCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(tab->TabText(i), texts[static_cast<std::size_t>(i)]);
  EXPECT_EQ(tab->CurSel(), 0);
  EXPECT_EQ(host->currentPage, 0);
  // The host over its place, 479 x 190 dialog units, the tab control filling it.
  EXPECT_EQ(host->hostWidth, 838);
  EXPECT_EQ(host->hostHeight, 356);
  EXPECT_EQ(tab->geometry(), QRect(0, 0, 838, 356));
  // The page area is the tab control's rectangle less the tab strip: from 838 x 356 the pages
  // start 22 pixels down and are 356 - 22 = 334 high, at full width.
  const logic::pages::PixelRect expected = logic::pages::TabPageRect({0, 0, tab->width(), tab->height()}, 838, 356);
  EXPECT_EQ(expected, (logic::pages::PixelRect{0, 22, 838, 334}));
  // Every page shares that rectangle; at start only page 0 is visible.
  for (int i = 0; i < 7; ++i) {
    const QRect g = PageOf(i).geometry();
    EXPECT_EQ((logic::pages::PixelRect{g.x(), g.y(), g.width(), g.height()}), expected) << i;
    EXPECT_EQ(PageOf(i).isVisibleTo(host.get()), i == 0) << i;
  }
}

TEST_F(WindowsTest, TabChangeShowsThePageOfTheTab) {
  ShowTab(3);
  EXPECT_EQ(host->currentPage, 3);
  EXPECT_TRUE(PageOf(3).isVisibleTo(host.get()));
  EXPECT_FALSE(PageOf(0).isVisibleTo(host.get()));
  // Reselecting the current tab has to leave its page shown rather than hide it.
  driver.SelectTab(*host, 1071, 3);  // the tab already selected
  EXPECT_TRUE(PageOf(3).isVisibleTo(host.get()));
  ShowTab(6);
  EXPECT_FALSE(PageOf(3).isVisibleTo(host.get()));
  EXPECT_TRUE(PageOf(6).isVisibleTo(host.get()));
}

TEST_F(WindowsTest, EnterAndEscCloseNothing) {
  MakeDirect();
  // Each key goes to a page field, to the host itself as id 0 and to the Direct panel, and the
  // main window has to stay shown after all three.
  for (int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
    ShowTab(0);
    EXPECT_TRUE(driver.Key(PageOf(0), logic::pages::id::kGroupNumber, key));
    EXPECT_TRUE(driver.Key(*host, 0, key));
    EXPECT_TRUE(driver.Key(*direct, 1250, key));
    EXPECT_TRUE(main->isVisible()) << key;
    EXPECT_FALSE(main->isHidden());
  }
  // No message box was raised by any of the keys either.
  EXPECT_TRUE(driver.Boxes().empty());
}

TEST_F(WindowsTest, ANewHostStartsFromTheDefaultsButKeepsTheIdMode) {
  Enter(0, logic::pages::id::kPacketNumber, "100");
  Choose(4, logic::pages::id::kButtonMode, 1);
  main->SetCurSel(1168, 2);  // "Offline "
  // This host drops the packet number and button mode entered above; the ID step choice below goes
  // to the store at once.
  MakeHost();
  ShowTab(3);
  ASSERT_TRUE(driver.Click(PageOf(3), logic::pages::id::kIdStep));
  EXPECT_EQ(store.idMode, core::IDMODE_STEP);
  Enter(3, logic::pages::id::kIdStepValue, "5");
  // The second host takes the ID mode back from the store and enables the step field, yet shows
  // the text 1 while the store still holds 5.
  MakeHost();
  EXPECT_EQ(driver.Text(PageOf(0), logic::pages::id::kPacketNumber), "9");
  EXPECT_EQ(driver.CurSel(PageOf(4), logic::pages::id::kButtonMode), 0);
  EXPECT_TRUE(driver.Checked(PageOf(3), logic::pages::id::kIdStep));
  EXPECT_FALSE(driver.Checked(PageOf(3), logic::pages::id::kIdNoChange));
  EXPECT_TRUE(driver.Enabled(PageOf(3), logic::pages::id::kIdStepValue));
  EXPECT_EQ(driver.Text(PageOf(3), logic::pages::id::kIdStepValue), "1");
  EXPECT_EQ(store.idStepValue[0], 5);
}

}  // namespace
}  // namespace kv::ui::pages::test

namespace kv::ui::pages::test {
namespace {

// Replacing the host while a page field has the focus must not run the
// field's check on pages that are going away.
TEST_F(WindowsTest, ReplacingTheHostWithAFocusedField) {
  ShowTab(0);
  ASSERT_TRUE(driver.Focus(PageOf(0), logic::pages::id::kGroupNumber));
  // A changed field that keeps the focus: MakeHost below has to take the pages down without
  // running that field's check.
  ASSERT_TRUE(driver.Retype(PageOf(0), logic::pages::id::kGroupNumber, "0"));
  MakeHost();
  MakeDirect();
  ASSERT_TRUE(driver.Focus(*direct, 1213));
  MakeDirect();
  // The new host shows the default 1, not the 0 typed into the old one.
  EXPECT_EQ(driver.Text(PageOf(0), logic::pages::id::kGroupNumber), "1");
  // Any message box counts as a failure and reports its text.
  for (const auto& box : driver.Boxes()) ADD_FAILURE() << box.text;
}

}  // namespace
}  // namespace kv::ui::pages::test
