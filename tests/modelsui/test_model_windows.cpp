// Each model's main dialog, pages and Direct panel through the test driver:
// the controls the model has, its start values, its key page, its Direct
// panel, its page messages and its receive-failure box on a silent board.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "models/Looks.h"
#include "models/ModelExpected.h"
#include "models/Profiles.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/ui/ModelMainDialog.h"
#include "modeltool/ui/connect/ConnectionController.h"
#include "modeltool/logic/direct/DirectIds.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "modeltool/ui/pages/CDIALOGTAB.h"
#include "modeltool/logic/pages/PageIds.h"
#include "platform/GroupBoxControl.h"
#include "platform/TabControl.h"
#include "platform/TestDriver.h"
#include "tests/board/BoardTestKit.h"
#include "tools/boardsim/BoardSim.h"
#include "tests/support/MainDialogPicture.h"
#include "tests/support/SleepTime.h"

// Places read in pixels in the failure messages.
inline void PrintTo(const QPoint& p, std::ostream* out) { *out << p.x() << "," << p.y(); }
// Googletest finds these PrintTo overloads by argument-dependent lookup, because QPoint, QSize and
// QRect sit in the global namespace as these functions do. A failed comparison on sizes then
// prints as text, for example "479x190", instead of the fallback byte dump.
inline void PrintTo(const QSize& s, std::ostream* out) { *out << s.width() << "x" << s.height(); }
// A rectangle prints as its top-left corner and then its size. For example, QRect(8, 245, 479,
// 190) prints as "8,245 479x190".
inline void PrintTo(const QRect& r, std::ostream* out) {
  *out << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

namespace kv::ui::test {
namespace {

using namespace std::chrono_literals;
using Strings = std::vector<std::string>;
namespace pid = logic::pages::id;
namespace did = logic::direct::id;

// The fixture takes a model name as its parameter and builds a fresh simulated board, model
// context, serial link and main dialog for each test. Members are initialized in declaration
// order, so profile comes before the context that binds to it, and the sim is built from Board()
// before anything else uses the port.
class ModelWindows : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    platform::TestDriver::EnsureApplication();
    // A fatal failure here ends SetUp early. Googletest then skips the test body but still calls
    // TearDown, where resetting an empty dialog pointer does nothing.
    ASSERT_TRUE(sim.Start());
    ::setenv("KV_EXTRA_PORTS", sim.PortPath().c_str(), 1);
    // The dialog keeps references to context, look and link. These are all declared before dlg, so
    // they outlive it. TearDown also destroys the dialog before anything else.
    dlg = std::make_unique<ModelMainDialog>(context, look, link);
    dlg->Create();
    dlg->show();
    // Every delay of the connection's operation timings is set to zero after Create, so operations
    // run in the tests without waiting.
    dlg->connection().timings() = OperationTimings{{0ms, 0ms}, 0ms};
    // Queued events run here, so the shown dialog has its geometry and state before a test reads
    // them.
    platform::TestDriver::Pump();
  }
  // The dialog is destroyed before KV_EXTRA_PORTS is unset, and before the sim and link members
  // are destroyed.
  void TearDown() override {
    dlg.reset();
    ::unsetenv("KV_EXTRA_PORTS");
  }

  // Board can be static because GetParam is a static member of googletest's parameter interface.
  // Its result sets the simulated board's chip code to the one the model's profile gives.
  static boardsim::SimOptions Board() {
    boardsim::SimOptions options;
    options.board.chipCode = models::FindProfile(GetParam())->chipCode;
    return options;
  }
  // The box texts are kept in the order the driver recorded them. Only boxes since the last
  // ClearBoxes are included.
  Strings BoxTexts() const {
    Strings texts;
    for (const auto& box : driver.Boxes()) texts.push_back(box.text);
    return texts;
  }
  // The tab is selected through the driver, as a click would select it, before the page is
  // returned. The check is EXPECT, not ASSERT, so the page is returned even when the selection
  // reports failure.
  pages::PageWindow& Page(int tab) {
    EXPECT_TRUE(driver.SelectTab(*dlg->packetPages(), pid::kTab, tab));
    return *dlg->packetPages()->pages[static_cast<std::size_t>(tab)];
  }
  // The field is focused, retyped and then left, in that order, as a user edits it. Any page
  // message raised by these steps has been recorded by the time this returns. An ASSERT failure
  // here returns only from this helper, not from the test.
  void Enter(int tab, int field, const std::string& text) {
    pages::PageWindow& page = Page(tab);
    ASSERT_TRUE(driver.Focus(page, field));
    ASSERT_TRUE(driver.Retype(page, field, text));
    ASSERT_TRUE(driver.Leave(page, field));
  }

  // The profile is looked up by the test's model name. The parameter names come from AllProfiles,
  // so the lookup finds an entry.
  const core::ModelProfile& profile = *models::FindProfile(GetParam());
  const ModelLook& look = *models::FindLook(GetParam());
  boardsim::BoardSim sim{Board()};
  core::ModelContext context{profile};
  // The link uses the test kit's fast timings.
  serial::CSerialLink link{testkit::FastTimings()};
  platform::TestDriver driver;
  std::unique_ptr<ModelMainDialog> dlg;
};

// Each test's name ends with the model name, for example
// "EveryModel/ModelWindows.PictureOfTheMainDialog/KV999". Googletest accepts only letters, digits
// and underscores in such names.
std::string Name(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

TEST_P(ModelWindows, ControlsAndStartValuesFollowTheModel) {
  const core::CalcRules& rules = profile.rules;
  // The title is the profile name with one leading space, for example " KV999".
  EXPECT_EQ(dlg->windowTitle().toStdString(), " " + profile.name);
  // A control exists exactly when the profile's rule flag for it is set. This is checked both
  // ways, so an extra control fails as well as a missing one.
  EXPECT_EQ(dlg->Control(logic::id::kModulation) != nullptr, rules.modulationChoice);
  EXPECT_EQ(dlg->Control(logic::id::kDeviation) != nullptr, rules.deviationWord);
  // The two GPIO combos and the two power controls are all present or all absent, following
  // gpioPins. The id is streamed so a failure names the control.
  for (int gpio : {logic::id::kGpio0, logic::id::kGpio1, logic::id::kPower1, logic::id::kPower3}) {
    EXPECT_EQ(dlg->Control(gpio) != nullptr, rules.gpioPins) << gpio;
  }
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDataRate), profile.start.dataRate);
  // The fixed data-rate label text is expected only for models without a modulation choice.
  if (!rules.modulationChoice) {
    EXPECT_EQ(driver.Text(*dlg, logic::id::kDataRateLabel), "Data Rate (0.5-40Kbps)");
  }
  EXPECT_TRUE(driver.Visible(*dlg, logic::id::kPacket));
  // The register image of the dialog is the model's start image.
  dlg->RefreshRegisters();
  // A second context is built independently from the profile's default settings. Comparing whole
  // register stores shows that the dialog's start values produce the model's default image.
  core::ModelContext expected(profile);
  core::RefreshRegisters(expected, core::DefaultSettings(profile));
  EXPECT_EQ(context.store().regs, expected.store().regs);
}

// The main dialog as it opens (the documentation's picture, see
// scripts/update-pictures.sh).
TEST_P(ModelWindows, PictureOfTheMainDialog) {
  const std::string path = kv::test::MainDialogPicturePath(profile);
  // The picture is saved at the size fitted to the screen. Reading the file back must give the
  // same size as the shown dialog.
  ASSERT_TRUE(kv::test::SaveMainDialogPicture(profile, look, path, kv::test::DialogSize::FittedToScreen));
  EXPECT_EQ(QImage(QString::fromStdString(path)).size(), dlg->size());
}

TEST_P(ModelWindows, KeyPageOffersTheModelsModesAndKeys) {
  // Tab index 4 is the key page.
  pages::PageWindow& key = Page(4);
  // The count of key registers bounds how many key-code edits a mode may show.
  const std::size_t keys = profile.keys.keyRegisters.size();
  Strings modes;
  for (const auto& mode : profile.keys.modes) modes.push_back(mode.text);
  // The mode combo lists the profile's modes, with the same texts in the same order.
  EXPECT_EQ(driver.Items(key, pid::kButtonMode), modes);
  // The loop runs from the last mode down to the first: with three modes, m takes 2, then 1, then
  // 0. It therefore ends with mode 0 selected.
  for (std::size_t m = modes.size(); m-- > 0;) {
    // The data size is forced to index 2 before each mode is picked. The next check can then show
    // that picking the mode sets the mode's own data size. A mode whose data size is 2 cannot show
    // this.
    ASSERT_TRUE(driver.Select(key, pid::kDataSize, 2));
    ASSERT_TRUE(driver.Select(key, pid::kButtonMode, static_cast<int>(m)));
    EXPECT_EQ(driver.CurSel(key, pid::kDataSize), profile.keys.modes[m].dataSize);
    const bool typed = core::KeyCodesTyped(profile.keys.modes[m].rule);
    // All 15 edit slots are checked. A slot is visible only when the mode takes typed codes and
    // the slot is within the key register count. For example, with 4 key registers, S1–S4 are
    // shown and S5–S15 are hidden.
    for (std::size_t k = 0; k < 15; ++k) {
      EXPECT_EQ(driver.Visible(key, pid::kKeyCodeEdit[k]), typed && k < keys) << modes[m] << " S" << k + 1;
    }
    // The main dialog's summary text follows the selected mode.
    EXPECT_EQ(driver.Text(*dlg, logic::id::kSumButtonMode), modes[m]);
    // One picture is saved per mode, for example "key-KV999-0.png".
    ASSERT_TRUE(platform::TestDriver::SavePng(
        key, std::string(KV_TEST_OUTPUT_DIR) + "/key-" + profile.name + "-" + std::to_string(m) + ".png"));
  }
  // A key code is read as "%X" reads it, with no length limit: "0x0FF" is FF.
  for (std::size_t m = 0; m < modes.size(); ++m) {
    // The first mode that takes typed codes is picked, so that the first key edit is shown. If no
    // mode takes typed codes, the page stays on mode 0, as the loop above left it.
    if (core::KeyCodesTyped(profile.keys.modes[m].rule)) {
      ASSERT_TRUE(driver.Select(key, pid::kButtonMode, static_cast<int>(m)));
      break;
    }
  }
  ASSERT_TRUE(driver.Retype(key, pid::kKeyCodeEdit[0], "0x0FF"));
  // The edit keeps the text exactly as typed; only the register value is parsed.
  EXPECT_EQ(driver.Text(key, pid::kKeyCodeEdit[0]), "0x0FF");
  // Refreshing pushes the page values into the context store, where the test reads the first key
  // code at register 0x30.
  dlg->RefreshRegisters();
  EXPECT_EQ(context.store().regs[0x30], 0xFF);
}

TEST_P(ModelWindows, DirectPanelHasTheModelsListsAndSleepLabel) {
  // Clicking the Direct radio creates and shows the Direct panel. The panel pointer is null until
  // then.
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kDirect));
  direct::DirectPanelWindow* panel = dlg->directWindow();
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->isVisible());
  // The direct-mode control exists only in models with synchronousDirect.
  EXPECT_EQ(panel->Control(did::kDirectMode) != nullptr, profile.rules.synchronousDirect);
  // The id of the sleep label comes from the model's look, since it differs between models.
  const int sleep = look.pages.direct.sleepLabelId;
  // Item 7 of the time-to-sleep list is selected.
  ASSERT_TRUE(driver.Select(*panel, did::kTimeToSleep, 7));
  // 32 symbols at the model's start data rate.
  EXPECT_EQ(driver.Text(*panel, sleep), kv::test::SleepTimeLabel(profile.start.dataRate, 32));
  // A frame id of 0 means the model has no frame that starts hidden. When one exists, it starts
  // hidden and is as wide as the panel's picture.
  if (look.pages.direct.frameHiddenAtStart != 0) {
    EXPECT_FALSE(driver.Visible(*panel, look.pages.direct.frameHiddenAtStart));
    const QRect frame = panel->ControlRect(look.pages.direct.frameHiddenAtStart);
    EXPECT_EQ(panel->Panel().PictureRect().width, frame.width());
  }
  const std::string file = "direct-" + profile.name + ".png";
  // The panel picture is saved as "direct-<model name>.png".
  ASSERT_TRUE(platform::TestDriver::SavePng(*panel, std::string(KV_TEST_OUTPUT_DIR) + "/" + file));
}

TEST_P(ModelWindows, PageMessagesOfTheModel) {
  // The group number is entered first. Any box it raises is thrown away by the clear that follows.
  Enter(0, pid::kGroupNumber, "20");
  driver.ClearBoxes();
  // Kept in every model: a hopping number beyond 8 does not fit its register bits.
  Enter(0, pid::kHoppingNumber, "12");
  ASSERT_EQ(BoxTexts(), Strings{"Hopping Number should be less than 9!"});
  // After the message, the field holds the largest accepted value, 8, instead of the typed 12.
  EXPECT_EQ(driver.Text(Page(0), pid::kHoppingNumber), "8");
  driver.ClearBoxes();
  // 256 is entered as a group interval outside the accepted range.
  Enter(0, pid::kGroupInterval, "256");
  ASSERT_EQ(BoxTexts(), Strings{"Group Interval out of range!"});
  // Indexing Boxes()[0] relies on the ASSERT_EQ above, which has already stopped the test unless
  // exactly one box was shown. The icon depends on the look's rangeBoxIcon flag. The caption is
  // "Warning" in every model.
  EXPECT_EQ(driver.Boxes()[0].icon, look.pages.rangeBoxIcon ? platform::BoxIcon::Warning : platform::BoxIcon::None);
  EXPECT_EQ(driver.Boxes()[0].caption, "Warning");
}

TEST_P(ModelWindows, SilentBoardShowsTheModelsReceiveFailureOnce) {
  // The simulator's port is picked by its path, which SetUp also exported in KV_EXTRA_PORTS.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPort, sim.PortPath()));
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kConnect));
  // The Connect button reads "Disconnect" once the connection is up. Only then is the board made
  // silent.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return dlg->Text(logic::id::kConnect) == "Disconnect"; }));
  driver.ClearBoxes();
  // The simulated board is set to stay silent for item 0x0003, for three occurrences. Only one box
  // is expected for the whole Set operation.
  boardsim::BoardFault silence;
  silence.kind = boardsim::BoardFault::Kind::kSilence;
  silence.itemId = 0x0003;
  silence.times = 3;
  sim.AddFault(silence);
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kSet));
  // The boxes are read only after the operation has finished, so every box it raises has been
  // counted.
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return !dlg->connection().operationRunning(); }));
  const core::ReceiveFailureBox& box = profile.link.receiveFailure;
  ASSERT_EQ(BoxTexts(), Strings{box.text});
  // A caption is checked only when the profile gives one. An empty caption leaves the shown
  // caption unchecked.
  if (!box.caption.empty()) {
    EXPECT_EQ(driver.Boxes()[0].caption, box.caption);
  }
  EXPECT_EQ(driver.Boxes()[0].icon, box.warningIcon ? platform::BoxIcon::Warning : platform::BoxIcon::None);
  EXPECT_EQ(driver.Boxes()[0].systemModal, box.systemModal);
}

// Every built model with packet pages (the Direct-only tools: tests/connect).
std::vector<std::string> PacketModels() {
  // The names follow the order of AllProfiles. Only models with packetMode are kept.
  std::vector<std::string> names;
  for (const core::ModelProfile* p : models::AllProfiles()) {
    if (p->rules.packetMode) names.push_back(p->name);
  }
  return names;
}

// One copy of every ModelWindows test runs per packet model, named by the model.
INSTANTIATE_TEST_SUITE_P(EveryModel, ModelWindows, ::testing::ValuesIn(PacketModels()), Name);

// Every model's main dialog has the frames of its template, each a group
// box whose caption sits on its own frame: the COM group frames the port
// and Connect also where no lower-area frame surrounds it (the Direct-only
// models have none).
class ModelFrames : public ModelWindows {};

TEST_P(ModelFrames, GroupsOfTheTemplateEachFramed) {
  using enum models::FrameState;
  // Every model needs an expected-values entry. A model without one fails here instead of being
  // skipped.
  const models::ModelExpected* expected = models::FindExpected(GetParam());
  ASSERT_NE(expected, nullptr);
  const models::ModelExpected::Frames& f = expected->frames;
  // A group is Absent when the control does not exist, Hidden when it exists but is not shown, and
  // Shown otherwise. The LBD and LED groups share one expectation.
  auto has = [&](int group) {
    if (dlg->Control(group) == nullptr) return Absent;
    return dlg->IsShown(group) ? Shown : Hidden;
  };
  EXPECT_EQ(has(logic::id::kLbdGroup), f.lbdAndLed);
  EXPECT_EQ(has(logic::id::kLedGroup), f.lbdAndLed);
  EXPECT_EQ(has(logic::id::kGpioGroup), f.gpio);
  EXPECT_EQ(has(logic::id::kLowerGroup), f.lower);

  struct Group {
    int id;
    const char* caption;
    std::vector<int> inside;
  };
  // The operation group has an empty caption, so its caption checks are skipped below.
  const Group groups[] = {
      {logic::id::kBasicGroup, "Basic Settings", {logic::id::kFrequency, logic::id::kXtal, logic::id::kDataRate, logic::id::kTxPower}},
      {logic::id::kComGroup, "COM Setting", {logic::id::kPort, logic::id::kConnect}},
      {logic::id::kOperationGroup, "", {logic::id::kSet, logic::id::kSendOnce}},
  };
  for (const Group& g : groups) {
    // The caption names the group in any failure raised in this pass. The operation group's trace
    // is empty.
    SCOPED_TRACE(g.caption);
    auto* box = dlg->ControlAs<platform::GroupBoxControl>(g.id);
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(dlg->IsShown(g.id));
    EXPECT_EQ(box->title().toStdString(), g.caption);
    // The frame rect is in the group box's own coordinates. Moving it by the box's top-left puts
    // it in dialog coordinates, like ControlRect. For example, a frame at (0,6) in a box at
    // (10,20) becomes (10,26).
    const QRect frame = box->FrameRect().translated(dlg->ControlRect(g.id).topLeft());
    for (int control : g.inside) {
      EXPECT_TRUE(frame.contains(dlg->ControlRect(control))) << control << " outside its frame";
    }
    // An empty caption is detected by its first character being the terminator.
    if (*g.caption != '\0') {
      // The caption interrupts the frame's top line, inside the frame's width.
      const QRect caption = box->CaptionRect();
      // CaptionRect and FrameRect are both in the box's coordinates, so they are compared
      // untranslated. The caption's vertical centre must lie within one pixel of the frame's top
      // line.
      EXPECT_LE(std::abs(caption.center().y() - box->FrameRect().top()), 1);
      EXPECT_GT(caption.left(), box->FrameRect().left());
      EXPECT_LT(caption.right(), box->FrameRect().right());
    }
  }
}

// The names follow the order of AllProfiles, including Direct-only models.
std::vector<std::string> AllModels() {
  std::vector<std::string> names;
  for (const core::ModelProfile* p : models::AllProfiles()) names.push_back(p->name);
  return names;
}

// Frames are checked for every model, including Direct-only ones.
INSTANTIATE_TEST_SUITE_P(EveryModel, ModelFrames, ::testing::ValuesIn(AllModels()), Name);

// Every model's main dialog lays its settings out in the rows and columns
// of its template, and no two of its controls (nor the tab host or the
// Direct panel) cover each other in any working mode or with every power
// level shown.
class MainDialogLayout : public ModelWindows {
 protected:
  // One part that is shown, given by its id and its rect in dialog coordinates.
  struct Shown {
    int id;  // 0: the tab host, -1: the Direct panel
    QRect rect;
  };
  // The parts taken are template controls with positive ids, excluding group boxes and frames,
  // that are currently shown, plus the tab host and the Direct panel when they are visible.
  // Leaving out ids of zero or below also keeps them from clashing with the 0 and −1 markers.
  std::vector<Shown> ShownParts() const {
    using K = platform::ControlKind;
    std::vector<Shown> shown;
    for (const platform::ControlTemplate& c : dlg->Template().controls) {
      // Group boxes and frames surround other controls by design.
      if (c.id <= 0 || c.kind == K::GroupBox || c.kind == K::Frame || !dlg->IsShown(c.id)) continue;
      shown.push_back({c.id, dlg->ControlRect(c.id)});
    }
    if (dlg->packetPages() != nullptr && dlg->packetPages()->isVisible()) {
      shown.push_back({0, dlg->packetPages()->geometry()});
    }
    if (dlg->directWindow() != nullptr && dlg->directWindow()->isVisible()) {
      shown.push_back({-1, dlg->directWindow()->geometry()});
    }
    return shown;
  }
  // Each pair is tested once. QRect::intersects needs a shared area, so rects that only touch do
  // not count: QRect(0,0,10,10) ends at x=9, and a rect starting at x=10 passes. A failure names
  // both ids.
  void ExpectNoOverlap(const std::string& state) const {
    SCOPED_TRACE(state);
    const std::vector<Shown> shown = ShownParts();
    for (std::size_t a = 0; a < shown.size(); ++a) {
      for (std::size_t b = a + 1; b < shown.size(); ++b) {
        EXPECT_FALSE(shown[a].rect.intersects(shown[b].rect)) << shown[a].id << " and " << shown[b].id;
      }
    }
  }
};

TEST_P(MainDialogLayout, SettingsStandInTheirRowsLabelsAboveTheirControls) {
  // A unit of 0 means the setting has no unit control.
  struct Field {
    int control, label, unit;
  };
  const Field fields[] = {
      {logic::id::kFrequency, logic::id::kFrequencyLabel, logic::id::kFrequencyUnit},
      {logic::id::kXtal, logic::id::kXtalLabel, logic::id::kXtalUnit},
      {logic::id::kModulation, logic::id::kModulationLabel, 0},
      {logic::id::kDataRate, logic::id::kDataRateLabel, logic::id::kDataRateUnit},
      {logic::id::kDeviation, logic::id::kDeviationLabel, logic::id::kDeviationUnit},
      {logic::id::kPaRamp, logic::id::kPaRampLabel, 0},
      {logic::id::kPaCompensation, logic::id::kPaCompensationLabel, 0},
      {logic::id::kNetwork, logic::id::kNetworkLabel, logic::id::kNetworkUnit},
      {logic::id::kTxPower, logic::id::kTxPowerLabel, logic::id::kTxPowerUnit},
      {logic::id::kChannelStep, logic::id::kChannelStepLabel, logic::id::kChannelStepUnit},
  };
  const models::ModelExpected* expected = models::FindExpected(GetParam());
  ASSERT_NE(expected, nullptr);
  ASSERT_FALSE(expected->basicSettings.empty());
  auto* group = dlg->ControlAs<platform::GroupBoxControl>(logic::id::kBasicGroup);
  ASSERT_NE(group, nullptr);
  // The frame is moved into dialog coordinates, as in the frames test.
  const QRect frame = group->FrameRect().translated(dlg->ControlRect(logic::id::kBasicGroup).topLeft());
  std::vector<int> placed;
  for (const models::ControlPlace& place : expected->basicSettings) {
    SCOPED_TRACE(place.control);
    // Each expected place must name a control that is in the table above. A name missing from the
    // table stops the test.
    const Field* field = std::find_if(std::begin(fields), std::end(fields),
                                      [&](const Field& f) { return f.control == place.control; });
    ASSERT_NE(field, std::end(fields));
    ASSERT_TRUE(dlg->IsShown(place.control));
    const QRect control = dlg->ControlRect(place.control);
    // The place is given in dialog units. A size of 0 makes DluRect yield only a position, so only
    // the top-left corner is compared.
    EXPECT_EQ(control.topLeft(), dlg->DluRect(place.x, place.y, 0, 0).topLeft());
    const QRect label = dlg->ControlRect(field->label);
    EXPECT_EQ(label.left(), control.left());
    // The label ends above the control, but less than one control height above it. For a control
    // with its top at 100 and a height of 20, the label's bottom must lie between 81 and 99.
    EXPECT_LT(label.bottom(), control.top());
    EXPECT_GT(label.bottom(), control.top() - control.height());
    EXPECT_TRUE(frame.contains(control));
    EXPECT_TRUE(frame.contains(label));
    if (field->unit != 0) {
      const QRect unit = dlg->ControlRect(field->unit);
      // The unit stands to the right of the control and within the control's vertical span.
      EXPECT_GT(unit.left(), control.right());
      EXPECT_TRUE(frame.contains(unit));
      EXPECT_TRUE(unit.top() >= control.top() && unit.bottom() <= control.bottom());
    }
    placed.push_back(place.control);
  }
  // No other setting of the dialog stands in the group.
  for (const Field& f : fields) {
    // Controls the model lacks or hides are left out.
    if (dlg->Control(f.control) == nullptr || !dlg->IsShown(f.control)) continue;
    // Any shown setting that is not among the expected places must stay wholly outside the basic
    // settings frame.
    if (std::find(placed.begin(), placed.end(), f.control) == placed.end()) {
      EXPECT_FALSE(frame.intersects(dlg->ControlRect(f.control))) << f.control;
    }
  }
}

TEST_P(MainDialogLayout, NoTwoControlsOverlap) {
  ExpectNoOverlap("at start");
  // Three working modes are tried, 0 to 2. A model with fewer modes fails the select ASSERT.
  for (int mode = 0; mode < 3; ++mode) {
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kWorkingMode, mode));
    ExpectNoOverlap("working mode " + std::to_string(mode));
  }
  // Setting both GPIO combos to item 2 must bring up the third power control, so that every power
  // level is shown at once for the overlap check.
  if (dlg->Control(logic::id::kGpio0) != nullptr && dlg->IsShown(logic::id::kGpio0)) {
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio0, 2));
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio1, 2));
    ASSERT_TRUE(dlg->IsShown(logic::id::kPower3));
    ExpectNoOverlap("every power level");
  }
  // Clicking Direct is tried only where the radio is shown, and adds the Direct panel to the shown
  // parts.
  if (dlg->IsShown(logic::id::kDirect)) {
    ASSERT_TRUE(driver.Click(*dlg, logic::id::kDirect));
    ExpectNoOverlap("Direct");
  }
}

// The places the model's expected values give, in a window's dialog units.
void ExpectPlaces(const platform::Dialog& window, const std::vector<models::ControlPlace>& places) {
  // A cx of 0 means only the position is checked. An ASSERT failure returns from this helper only,
  // leaving the remaining places unchecked.
  for (const models::ControlPlace& place : places) {
    SCOPED_TRACE("control " + std::to_string(place.control));
    ASSERT_NE(window.Control(place.control), nullptr);
    const QRect at = window.ControlRect(place.control);
    const QRect expected = window.DluRect(place.x, place.y, place.cx, place.cy);
    EXPECT_EQ(at.topLeft(), expected.topLeft());
    if (place.cx != 0) {
      EXPECT_EQ(at.size(), expected.size());
    }
  }
}

// Every shown control of a window lies whole in its client area, and the
// window whole within `area` (its parent's coordinates).
void ExpectShownWhole(const platform::Dialog& window, const QRect& area, const std::string& what) {
  SCOPED_TRACE(what);
  // Both rects are in the parent's coordinates, so they are compared directly.
  EXPECT_TRUE(area.contains(window.geometry())) << ::testing::PrintToString(window.geometry()) << " outside "
                                               << ::testing::PrintToString(area);
  // The controls' geometries are relative to the client widget, so they are compared with its own
  // rect, which starts at 0,0.
  const QRect client = window.Client()->rect();
  // Only direct children are checked. Widgets nested deeper are not measured here.
  for (const QWidget* control : window.Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    // isVisibleTo asks whether the control would show once the window shows. Controls of a window
    // that is itself hidden are still checked.
    if (!control->isVisibleTo(&window)) continue;
    EXPECT_TRUE(client.contains(control->geometry()))
        << control->metaObject()->className() << " \"" << control->property("text").toString().toStdString()
        << "\" at " << ::testing::PrintToString(control->geometry()) << " outside "
        << ::testing::PrintToString(client);
  }
}

// The pixel rect's fields map one to one onto the QRect constructor.
QRect ToQRect(const logic::pages::PixelRect& r) { return QRect(r.x, r.y, r.width, r.height); }

TEST_P(MainDialogLayout, ColumnRadiosAndPanelPlacesStandWhereTheModelHasThem) {
  const models::ModelExpected* expected = models::FindExpected(GetParam());
  ASSERT_NE(expected, nullptr);
  // Every model needs main-dialog places.
  ASSERT_FALSE(expected->mainPlaces.empty());
  ExpectPlaces(*dlg, expected->mainPlaces);

  // The operation group right under the COM group, as wide, with the working
  // mode, the CRC and every operation button in it.
  auto* com = dlg->ControlAs<platform::GroupBoxControl>(logic::id::kComGroup);
  auto* operation = dlg->ControlAs<platform::GroupBoxControl>(logic::id::kOperationGroup);
  ASSERT_NE(com, nullptr);
  ASSERT_NE(operation, nullptr);
  const QRect comRect = dlg->ControlRect(logic::id::kComGroup);
  const QRect operationRect = dlg->ControlRect(logic::id::kOperationGroup);
  // The operation group shares the COM group's left edge and width. Its top lies within one
  // vertical dialog unit, in pixels, of the COM group's bottom.
  EXPECT_EQ(operationRect.left(), comRect.left());
  EXPECT_EQ(operationRect.width(), comRect.width());
  EXPECT_LE(std::abs(operationRect.top() - comRect.bottom()), dlg->DluY(1));
  // The operation frame is moved into dialog coordinates before the containment checks.
  const QRect frame = operation->FrameRect().translated(operationRect.topLeft());
  for (int control : {logic::id::kWorkingMode, logic::id::kCrc, logic::id::kSet, logic::id::kRead, logic::id::kDownload,
                      logic::id::kBurnOtp, logic::id::kReadOtp, logic::id::kSendOnce}) {
    EXPECT_TRUE(frame.contains(dlg->ControlRect(control))) << control << " outside the operation group";
  }
}

// The tab host over its place with its tab control filling it; every page,
// every shown control of a page and every picture of the key page within it;
// the key page's frames where the model has them.
TEST_P(MainDialogLayout, TabHostFillsItsPlaceAndShowsEveryPageWhole) {
  pages::CDIALOGTAB* host = dlg->packetPages();
  // Direct-only models have no tab host, so the test is skipped. GTEST_SKIP also returns from the
  // test.
  if (host == nullptr) GTEST_SKIP() << "no packet pages";
  const models::ModelExpected* expected = models::FindExpected(GetParam());
  ASSERT_NE(expected, nullptr);
  // Page(4) selects the key page before its places are checked.
  ExpectPlaces(Page(4), expected->keyPlaces);
  // The host stands exactly over the placeholder control's rect.
  EXPECT_EQ(host->geometry(), dlg->ControlRect(logic::id::kTabHostPlace));
  platform::TabControl* tab = host->Tab();
  EXPECT_EQ(tab->geometry(), host->Client()->rect());
  // Each page is selected in turn. It must lie within the tab control's own rect, which starts at
  // 0,0.
  for (int i = 0; i < pages::kPageCount; ++i) {
    ExpectShownWhole(Page(i), tab->rect(), "page " + std::to_string(i));
  }
  pages::PageWindow& key = Page(4);
  // Every mode is selected, since each mode can paint different pictures. Every picture must fit
  // within the key page's rect.
  for (int mode = 0; mode < static_cast<int>(profile.keys.modes.size()); ++mode) {
    ASSERT_TRUE(driver.Select(key, pid::kButtonMode, mode));
    for (const logic::pages::PlacedPicture& placed : host->keyPage->PicturesToPaint()) {
      EXPECT_TRUE(key.rect().contains(ToQRect(placed.rect)))
          << "key picture of mode " << mode << " at " << ::testing::PrintToString(ToQRect(placed.rect)) << " outside "
          << ::testing::PrintToString(key.rect());
    }
  }
}

// The Direct panel over its place, its controls where the model has them,
// each shown control and the picture within it, no two controls overlapping.
TEST_P(MainDialogLayout, DirectPanelFillsItsPlaceWithItsControlsAtTheirPlaces) {
  const models::ModelExpected* expected = models::FindExpected(GetParam());
  ASSERT_NE(expected, nullptr);
  // Where the Direct radio is hidden, the panel must already be visible, as the asserts that
  // follow require.
  if (dlg->IsShown(logic::id::kDirect)) {
    ASSERT_TRUE(driver.Click(*dlg, logic::id::kDirect));
  }
  direct::DirectPanelWindow* panel = dlg->directWindow();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->isVisible());
  // The panel stands exactly over the kDirectPlace placeholder.
  EXPECT_EQ(panel->geometry(), dlg->ControlRect(logic::id::kDirectPlace));
  ExpectPlaces(*panel, expected->directPlaces);
  // The area is the whole dialog template converted from dialog units to pixels, starting at the
  // origin.
  ExpectShownWhole(*panel, dlg->DluRect(0, 0, dlg->Template().cx, dlg->Template().cy), "Direct panel");
  EXPECT_TRUE(panel->rect().contains(ToQRect(panel->Panel().PictureRect())));
  std::vector<const QWidget*> shown;
  // Only direct children visible within the panel are compared. Each pair is compared once, and a
  // failure names both controls by their text property.
  for (const QWidget* control : panel->Client()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control->isVisibleTo(panel)) shown.push_back(control);
  }
  for (std::size_t a = 0; a < shown.size(); ++a) {
    for (std::size_t b = a + 1; b < shown.size(); ++b) {
      EXPECT_FALSE(shown[a]->geometry().intersects(shown[b]->geometry()))
          << shown[a]->property("text").toString().toStdString() << " and "
          << shown[b]->property("text").toString().toStdString();
    }
  }
}

// Layout is checked for every model, including Direct-only ones.
INSTANTIATE_TEST_SUITE_P(EveryModel, MainDialogLayout, ::testing::ValuesIn(AllModels()), Name);

// The Direct/Packet pair is one Tab stop, on the checked radio, in every
// round and either way, also once Shift+Tab has put the keyboard on it; the
// arrow keys move to the other radio and check it, as a click does.
class RadioPair : public ModelWindows {
 protected:
  // One round of Tab (or Shift+Tab) from the control with the keyboard back
  // to it; every control it stopped on, the first included.
  static std::vector<QWidget*> Round(bool back) {
    // The round starts at the current focus widget. Qt delivers Shift+Tab as Key_Backtab with the
    // Shift modifier. At most 400 presses are sent, so a focus cycle that never returns to the
    // start still ends.
    QWidget* start = QApplication::focusWidget();
    std::vector<QWidget*> stops{start};
    for (int step = 0; step < 400; ++step) {
      QKeyEvent press(QEvent::KeyPress, back ? Qt::Key_Backtab : Qt::Key_Tab,
                      back ? Qt::ShiftModifier : Qt::NoModifier);
      QApplication::sendEvent(QApplication::focusWidget(), &press);
      QWidget* now = QApplication::focusWidget();
      // The round stops before recording the start a second time. The start therefore appears
      // once, as the first entry, unless focus is lost.
      if (now == start || now == nullptr) break;
      stops.push_back(now);
    }
    return stops;
  }
  // Both rounds stop once on the checked radio and never on the other (a
  // Direct-only model shows neither: no stop).
  void ExpectOneStop(const std::string& state) {
    SCOPED_TRACE(state);
    QWidget* direct = dlg->Control(logic::id::kDirect);
    QWidget* packet = dlg->Control(logic::id::kPacket);
    // When Direct is not checked, Packet is taken as the checked radio.
    QWidget* checked = dlg->IsChecked(logic::id::kDirect) ? direct : packet;
    QWidget* other = checked == direct ? packet : direct;
    // A hidden checked radio, as in a Direct-only model, must take no stop at all.
    const int expected = checked->isVisible() ? 1 : 0;
    for (const bool back : {false, true}) {
      const std::vector<QWidget*> stops = Round(back);
      EXPECT_EQ(std::count(stops.begin(), stops.end(), checked), expected) << (back ? "Shift+Tab" : "Tab");
      EXPECT_EQ(std::count(stops.begin(), stops.end(), other), 0) << (back ? "Shift+Tab" : "Tab");
    }
  }
};

TEST_P(RadioPair, OneTabStopOnTheCheckedRadio) {
  // QApplication::focusWidget reports focus only for the active window, so the dialog is activated
  // and awaited first.
  dlg->activateWindow();
  ASSERT_TRUE(platform::TestDriver::WaitFor([&] { return dlg->isActiveWindow(); }));
  QWidget* connect = dlg->Control(logic::id::kConnect);
  // The rounds start from the Connect button.
  connect->setFocus(Qt::TabFocusReason);
  ExpectOneStop("at start");
  // Neither radio is shown in a Direct-only model, so the one round check above is all that
  // applies.
  if (!dlg->IsShown(logic::id::kDirect) && !dlg->IsShown(logic::id::kPacket)) return;  // Direct only

  const int checkedId = dlg->IsChecked(logic::id::kDirect) ? logic::id::kDirect : logic::id::kPacket;
  const int otherId = checkedId == logic::id::kDirect ? logic::id::kPacket : logic::id::kDirect;
  QWidget* checked = dlg->Control(checkedId);
  // Shift+Tab is pressed until the checked radio holds the keyboard, at most 400 times. This
  // checks the pair once the keyboard came backwards.
  for (int step = 0; step < 400 && QApplication::focusWidget() != checked; ++step) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Backtab, Qt::ShiftModifier);
    QApplication::sendEvent(QApplication::focusWidget(), &press);
  }
  ASSERT_EQ(QApplication::focusWidget(), checked);
  ExpectOneStop("from the radio Shift+Tab reached");
  ASSERT_TRUE(dlg->IsShown(otherId));

  // Each arrow press flips the checked radio, so the four keys make four flips. Starting from
  // Packet, the sequence is Up to Direct, Down to Packet, Left to Direct and Right to Packet,
  // which ends on the radio first checked.
  for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Left, Qt::Key_Right}) {
    const int from = dlg->IsChecked(logic::id::kDirect) ? logic::id::kDirect : logic::id::kPacket;
    const int to = from == logic::id::kDirect ? logic::id::kPacket : logic::id::kDirect;
    ASSERT_EQ(QApplication::focusWidget(), dlg->Control(from));
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    // The key goes straight to the radio that has focus. Pump then lets any queued reactions run
    // before focus and check state are read.
    QApplication::sendEvent(dlg->Control(from), &press);
    platform::TestDriver::Pump();
    EXPECT_EQ(QApplication::focusWidget(), dlg->Control(to)) << key;
    EXPECT_TRUE(dlg->IsChecked(to)) << key;
    EXPECT_FALSE(dlg->IsChecked(from)) << key;
    // Checked as by a click: the mode follows.
    EXPECT_EQ(dlg->directWindow() != nullptr && dlg->directWindow()->isVisible(), to == logic::id::kDirect) << key;
  }
  // Focus goes back to Connect, so the last rounds start where the first ones did.
  connect->setFocus(Qt::TabFocusReason);
  ExpectOneStop("after the arrows");
}

// The radio pair is checked for every model. Direct-only models return after the first round
// check.
INSTANTIATE_TEST_SUITE_P(EveryModel, RadioPair, ::testing::ValuesIn(AllModels()), Name);

}  // namespace
}  // namespace kv::ui::test
