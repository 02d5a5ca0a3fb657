// One table over every model built so far: the images a model starts with,
// its header's shape, its import's refusal of other models, and the chip code
// its frames carry to the simulated board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "models/ModelExpected.h"
#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"
#include "shared/files/CodePage.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/CustomBurnParser.h"
#include "modeltool/header/HeaderExport.h"
#include "modeltool/protocol/BoardSteps.h"
#include "modeltool/protocol/Operations.h"
#include "tests/board/BoardTestKit.h"

namespace kv::models {
namespace {

using Registers = ModelExpected::Registers;

// One row per model the build defines, with what its tool must show (the
// model folder's <Stem>Expected.cpp).
struct ModelRow {
  std::string name;
  const ModelExpected& (*expected)();
};

#define KV_ROW_OF(name, stem, entry, testOnly) ModelRow{#name, &stem##Expected},
const ModelRow kRows[] = {KV_FOR_EACH_BUILT_MODEL(KV_ROW_OF)};
#undef KV_ROW_OF

void PrintTo(const ModelRow& row, std::ostream* out) { *out << row.name; }

std::string RowName(const ::testing::TestParamInfo<ModelRow>& row) { return row.param.name; }

class ModelTable : public ::testing::TestWithParam<ModelRow> {
 protected:
  const core::ModelProfile& Profile() const {
    const core::ModelProfile* p = FindProfile(GetParam().name);
    EXPECT_NE(p, nullptr);
    return p != nullptr ? *p : Kv431Profile();
  }
  static const ModelExpected& Expected() { return GetParam().expected(); }
  static core::S_RadioSettings DirectState(const core::ModelProfile& p) {
    core::S_RadioSettings s = core::DefaultSettings(p);
    s.directMode = true;
    core::SetDirectPanelDefaults(s);
    return s;
  }
  static std::uint16_t CrcAfterRefresh(core::ModelContext& context, const core::S_RadioSettings& s) {
    core::RefreshRegisters(context, s);
    return core::Crc16Registers(core::RegisterBytesFromTexts(context.store().hexText));
  }
  static void ExpectRegisters(const core::ModelContext& context, const Registers& expected) {
    for (const auto& [address, value] : expected) {
      EXPECT_EQ(const_cast<core::ModelContext&>(context).store().regs[static_cast<std::size_t>(address)],
                value)
          << "register 0x" << std::hex << address;
    }
  }
  std::string Export(const core::S_RadioSettings& s) {
    core::ModelContext context(Profile());
    return header::ExportConfigHeader(context, s, {}, std::tm{});
  }
};

TEST_P(ModelTable, ImagesAtStartAndAfterChoosingDirect) {
  const ModelExpected& row = Expected();
  const core::ModelProfile& p = Profile();
  EXPECT_EQ(p.chipCode, row.chipCode);
  std::array<std::uint8_t, core::kRegisterCount> defaults{};
  std::transform(p.defaultImage.begin(), p.defaultImage.end(), defaults.begin(),
                 [](std::int32_t v) { return static_cast<std::uint8_t>(v); });
  EXPECT_EQ(core::Crc16Registers(defaults), row.defaultCrc);

  core::ModelContext context(p);
  EXPECT_EQ(CrcAfterRefresh(context, core::DefaultSettings(p)), row.startCrc);
  ExpectRegisters(context, row.start);
  EXPECT_EQ(CrcAfterRefresh(context, DirectState(p)), row.directCrc);
  ExpectRegisters(context, row.direct);
}

TEST_P(ModelTable, HeaderShowsTheModelsRowsAndLines) {
  const ModelExpected& row = Expected();
  const core::ModelProfile& p = Profile();
  const std::string text = Export(core::DefaultSettings(p));
  std::size_t rows = 0;
  for (std::size_t at = text.find("\n  {0x"); at != std::string::npos; at = text.find("\n  {0x", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, row.headerRows);
  EXPECT_NE(text.find(" * Name" + std::string(46 - 7, ' ') + "\t= " + GetParam().name + "\n"), std::string::npos);
  // The last row, then the end of the table.
  const char* last = row.headerRows == 63   ? "  {0x3E,"
                     : row.headerRows == 51 ? "  {0x36,"
                                            : "  {0x1D,";
  const std::size_t lastRow = text.rfind("\n  {0x");
  EXPECT_EQ(text.compare(lastRow + 1, 8, last), 0);
  EXPECT_NE(text.find("},\n}; \n\n#endif\n", lastRow), std::string::npos);
  // OOK-only models name their modulation and never write a deviation.
  if (!p.rules.modulationChoice) {
    EXPECT_NE(text.find(" * Modulation" + std::string(46 - 13, ' ') + "\t= OOK\n"), std::string::npos);
    EXPECT_EQ(text.find("Deviation"), std::string::npos);
  }
  EXPECT_EQ(text.find(" * GPIO0") != std::string::npos,
            p.rules.gpioPins && p.header.hiddenSettingLines);
  // Direct-only models write their Direct lines without a Mode line.
  EXPECT_EQ(text.find(" * Mode ") != std::string::npos, p.rules.packetMode);
}

TEST_P(ModelTable, ImportRefusesEveryOtherModelsHeader) {
  const core::ModelProfile& p = Profile();
  for (const core::ModelProfile* other : AllProfiles()) {
    if (other == &p) continue;
    core::ModelContext theirs(*other);
    const std::string text = header::ExportConfigHeader(theirs, core::DefaultSettings(*other), {}, std::tm{});
    core::ModelContext ours(p);
    core::S_RadioSettings settings = core::DefaultSettings(p);
    header::S_ImportRecord record;
    const auto result = header::ImportConfigHeader(record, kv::files::Utf8ToCp936(text), p, ours.store(), settings);
    EXPECT_EQ(result.status, header::ImportStatus::WrongModel) << other->name;
    EXPECT_EQ(result.message, "Wrong File,Please Import Config File of " + p.name);
    EXPECT_FALSE(header::CommitImport(result, p, ours.store(), settings));
    EXPECT_EQ(ours.store().imported, 0);
  }
}

// The simulated board holding the model's chip, a link connected to it and an
// operation's context on them.
struct ModelBoard {
  explicit ModelBoard(const core::ModelProfile& p)
      : sim(Options(p)), ctx{store, p, link, ui, {std::chrono::milliseconds(0), std::chrono::milliseconds(0)}} {}
  static boardsim::SimOptions Options(const core::ModelProfile& p) {
    boardsim::SimOptions options;
    options.board.chipCode = p.chipCode;
    return options;
  }
  bool Connect() { return sim.Start() && link.ConnectPort(sim.PortPath()); }

  boardsim::BoardSim sim;
  serial::CSerialLink link{testkit::FastTimings()};
  core::S_RegisterStore store;
  testkit::RecordingUi ui;
  protocol::OperationContext ctx;
};

// The chip code goes into the probe's chip-code frame and into the three mode
// frames, as the simulated board (holding this model's chip) reads them.
TEST_P(ModelTable, ChipCodeInTheProbeAndModeFrames) {
  const core::ModelProfile& p = Profile();
  ModelBoard board(p);
  ASSERT_TRUE(board.Connect());
  board.store.opOk.store(1);  // as an operation starts
  ASSERT_EQ(protocol::ProbeBurner(board.link, p), protocol::kProbeBoardFound);
  protocol::SelectOnlineMode(board.ctx);
  protocol::SelectOfflineMode(board.ctx);
  protocol::SelectBurnMode(board.ctx);
  char item[16];
  std::snprintf(item, sizeof item, "02 0014=%02X", p.chipCode);
  std::vector<std::string> seen;
  for (const auto& request : board.sim.Requests()) seen.push_back(test::Summary(request));
  ASSERT_EQ(seen.size(), 5u);
  EXPECT_EQ(seen[1], item);
  for (std::size_t k = 2; k < 5; ++k) EXPECT_EQ(seen[k].rfind(std::string(item) + " 0003=", 0), 0u) << seen[k];
  EXPECT_EQ(board.sim.Model().chipCodeReceived, p.chipCode);
  EXPECT_TRUE(board.ui.boxes.empty());
}

// Custom Burn of a model's own header: the rows it holds over the default
// image, downloaded whole to the board (51 rows for the three-key models).
TEST_P(ModelTable, CustomBurnOfItsHeaderDownloadsTheImage) {
  const core::ModelProfile& p = Profile();
  core::S_RadioSettings s = core::DefaultSettings(p);
  s.frequency = "868.35";
  core::ModelContext context(p);
  const std::string text = header::ExportConfigHeader(context, s, {}, std::tm{});
  const header::S_CustomBurnResult parsed = header::ParseCustomBurn(kv::files::Utf8ToCp936(text), p);
  ASSERT_EQ(parsed.status, header::CustomBurnStatus::Ready);
  EXPECT_EQ(static_cast<std::size_t>(parsed.rowsRead), Expected().headerRows);
  // Registers without a row start from the model's defaults (for KV431P
  // 0x16/0x17 = 22 22, not the computed channel step).
  for (std::size_t a = 0; a < core::kRegisterCount; ++a) {
    const bool row = std::find(p.header.rows.begin(), p.header.rows.end(), static_cast<int>(a)) !=
                     p.header.rows.end();
    EXPECT_EQ(parsed.image[a], row ? context.store().regs[a] : p.defaultImage[a]) << "register " << a;
  }

  ModelBoard board(p);
  ASSERT_TRUE(board.Connect());
  ASSERT_TRUE(header::CommitCustomBurn(parsed, board.store));
  testkit::TableView view;
  protocol::DoDownload(board.ctx, view, protocol::DownloadVariant::kCustomBurn);

  EXPECT_EQ(board.ui.Texts(), std::vector<std::string>{"Download Success!"});
  for (std::size_t a = 0; a < core::kRegisterCount; ++a) {
    EXPECT_EQ(board.sim.Model().offlineImage[a], parsed.image[a]) << "register " << a;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryModel, ModelTable, ::testing::ValuesIn(kRows), RowName);

// Every profile is one of the built models, under the name of its line.
TEST(ModelTableCoverage, EveryProfileIsABuiltModel) {
  ASSERT_EQ(AllProfiles().size(), std::size(kRows));
  for (std::size_t k = 0; k < std::size(kRows); ++k) EXPECT_EQ(AllProfiles()[k]->name, kRows[k].name);
}

// The board knows the chip it is to program by the chip code alone (and
// refuses a chip of another code): two built models must never share one.
TEST(ModelTableCoverage, EveryBuiltModelHasAChipCodeOfItsOwn) {
  const auto all = AllProfiles();
  for (std::size_t a = 0; a < all.size(); ++a) {
    for (std::size_t b = a + 1; b < all.size(); ++b) {
      EXPECT_NE(all[a]->chipCode, all[b]->chipCode) << all[a]->name << " and " << all[b]->name;
    }
  }
}

}  // namespace
}  // namespace kv::models
