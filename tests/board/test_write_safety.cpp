// What reaches the chip, and when the user hears "Success!": the register
// writes send exactly the values they took, a value without a number stops
// them before their first frame, and no success is announced before the board
// has accepted every frame of the operation.
#include <gtest/gtest.h>

#include <functional>
#include <thread>

#include "BoardTestKit.h"
#include "modeltool/core/Crc16.h"
#include "modeltool/protocol/FrameBuilders.h"
#include "modeltool/protocol/Operations.h"

namespace kv::testkit {
namespace {

using boardsim::BoardFault;
using protocol::DownloadVariant;
using Strings = std::vector<std::string>;

std::array<std::uint8_t, 63> SampleImage() {
  std::array<std::uint8_t, 63> image{};
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = static_cast<std::uint8_t>(0x31 + i * 3);
  return image;
}

std::string CrcItem(const std::array<std::uint8_t, 63>& image) {
  char text[32];
  std::snprintf(text, sizeof text, "02 0005=%04X", core::Crc16Registers(image));
  return text;
}

std::array<std::string, 63> Texts(const std::array<std::uint8_t, 63>& image) {
  std::array<std::string, 63> texts;
  for (std::size_t i = 0; i < 63; ++i) {
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", image[i]);
    texts[i] = text;
  }
  return texts;
}

// A view whose engineer edits register 0x07 while the operation runs: every
// look at the values after the first one sees the edit.
class EditedMidwayView : public TableView {
 public:
  using TableView::TableView;
  std::array<std::string, 63> Values() override {
    std::array<std::string, 63> seen = values;
    if (looks_++ > 0) seen[0x07] = edit;
    return seen;
  }
  std::string edit = "5A";

 private:
  int looks_ = 0;
};

class WriteSafetyTest : public BoardTest {
 protected:
  std::array<std::uint8_t, 63> image = SampleImage();
  TableView view{image};

  struct Operation {
    const char* name;
    std::function<void(protocol::OperationContext&, protocol::RegisterView&)> run;
  };
  // Every operation that writes the register values of its view.
  std::vector<Operation> ViewWrites() {
    return {
        {"SET", [](auto& c, auto& v) { protocol::DoSet(c, v); }},
        {"BURN OTP", [](auto& c, auto& v) { protocol::DoBurnOtp(c, v); }},
        {"DOWNLOAD view", [](auto& c, auto& v) { protocol::DoDownload(c, v, DownloadVariant::kRegisterView); }},
        {"DOWNLOAD no change",
         [this](auto& c, auto& v) {
           store.idMode = core::IDMODE_NO_CHANGE;
           protocol::DoDownload(c, v, DownloadVariant::kWithIdMode);
         }},
        {"DOWNLOAD step",
         [this](auto& c, auto& v) {
           store.idMode = core::IDMODE_STEP;
           protocol::DoDownload(c, v, DownloadVariant::kWithIdMode);
         }},
        {"DOWNLOAD custom list",
         [this](auto& c, auto& v) {
           store.idMode = core::IDMODE_CUSTOM;
           store.idListPath = "/dev/null";  // never reached when refused
           protocol::DoDownload(c, v, DownloadVariant::kWithIdMode);
         }},
    };
  }
  void Reset() {
    sim.ClearLog();
    ui.boxes.clear();
  }
  void ExpectNothingSent(const std::string& what) {
    std::this_thread::sleep_for(20ms);
    EXPECT_TRUE(sim.Requests().empty()) << what;
  }
};

TEST_F(WriteSafetyTest, ValueThatIsNotOneByteStopsEveryWriteBeforeItsFirstFrame) {
  // Without a number, or more than a byte, or a byte with something after it.
  const std::string cells[] = {"", "0x", "0xzz", "0x  ", "zz", "0x100", "-1", "5Z", "0x1FF", "0x5A "};
  const boardsim::BoardModel before = sim.Model();
  for (const Operation& op : ViewWrites()) {
    for (const std::string& cell : cells) {
      const std::string what = std::string(op.name) + " with \"" + cell + "\"";
      Reset();
      TableView bad{image};
      bad.Cell(0x09, 1) = cell;
      bad.modeListBurn = true;  // would announce "Success!" after a clean burn
      op.run(ctx, bad);
      ExpectNothingSent(what);
      ASSERT_EQ(ui.Texts(), Strings{"reg09 has no valid value, nothing was sent! "}) << what;
      EXPECT_EQ(ui.boxes[0].caption, "Wrong");
      EXPECT_EQ(ui.boxes[0].icon, protocol::BoxIcon::kWarning);
      EXPECT_EQ(store.opOk.load(), 0) << what;
    }
  }
  EXPECT_EQ(sim.Model().chip, before.chip);
  EXPECT_FALSE(sim.Model().otpBurned);
  EXPECT_EQ(sim.Model().downloads, 0);
}

TEST_F(WriteSafetyTest, CustomBurnWithoutItsValuesSendsNothing) {
  // Nothing was ever parsed into the custom values, or one of them is not a
  // number: the download would write 0x00 there.
  store.customText = {};
  protocol::DoDownload(ctx, view, DownloadVariant::kCustomBurn);
  ExpectNothingSent("empty");
  EXPECT_EQ(ui.Texts(), Strings{"reg00 has no valid value, nothing was sent! "});

  store.customText = Texts(image);
  for (const char* text : {"0xG1", "zz", " 0x", "", "0x100"}) {
    Reset();
    store.customText[0x3E] = text;
    protocol::DoDownload(ctx, view, DownloadVariant::kCustomBurn);
    ExpectNothingSent(text);
    EXPECT_EQ(ui.Texts(), Strings{"reg3E has no valid value, nothing was sent! "}) << text;
  }

  Reset();
  store.customText[0x3E] = "0x7F";
  protocol::DoDownload(ctx, view, DownloadVariant::kCustomBurn);
  std::array<std::uint8_t, 63> sent = image;
  sent[0x3E] = 0x7F;
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=02", "02 regs", CrcItem(sent), "02 0004=04"}));
  EXPECT_EQ(ui.Texts(), Strings{"Download Success!"});
  EXPECT_EQ(sim.Model().offlineImage, sent);
}

TEST_F(WriteSafetyTest, ReadsFillEmptyCellsWithoutComplaint) {
  const std::uint8_t chip09 = sim.Model().chip[0x09];
  view.Cell(0x09, 1) = "";
  protocol::DoRead(ctx, view);
  EXPECT_TRUE(ui.boxes.empty());
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", chip09);
  EXPECT_EQ(view.Cell(0x09, 1), text);
}

TEST_F(WriteSafetyTest, CrcCoversExactlyTheBytesWrittenWhenTheViewIsEditedMidway) {
  for (const Operation& op : ViewWrites()) {
    if (std::string(op.name) == "DOWNLOAD custom list") continue;  // needs a list file
    for (const std::string edit : {"5A", "zz"}) {
      const std::string what = std::string(op.name) + " edit " + edit;
      Reset();
      EditedMidwayView edited{image};
      edited.edit = edit;
      op.run(ctx, edited);
      const auto requests = sim.Requests();
      const Strings seen = Seen();
      const auto regs = std::find(seen.begin(), seen.end(), "02 regs");
      ASSERT_NE(regs, seen.end()) << what;
      const auto frame = boardsim::ParseSimFrame(requests.at(static_cast<std::size_t>(regs - seen.begin())));
      for (std::size_t i = 0; i < 63; ++i) EXPECT_EQ(frame->items[i].data, Bytes{image[i]}) << what;
      ASSERT_NE(regs + 1, seen.end()) << what;
      // BURN OTP of a view in Burn would apply first; here the CRC follows.
      EXPECT_EQ(*(regs + 1), CrcItem(image)) << what;
      EXPECT_EQ(edited.crcText, protocol::CrcText(core::Crc16Registers(image))) << what;
      for (const std::string& text : ui.Texts()) EXPECT_NE(text, "Fail! ") << what;
    }
  }
}

TEST_F(WriteSafetyTest, SuccessOfABurnWaitsForTheBoardToAcceptTheCrc) {
  view.modeListBurn = true;
  AddFault(BoardFault::Kind::kStatus, kv::frames::ITEM_CRC, 1);
  protocol::DoBurnOtp(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=01", "02 regs", "02 0004=01", CrcItem(image)}));
  EXPECT_EQ(ui.Texts(), Strings{"Fail! "});

  // A SET from a view in Burn: apply, CRC refused, no success either.
  Reset();
  AddFault(BoardFault::Kind::kStatus, kv::frames::ITEM_CRC, 4);
  protocol::DoSet(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs", "02 0004=01", CrcItem(image)}));
  EXPECT_EQ(ui.Texts(), Strings{"Not connected to the burning chip! "});

  // The same SET on a clean board ends with one "Success!" after its last frame.
  Reset();
  protocol::DoSet(ctx, view);
  EXPECT_EQ(Seen(), (Strings{"02 0014=23 0003=03", "02 regs", "02 0004=01", CrcItem(image), "02 0004=01"}));
  ASSERT_EQ(ui.Texts(), Strings{"Success!"});
  EXPECT_EQ(ui.boxes[0].caption, "Note");
}

TEST_F(WriteSafetyTest, RejectedCrcEndsEveryDownloadWithoutDownloadSuccess) {
  for (const Operation& op : ViewWrites()) {
    const std::string name = op.name;
    if (name.rfind("DOWNLOAD", 0) != 0 || name == "DOWNLOAD custom list") continue;
    Reset();
    AddFault(BoardFault::Kind::kStatus, kv::frames::ITEM_CRC, 1);
    op.run(ctx, view);
    EXPECT_EQ(ui.Texts(), Strings{"Fail! "}) << name;
    EXPECT_EQ(Seen().back(), CrcItem(image)) << name;  // download done never sent
  }
  EXPECT_EQ(sim.Model().downloads, 0);
}

TEST_F(WriteSafetyTest, SuccessOfACustomBurnInBurnWaitsForTheCrcAndTheDownload) {
  store.customText = Texts(image);
  view.modeListBurn = true;
  const std::pair<std::uint16_t, std::string> refusals[] = {
      {kv::frames::ITEM_CRC, "Fail! "},
  };
  for (const auto& [item, text] : refusals) {
    Reset();
    AddFault(BoardFault::Kind::kStatus, item, 1);
    protocol::DoDownload(ctx, view, DownloadVariant::kCustomBurn);
    EXPECT_EQ(ui.Texts(), Strings{text});
  }
  Reset();
  protocol::DoDownload(ctx, view, DownloadVariant::kCustomBurn);
  EXPECT_EQ(ui.Texts(), (Strings{"Download Success!", "Success!"}));
}

}  // namespace
}  // namespace kv::testkit
