// Export, import, refresh: the image and its CRC come back unchanged for any
// settings the windows of each model let through.
#include <gtest/gtest.h>

#include "models/Profiles.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"
#include "shared/files/CodePage.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/HeaderExport.h"
#include "tests/header/RandomSettings.h"

namespace kv::header {
namespace {

// Draws random settings for one model within the ranges its windows accept, so the round trip
// below only sees inputs a user could enter.
class RandomSettings : public testing::RandomSettings {
 public:
  using testing::RandomSettings::RandomSettings;

  // Values over the controls the model has; the others keep their start values.
  core::S_RadioSettings Make(const core::ModelProfile& p) {
    core::S_RadioSettings s = core::DefaultSettings(p);
    // From here on the values are drawn over the packet pages; fields the model has no control for
    // keep their DefaultSettings values.
    MainAndDirect(p, s);

    s.autoFreqHop = Int(0, 1);
    // The smallest group depends on autoFreqHop: with kEnableFirst the group is drawn from 2..256,
    // otherwise from 1..256.
    const int group = Int(s.autoFreqHop == core::sel::kEnableFirst ? 2 : 1, 256);
    s.groupNumber = std::to_string(group);
    s.groupNumberValidated = group;
    // The hopping number never exceeds the group once the group is above 1. For example, group 5
    // draws from 1..5, while group 1 draws from 1..8.
    s.hoppingNumber = std::to_string(Int(1, group > 1 ? std::min(group, 8) : 8));
    s.packetNumber = std::to_string(Int(1, 256));
    s.keyDataFlush = Int(0, 1);
    s.groupInterval = std::to_string(Int(2, 255));
    s.packetSendingRules = Int(0, 1);
    s.timeOutToSleep = Int(0, 7);
    s.paInTxGap = Int(0, 1);
    s.codeLength = Int(0, 7);
    // codeLength is an index from 0 to 7, so the width handed to WidthMax runs from 1 to 8; each
    // code is written with two hex digits.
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
    // The digit count is two per started byte of the sync length. For example, 12 bits gives
    // (12+7)/8 = 2 bytes, so 4 digits, and 32 bits gives 8 digits.
    s.syncValue = Hex(WidthMax(syncBits), 2 * ((syncBits + 7) / 8));
    const int idBits = Int(1, 32);
    s.idLength = std::to_string(idBits);
    s.idValue = Hex(WidthMax(idBits), 2 * ((idBits + 7) / 8));

    // The index covers only the key modes the profile lists, so a model with five modes draws
    // 0..4.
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
};

class RoundTrip : public ::testing::TestWithParam<const core::ModelProfile*> {};

TEST_P(RoundTrip, ExportImportRefreshGivesTheSameImageAndCrc) {
  const core::ModelProfile& profile = *GetParam();
  RandomSettings random(20261216);
  // The zero time only feeds the header's date text, which plays no part in the image or the CRC
  // compared below.
  std::tm when{};
  for (int run = 0; run < 3000; ++run) {
    const core::S_RadioSettings original = random.Make(profile);
    core::ModelContext context(profile);
    const std::string text = ExportConfigHeader(context, original, {}, when);
    // ExportConfigHeader leaves the context's store holding the image and register texts it wrote;
    // both are captured here as the expected result.
    const core::RegisterImage exported = context.store().regs;
    const std::uint16_t crc = CrcOfRegisterTexts(context.store().hexText);

    // Into another tool whose windows show something else entirely.
    core::ModelContext other(profile);
    // The second tool is refreshed from different random settings, so its store starts out unlike
    // the exported one and a pass shows the import overwrote it.
    core::S_RadioSettings settings = random.Make(profile);
    core::RefreshRegisters(other, settings);
    S_ImportRecord record;
    // The text is made to look like a file on disk: CR LF line ends first, then converted to code
    // page 936 bytes.
    const std::string file = kv::files::Utf8ToCp936(kv::files::ToCrLf(text));
    const S_ImportResult result =
        ImportConfigHeader(record, file, profile, other.store(), settings);
    ASSERT_EQ(result.status, ImportStatus::Accepted);
    ASSERT_TRUE(CommitImport(result, profile, other.store(), settings));
    // Recomputing the registers from the imported settings checks the settings path as well, not
    // only the image the commit stored.
    core::RefreshRegisters(other, settings);

    ASSERT_EQ(other.store().regs, exported) << "run " << run << "\n" << text;
    ASSERT_EQ(CrcOfRegisterTexts(other.store().hexText), crc) << "run " << run;
  }
}

// One instance per profile, named after the profile so a failure names the model.
INSTANTIATE_TEST_SUITE_P(EveryModel, RoundTrip, ::testing::ValuesIn(models::AllProfiles()),
                         [](const auto& param) { return param.param->name; });

}  // namespace
}  // namespace kv::header
