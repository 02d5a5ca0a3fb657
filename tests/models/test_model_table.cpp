// One table over every model built so far: the images a model starts with,
// its header's shape, its import's refusal of other models, and the chip code
// its frames carry to the simulated board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "models/Profiles.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/header/CodePage.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/CustomBurnParser.h"
#include "modeltool/header/HeaderExport.h"
#include "modeltool/protocol/BoardSteps.h"
#include "modeltool/protocol/Operations.h"
#include "tests/board/BoardTestKit.h"

namespace kv::models {
namespace {

using Registers = std::vector<std::pair<int, int>>;

struct ModelRow {
  std::string name;
  std::uint8_t chipCode;
  std::uint16_t defaultCrc;   // of DefaultRegisterImage
  std::uint16_t startCrc;     // the tool as it opens (Packet mode unless Direct only)
  Registers start;            // registers of that image worth naming
  std::uint16_t directCrc;    // after choosing Direct, panel at its start values
  Registers direct;
  std::size_t headerRows;
};

const ModelRow kRows[] = {
    {"KV431", 0x23, 0xB977, 0xACCC, {{0x01, 0x05}, {0x10, 0x04}, {0x30, 0x01}, {0x3E, 0x0F}},
     0x3E4E, {{0x11, 0x14}, {0x1A, 0x20}}, 63},
    // OOK only: 0x01/0x03/0x18/0x19 stay as the base image has them, 0x10 = 0x01.
    {"KV433", 0x25, 0x83B6, 0x52E8,
     {{0x01, 0x04}, {0x03, 0x24}, {0x0A, 0x10}, {0x0C, 0x71}, {0x0D, 0x11}, {0x10, 0x01}, {0x18, 0x69},
      {0x19, 0x00}},
     0xD0BA, {{0x0C, 0x11}, {0x0D, 0x11}, {0x11, 0x14}}, 63},
    // S1..S3 at 0x30, 0x32, 0x36; nothing else of 0x30..0x3E is written.
    {"KV431E", 0x22, 0xD319, 0x1A2B,
     {{0x10, 0x04}, {0x1E, 0x1F}, {0x1F, 0x94}, {0x30, 0x01}, {0x31, 0x00}, {0x32, 0x02}, {0x33, 0x00},
      {0x36, 0x03}, {0x3E, 0x00}},
     // Every Direct mode is asynchronous: x16, and 0x0E stays 0x00.
     0x5420, {{0x0E, 0x00}, {0x10, 0x04}, {0x11, 0x12}, {0x30, 0x00}, {0x32, 0x00}}, 51},
    {"KV433E", 0x24, 0xE9D8, 0xE40F,
     {{0x01, 0x04}, {0x03, 0x24}, {0x0A, 0x10}, {0x0C, 0x71}, {0x0D, 0x11}, {0x0E, 0x00}, {0x10, 0x01},
      {0x18, 0x69}, {0x19, 0x00}, {0x30, 0x01}, {0x32, 0x02}, {0x36, 0x03}, {0x37, 0x00}},
     0xBAD4, {{0x0C, 0x11}, {0x0D, 0x11}, {0x0E, 0x00}, {0x30, 0x00}}, 51},
};

void PrintTo(const ModelRow& row, std::ostream* out) { *out << row.name; }

std::string RowName(const ::testing::TestParamInfo<ModelRow>& row) { return row.param.name; }

class ModelTable : public ::testing::TestWithParam<ModelRow> {
 protected:
  const core::ModelProfile& Profile() const {
    const core::ModelProfile* p = FindProfile(GetParam().name);
    EXPECT_NE(p, nullptr);
    return p != nullptr ? *p : Kv431Profile();
  }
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
  const ModelRow& row = GetParam();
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
  const ModelRow& row = GetParam();
  const core::ModelProfile& p = Profile();
  const std::string text = Export(core::DefaultSettings(p));
  std::size_t rows = 0;
  for (std::size_t at = text.find("\n  {0x"); at != std::string::npos; at = text.find("\n  {0x", at + 1)) {
    ++rows;
  }
  EXPECT_EQ(rows, row.headerRows);
  EXPECT_NE(text.find(" * Name" + std::string(46 - 7, ' ') + "\t= " + row.name + "\n"), std::string::npos);
  // The last row, then the end of the table.
  const char* last = row.headerRows == 63 ? "  {0x3E," : "  {0x36,";
  const std::size_t lastRow = text.rfind("\n  {0x");
  EXPECT_EQ(text.compare(lastRow + 1, 8, last), 0);
  EXPECT_NE(text.find("},\n}; \n\n#endif\n", lastRow), std::string::npos);
  // OOK-only models name their modulation and never write a deviation.
  if (!p.rules.modulationChoice) {
    EXPECT_NE(text.find(" * Modulation" + std::string(46 - 13, ' ') + "\t= OOK\n"), std::string::npos);
    EXPECT_EQ(text.find("Deviation"), std::string::npos);
  }
  EXPECT_EQ(text.find(" * GPIO0") != std::string::npos, p.rules.gpioPins);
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
    const auto result = header::ImportConfigHeader(record, header::Utf8ToCp936(text), p, ours.store(), settings);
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
  const header::S_CustomBurnResult parsed = header::ParseCustomBurn(header::Utf8ToCp936(text), p);
  ASSERT_EQ(parsed.status, header::CustomBurnStatus::Ready);
  EXPECT_EQ(static_cast<std::size_t>(parsed.rowsRead), GetParam().headerRows);
  EXPECT_EQ(parsed.image, context.store().regs);  // the rows left out hold the defaults here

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

TEST(ModelTableCoverage, EveryBuiltModelHasARow) {
  for (const core::ModelProfile* p : AllProfiles()) {
    EXPECT_TRUE(std::any_of(std::begin(kRows), std::end(kRows), [&](const ModelRow& r) { return r.name == p->name; }))
        << p->name;
  }
}

}  // namespace
}  // namespace kv::models
