// Export, import, refresh: the image and its CRC come back unchanged for any
// settings the windows of each model let through.
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "models/Profiles.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/header/CodePage.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/HeaderExport.h"

namespace kv::header {
namespace {

class RandomSettings {
 public:
  explicit RandomSettings(std::uint32_t seed) : rng_(seed) {}

  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Coin() { return Int(0, 1) == 1; }

  // A decimal text with 0..3 decimals in [lo, hi].
  std::string Decimal(double lo, double hi) {
    const int decimals = Int(0, 3);
    const double value = std::uniform_real_distribution<double>(lo, hi)(rng_);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
  }

  std::string Hex(std::uint32_t maxValue, int digits) {
    const auto value = std::uniform_int_distribution<std::uint32_t>(0, maxValue)(rng_);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
  }

  std::uint32_t WidthMax(int bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u; }

  // Values over the controls the model has; the others keep their start values.
  core::S_RadioSettings Make(const core::ModelProfile& p) {
    core::S_RadioSettings s = core::DefaultSettings(p);
    const char* crystals[] = {"26", "24", "27.12", "30"};
    s.xtalFrequency = crystals[Int(0, 3)];
    s.frequency = Decimal(200, 960);
    s.modulation = p.rules.modulationChoice ? Int(0, 2) : core::sel::kOok;
    if (s.modulation == core::sel::kOok) {
      s.dataRate = Decimal(0.5, 40);
      s.deviation = "NA";
    } else {
      s.dataRate = Decimal(0.5, 300);
      s.deviation = Decimal(1, 200);
    }
    s.paRamp = Int(0, 1);
    s.paCompensation = Int(0, 1);
    s.trxMatchingNetwork = Int(0, 1);
    s.txPower = Int(0, static_cast<int>(core::TxPowerEntries(s.trxMatchingNetwork).size()) - 1);
    s.lbdVolt = Int(0, 11);
    s.ledEnable = Int(0, 1);
    s.ledOutputLevel = Int(0, 1);
    s.ledFlickerFrequency = Int(0, 3);
    s.ledCurrentSelection = Int(0, 3);
    s.channelStep = Decimal(0, 1);

    s.directMode = p.rules.packetMode ? Coin() : true;
    s.directModeSync = p.rules.synchronousDirect ? Int(0, 1) : core::sel::kAsynchronous;
    s.clockPin = Int(0, 1);
    s.timeToSleep = Int(0, 7);
    s.wayToEnterSleep = Int(0, 1);
    s.wakeUpEdge = Int(0, 1);
    if (p.rules.gpioPins) {
      s.gpio0 = core::GpioCarriesClock(s, 0) ? 0 : Int(0, 2);
      s.gpio1 = core::GpioCarriesClock(s, 1) ? 0 : Int(0, 2);
      const int levels = static_cast<int>(core::ListEntries(core::SettingList::Power1, s, p).size());
      s.power1 = Int(0, levels - 1);
      s.power2 = Int(0, levels - 1);
      s.power3 = Int(0, levels - 1);
    }

    s.autoFreqHop = Int(0, 1);
    const int group = Int(s.autoFreqHop == core::sel::kEnableFirst ? 2 : 1, 256);
    s.groupNumber = std::to_string(group);
    s.groupNumberValidated = group;
    s.hoppingNumber = std::to_string(Int(1, group > 1 ? std::min(group, 8) : 8));
    s.packetNumber = std::to_string(Int(1, 256));
    s.keyDataFlush = Int(0, 1);
    s.groupInterval = std::to_string(Int(2, 255));
    s.packetSendingRules = Int(0, 1);
    s.timeOutToSleep = Int(0, 7);
    s.paInTxGap = Int(0, 1);
    s.codeLength = Int(0, 7);
    s.code0 = Hex(WidthMax(s.codeLength + 1), 2);
    s.code1 = Hex(WidthMax(s.codeLength + 1), 2);
    s.startupWaitTime = Int(0, 3);

    s.preambleEnable = Int(0, 1);
    s.preambleLength = std::to_string(Int(1, 256));
    s.preambleValue = Int(0, 1);
    s.preambleMode = Int(0, 1);
    s.syncEnable = Int(0, 1);
    const int syncBits = Int(1, 32);
    s.syncLength = std::to_string(syncBits);
    s.syncValue = Hex(WidthMax(syncBits), 2 * ((syncBits + 7) / 8));
    const int idBits = Int(1, 32);
    s.idLength = std::to_string(idBits);
    s.idValue = Hex(WidthMax(idBits), 2 * ((idBits + 7) / 8));

    s.buttonMode = Int(0, static_cast<int>(p.keys.modes.size()) - 1);
    s.dataSize = Int(0, 8);
    s.dataInv = Int(0, 1);
    s.onOffButtons = Int(0, 1);
    s.scanWaitTime = Int(0, 3);
    for (auto& key : s.keyCode) key = Hex(0xFF, 2);
    s.lbdEnable = Int(0, 1);
    s.lbdDataSelector = Int(0, 1);
    s.stopBitEnable = Int(0, 1);
    return s;
  }

 private:
  std::mt19937 rng_;
};

class RoundTrip : public ::testing::TestWithParam<const core::ModelProfile*> {};

TEST_P(RoundTrip, ExportImportRefreshGivesTheSameImageAndCrc) {
  const core::ModelProfile& profile = *GetParam();
  RandomSettings random(20261216);
  std::tm when{};
  for (int run = 0; run < 3000; ++run) {
    const core::S_RadioSettings original = random.Make(profile);
    core::ModelContext context(profile);
    const std::string text = ExportConfigHeader(context, original, {}, when);
    const core::RegisterImage exported = context.store().regs;
    const std::uint16_t crc = CrcOfRegisterTexts(context.store().hexText);

    // Into another tool whose windows show something else entirely.
    core::ModelContext other(profile);
    core::S_RadioSettings settings = random.Make(profile);
    core::RefreshRegisters(other, settings);
    S_ImportRecord record;
    const std::string file = Utf8ToCp936(ToCrLf(text));
    const S_ImportResult result =
        ImportConfigHeader(record, file, profile, other.store(), settings);
    ASSERT_EQ(result.status, ImportStatus::Accepted);
    ASSERT_TRUE(CommitImport(result, profile, other.store(), settings));
    core::RefreshRegisters(other, settings);

    ASSERT_EQ(other.store().regs, exported) << "run " << run << "\n" << text;
    ASSERT_EQ(CrcOfRegisterTexts(other.store().hexText), crc) << "run " << run;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, RoundTrip, ::testing::ValuesIn(models::AllProfiles()),
                         [](const auto& param) { return param.param->name; });

}  // namespace
}  // namespace kv::header
