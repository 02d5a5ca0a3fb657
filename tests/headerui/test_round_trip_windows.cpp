// Export, import into a fresh tool, refresh: the register table and its CRC
// come back unchanged for random choices made in the windows.
#include <random>
#include <set>

#include "HeaderUiFixture.h"

namespace kv::ui::test {
namespace {

// Fixture that records each temporary header in files_ so that TearDown deletes it, which still
// happens when a failed ASSERT ends the test body early.
class RoundTripWindowsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    for (const std::string& path : files_) std::filesystem::remove(path);
  }
  // Gets the path from TempPath, records it for TearDown, and returns the recorded copy.
  std::string NewPath(const std::string& name) {
    files_.push_back(TempPath(name));
    return files_.back();
  }

  platform::TestDriver driver;
  std::vector<std::string> files_;
};

// Sets one tool's fields using an mt19937 seeded by the caller, so on a given standard library the
// same seed replays the same choices and gives the same export.
class RandomChoices {
 public:
  RandomChoices(platform::TestDriver& d, std::uint32_t seed) : d_(d), rng_(seed) {}

  // Both bounds are inclusive, so Int(0, 3) gives 0, 1, 2 or 3.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

  // A random entry of each list the user can reach now (hidden or disabled lists are left).
  void Lists(platform::Dialog& window, std::initializer_list<int> ids) {
    for (int list : ids) {
      // An empty list is skipped because Int(0, -1) would be an invalid range for the
      // distribution.
      const int count = static_cast<int>(d_.Items(window, list).size());
      if (count > 0) d_.Select(window, list, Int(0, count - 1));
    }
  }
  void Edit(platform::Dialog& window, int edit, const std::string& text) {
    // Leave is sent only when Retype returned true, so an edit that could not be retyped gets no
    // leave.
    if (d_.Retype(window, edit, text)) d_.Leave(window, edit);
  }
  std::string Decimal(double lo, double hi) {
    char buffer[32];
    // The first argument is a precision of 0 to 3 digits: with precision 2, a draw of 433.716
    // prints as "433.72". A value up to 950 with three decimals fits the 32-byte buffer.
    std::snprintf(buffer, sizeof buffer, "%.*f", Int(0, 3), std::uniform_real_distribution<double>(lo, hi)(rng_));
    return buffer;
  }
  std::string Hex(int digits) {
    char buffer[16];
    // With digits 2, the value is zero-padded to two upper-case digits: 10 gives "0A" and 255
    // gives "FF".
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, static_cast<unsigned>(Int(0, 255)));
    return buffer;
  }

  // Sets the main window's fields first. In one case out of three (Int(0, 2) == 0) it clicks
  // Direct and fills that window. Otherwise it fills the pages of tabs 0 to 6, using Tab(d_, n)
  // for each page's first control and Page(n) for the rest. The GPIO and power lists are set last
  // in both cases.
  void Enter(Tool& t) {
    ModelMainDialog& m = *t.dlg;
    const char* crystals[] = {"26", "24", "27.12", "30"};
    Edit(m, logic::id::kXtal, crystals[Int(0, 3)]);
    Edit(m, logic::id::kFrequency, Decimal(300, 950));
    Lists(m, {logic::id::kModulation});
    Edit(m, logic::id::kDataRate, Decimal(1, 40));
    Edit(m, logic::id::kChannelStep, Decimal(0, 1));
    Lists(m, {logic::id::kPaRamp, logic::id::kPaCompensation, logic::id::kNetwork, logic::id::kTxPower, logic::id::kLbdVolt,
              logic::id::kLedEnable, logic::id::kLedOutputLevel, logic::id::kLedFlicker, logic::id::kLedCurrent});
    if (Int(0, 2) == 0) {
      d_.Click(m, logic::id::kDirect);
      Lists(t.Direct(), {did::kDirectMode, did::kClock, did::kTimeToSleep, did::kWayToEnterSleep,
                         did::kWakeUpEdge});
    } else {
      Lists(t.Tab(d_, 0), {pid::kAutoFreqHop, pid::kKeyDataFlush, pid::kPacketSendingRules,
                           pid::kTimeOutToSleep, pid::kPaInTxGap, pid::kCodeLength, pid::kStartupWaitTime});
      Edit(t.Page(0), pid::kCode0, "1");
      Lists(t.Tab(d_, 1), {pid::kPreambleEnable, pid::kPreambleValue, pid::kPreambleMode});
      Edit(t.Page(1), pid::kPreambleLength, std::to_string(Int(1, 64)));
      Edit(t.Tab(d_, 2), pid::kSyncLength, std::to_string(Int(1, 32)));
      Edit(t.Page(2), pid::kSyncValue, Hex(2));
      Lists(t.Page(2), {pid::kSyncEnable});
      Edit(t.Tab(d_, 3), pid::kAddrLength, std::to_string(Int(1, 32)));
      Edit(t.Page(3), pid::kAddrValue, Hex(2));
      Lists(t.Tab(d_, 4), {pid::kButtonMode, pid::kDataSize, pid::kOnOffButtons, pid::kDataInv,
                           pid::kScanWaitTime});
      for (int key : pid::kKeyCodeEdit) Edit(t.Page(4), key, Hex(2));
      Lists(t.Tab(d_, 5), {pid::kLbdEnable, pid::kLbdDataSelector});
      Lists(t.Tab(d_, 6), {pid::kStopBitEnable});
    }
    Lists(m, {logic::id::kGpio0, logic::id::kGpio1, logic::id::kPower1, logic::id::kPower2, logic::id::kPower3});
  }

 private:
  platform::TestDriver& d_;
  std::mt19937 rng_;
};

// From the CRC line to the end: the CRC and the 63 rows.
std::string CrcAndRows(const std::string& text) {
  // Keeps only the CRC line and everything from the table on. The header text between them is
  // replaced by "grid" when a " * ---" line lies between them. If the CRC line or the table is
  // missing, the result is "no table".
  const std::size_t at = text.find(" * CRC Value");
  const std::size_t grid = text.find(" * ---", at);
  const std::size_t rows = text.find("const unsigned char rf_config");
  if (at == std::string::npos || rows == std::string::npos) return "no table";
  return text.substr(at, text.find('\n', at) - at) + "\n" + text.substr(rows) +
         (grid != std::string::npos && grid < rows ? "grid" : "");
}

TEST_F(RoundTripWindowsTest, RandomSettingsComeBackWithTheSameImageAndCrc) {
  std::set<std::string> images;
  // Each seed exports tool a, imports that file into a new tool b and exports again, and both
  // exports must give the same CRC and rows.
  for (std::uint32_t seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const std::string exported = NewPath("rt-a-" + std::to_string(seed) + ".h");
    {
      Tool a;
      RandomChoices(driver, seed).Enter(a);
      driver.AnswerFile(exported);
      ASSERT_TRUE(driver.MenuCommand(*a.dlg, logic::id::kMenuExport));
    }
    Tool b;
    driver.AnswerFile(exported);
    ASSERT_TRUE(driver.MenuCommand(*b.dlg, logic::id::kMenuImport));
    const std::string again = NewPath("rt-b-" + std::to_string(seed) + ".h");
    driver.AnswerFile(again);
    ASSERT_TRUE(driver.MenuCommand(*b.dlg, logic::id::kMenuExport));
    EXPECT_EQ(CrcAndRows(HeaderText(again)), CrcAndRows(HeaderText(exported)));
    // Only the first export of each seed is collected here; 24 distinct entries at the end shows
    // that every seed gave a different image.
    images.insert(CrcAndRows(HeaderText(exported)));
  }
  // The choices did reach the image: no two seeds gave the same one.
  EXPECT_EQ(images.size(), 24u);
  // The checks of the fields may have answered with boxes; none came from the header commands.
  for (const auto& box : driver.Boxes()) {
    // The driver's message boxes are checked once, after all 24 seeds, so they include the boxes
    // from every seed's imports and exports.
    EXPECT_NE(box.text, "Open the file failed!");
    EXPECT_EQ(box.text.find("Wrong File"), std::string::npos);
  }
}

}  // namespace
}  // namespace kv::ui::test
