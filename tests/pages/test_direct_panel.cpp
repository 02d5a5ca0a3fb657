/*
 * Checks the Direct panel: the sleep-time label computed from the main window's data rate and the
 * chosen symbol count, and the clock-pin choice in synchronous mode. For that choice it checks the
 * message sent to the main window, the picture picked, and where the picture is placed. The panel
 * is driven through a PagesHarness, apart from the pure label and rectangle functions, which are
 * called directly.
 */
#include <gtest/gtest.h>

#include "PagesHarness.h"
#include "modeltool/logic/direct/DirectIds.h"

namespace kv::ui::direct {
namespace {

using pages::test::PagesHarness;

TEST(DirectPanel, SleepTimeLabel) {
  // The label shows symbols divided by rate, to two decimals, in ms: 4 / 10.00 gives 0.40 and 4 /
  // 3 gives 1.33. A zero, unreadable or empty rate leaves no number.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"10.00", "4 ", "[ Sleep Time: 0.40ms]"},
      {"10.00", "32 ", "[ Sleep Time: 3.20ms]"},
      {"1.00", "4 ", "[ Sleep Time: 4.00ms]"},
      {"3", "4 ", "[ Sleep Time: 1.33ms]"},
      // No finite result: the label carries no number.
      {"0", "4 ", "[ Sleep Time: ms]"},
      {"0.00", "8 ", "[ Sleep Time: ms]"},
      {"NA", "4 ", "[ Sleep Time: ms]"},
      {"", "4 ", "[ Sleep Time: ms]"},
  };
  for (const auto& [rate, symbols, label] : cases) {
    EXPECT_EQ(logic::direct::SleepTimeLabel(rate, symbols), label) << rate << " " << symbols;
  }
}

TEST(DirectPanel, SetUpAndTimeToSleep) {
  PagesHarness h;
  auto& w = h.directW;
  EXPECT_EQ(w.CurSel(logic::direct::id::kDirectMode), 0);
  EXPECT_EQ(w.CurSel(logic::direct::id::kTimeToSleep), 0);
  EXPECT_EQ(w.CurSel(logic::direct::id::kClock), 0);
  EXPECT_FALSE(w.Shown(logic::direct::id::kClock));
  EXPECT_FALSE(w.Shown(logic::direct::id::kClockLabel));
  EXPECT_EQ(w.Text(logic::direct::id::kSleepTimeLabel), "[ Sleep Time: 0.40ms]");
  EXPECT_TRUE(h.main.sent.empty());  // the panel says nothing about the clock at start
  // Index 7 is the 32-symbol choice, 3.20ms at a rate of 10.00.
  w.Choose(logic::direct::id::kTimeToSleep, 7);
  EXPECT_EQ(w.Text(logic::direct::id::kSleepTimeLabel), "[ Sleep Time: 3.20ms]");
  // A changed data rate counts when the panel is told (the rate edit's focus loss).
  h.main.texts[1040] = "1.00";
  EXPECT_EQ(w.Text(logic::direct::id::kSleepTimeLabel), "[ Sleep Time: 3.20ms]");
  h.direct.OnUpdateSleepTime();
  EXPECT_EQ(w.Text(logic::direct::id::kSleepTimeLabel), "[ Sleep Time: 32.00ms]");
}

TEST(DirectPanel, SynchronousModeReservesTheClockPin) {
  PagesHarness h;
  auto& w = h.directW;
  using Sent = std::tuple<unsigned, std::uintptr_t, std::intptr_t>;
  // The clock selection is set with no event, so it only takes effect when the mode change reads
  // it.
  w.selections[logic::direct::id::kClock] = 1;
  w.Choose(logic::direct::id::kDirectMode, 1);
  EXPECT_TRUE(w.Shown(logic::direct::id::kClock));
  // The message to the main window carries the clock index as w and 1 for synchronous as l; going
  // back to asynchronous sends 0 as l.
  EXPECT_EQ(h.main.sent.back(), (Sent{logic::direct::id::WM_CLOCK_PIN, 1, 1}));
  EXPECT_EQ(h.direct.PictureToPaint(), logic::direct::DirectPicture::ClockOnGpio1);
  w.Choose(logic::direct::id::kClock, 0);
  EXPECT_EQ(h.main.sent.back(), (Sent{logic::direct::id::WM_CLOCK_PIN, 0, 1}));
  EXPECT_EQ(h.direct.PictureToPaint(), logic::direct::DirectPicture::ClockOnGpio0);
  w.Choose(logic::direct::id::kDirectMode, 0);
  EXPECT_FALSE(w.Shown(logic::direct::id::kClock));
  EXPECT_EQ(h.main.sent.back(), (Sent{logic::direct::id::WM_CLOCK_PIN, 0, 0}));
  EXPECT_EQ(h.direct.PictureToPaint(), logic::direct::DirectPicture::Asynchronous);
  // One redraw for each of the three choices made.
  EXPECT_EQ(w.redraws, 3);
}

TEST(DirectPanel, PicturePlace) {
  EXPECT_EQ(logic::direct::DirectPictureRect(912, 323), (logic::direct::PixelRect{450, 0, 320, 290}));
  EXPECT_EQ(logic::direct::DirectPictureRect(456, 161), (logic::direct::PixelRect{225, 0, 160, 144}));
}

}  // namespace
}  // namespace kv::ui::direct
