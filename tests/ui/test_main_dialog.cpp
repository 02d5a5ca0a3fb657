// The main dialog driven as a user would: start state, the settings handlers,
// the Packet/Direct switch, keys, the exit question and the catalogue command.
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QWindow>
#include <QScrollBar>
#include <map>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "modeltool/ui/COwerButton.h"
#include "modeltool/ui/direct/DirectPanelWindow.h"
#include "modeltool/logic/MainDialogIds.h"
#include "modeltool/logic/ModelMessages.h"
#include "shared/serial/PortList.h"
#include "platform/ModalLoop.h"
#include "tests/support/MainDialogPicture.h"

namespace kv::ui::test {
namespace {

using Strings = std::vector<std::string>;
using platform::TestDriver;

// The items of a GPIO list when that GPIO is not reserved as the clock pin. The clock-pin test
// expects them back after a release.
const Strings kGpioItems = {"NA", "Frequency", "PA"};

// Checks a freshly created KV431 dialog: the text of each edit and label, and the selection and
// items of each list. Controls are named by logic::id constants.
TEST_F(MainDialogTest, StartTextsSelectionsAndItems) {
  EXPECT_EQ(dlg->windowTitle().toStdString(), " KV431");
  struct EditCase { int id; const char* text; };
  for (const EditCase& c : {EditCase{logic::id::kFrequency, "433.92"}, {logic::id::kXtal, "26"},
                            {logic::id::kDataRate, "10.00"}, {logic::id::kDeviation, "20.00"},
                            {logic::id::kChannelStep, "0.2"}, {logic::id::kDataRateLabel, "Data Rate (0.5-300Kbps)"},
                            {logic::id::kSumPreambleLength, "16 byte"}, {logic::id::kSumPreambleValue, "0x55"},
                            {logic::id::kSumButtonMode, "Normal"}, {logic::id::kSumDataSize, "7 bit"},
                            {logic::id::kSumStopLength, "32 bit"}, {logic::id::kSumStopDisable, "Disable"},
                            {logic::id::kConnect, "Connect"}}) {
    // The control id is streamed with the failure so that a mismatch names its control.
    EXPECT_EQ(driver.Text(*dlg, c.id), c.text) << "control " << c.id;
  }
  // The hidden register view's timer may already have put the CRC behind it.
  EXPECT_EQ(driver.Text(*dlg, logic::id::kCrc).rfind("CRC:", 0), 0u);
  struct ListCase { int id; int sel; Strings items; };
  // Items are compared as whole strings, trailing spaces included. Each case gives the expected
  // start selection and the full item list.
  const std::vector<ListCase> lists = {
      {logic::id::kModulation, 0, {"GFSK", "FSK", "OOK"}},
      {logic::id::kPaRamp, 0, {"Enable ", "Disable "}},
      {logic::id::kPaCompensation, 0, {"Disable ", "Enable "}},
      {logic::id::kNetwork, 0, {"+13 ", "+18 "}},
      {logic::id::kTxPower, 0, {"+13 ", "+12 ", "+11 ", "+10 ", "+9 ", "+8 ", "+7 ", "+6 ", "+5 ",
                         "+4 ", "+3 ", "+2 ", "+1 ", "0 "}},
      {logic::id::kLbdVolt, 0, {"2.0 ", "2.1 ", "2.2 ", "2.3 ", "2.4 ", "2.5 ", "2.6 ", "2.7 ", "2.8 ",
                         "2.9 ", "3.0 ", "3.1"}},
      {logic::id::kLedEnable, 1, {"Disable", "Enable"}},
      {logic::id::kLedOutputLevel, 0, {"Low", "High"}},
      {logic::id::kLedFlicker, 0, {"80ms", "40ms", "20ms", "Keep On"}},
      {logic::id::kLedCurrent, 0, {"5 ", "10 ", "15 ", "20 "}},
      {logic::id::kGpio0, 0, kGpioItems},
      {logic::id::kGpio1, 0, kGpioItems},
      {logic::id::kPower1, 0, {"10", "7", "3"}},
      {logic::id::kPower2, 0, {"10", "7", "3"}},
      {logic::id::kPower3, 0, {"10", "7", "3"}},
      {logic::id::kWorkingMode, 0, {"Online ", "Burn ", "Offline "}},
  };
  for (const ListCase& c : lists) {
    EXPECT_EQ(driver.CurSel(*dlg, c.id), c.sel) << "list " << c.id;
    EXPECT_EQ(driver.Items(*dlg, c.id), c.items) << "list " << c.id;
  }
  // At start the Packet radio is checked and packetMode() reports 1. The switch test later expects
  // 0 after Direct is clicked.
  EXPECT_TRUE(driver.Checked(*dlg, logic::id::kPacket));
  EXPECT_FALSE(driver.Checked(*dlg, logic::id::kDirect));
  EXPECT_EQ(dlg->packetMode(), 1);
}

TEST_F(MainDialogTest, StartVisibilityAndEnabledState) {
  struct Case { int id; bool visible; bool enabled; };
  // Each case lists a control id with its expected visibility and enabled state at start.
  const std::vector<Case> cases = {
      // Both GPIOs "NA": no power-level row.
      {logic::id::kPower1, false, true}, {logic::id::kPower1Label, false, true}, {logic::id::kPower1Unit, false, true},
      {logic::id::kPower2, false, true}, {logic::id::kPower3Label, false, true}, {logic::id::kPower3Unit, false, true},
      // LED enabled: its settings are enabled.
      {logic::id::kLedOutputLevel, true, true}, {logic::id::kLedFlicker, true, true},
      {logic::id::kLedCurrent, true, true}, {logic::id::kLedCurrentUnit, true, true},
      {logic::id::kDeviation, true, true},
      // Online: SET and SEND ONCE shown, all operations disabled until a board answers.
      {logic::id::kSet, true, false}, {logic::id::kSendOnce, true, false}, {logic::id::kRead, false, false},
      {logic::id::kDownload, false, false}, {logic::id::kBurnOtp, false, false}, {logic::id::kReadOtp, false, false},
      {logic::id::kStripPreamble, true, true}, {logic::id::kSumIdLength, true, true},
      {logic::id::kTabHostPlace, false, true}, {logic::id::kDirectPlace, false, true},
      {logic::id::kPaintHiddenFrame, false, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(driver.Visible(*dlg, c.id), c.visible) << "control " << c.id;
    EXPECT_EQ(driver.Enabled(*dlg, c.id), c.enabled) << "control " << c.id;
  }
  // The menu must carry every one of these commands, whatever state the dialog starts in.
  for (int command : {logic::id::kMenuCatalogue, logic::id::kMenuClose, logic::id::kMenuExport, logic::id::kMenuImport,
                      logic::id::kMenuCustomBurn, logic::id::kMenuAbout}) {
    EXPECT_TRUE(dlg->HasMenuCommand(command)) << command;
  }
}

TEST_F(MainDialogTest, StripButtonsCarryTheirColours) {
  struct Case { int id; ColourRef normal; };
  // Each strip button has its own normal colour and white as its pressed colour. IsOwnerDraw
  // confirms the button paints those colours itself.
  for (const Case& c : {Case{logic::id::kStripPreamble, 0xFAED76}, {logic::id::kStripHeadSync, 0xC6F4FB},
                        {logic::id::kStripIdAddr, 0xC09AAB}, {logic::id::kStripKeyValue, 0x61BB9D},
                        {logic::id::kStripLbd, 0xDADCF2}, {logic::id::kStripStopBit, 0x79A5EC}}) {
    auto* button = dynamic_cast<COwerButton*>(driver.Find(*dlg, c.id));
    ASSERT_NE(button, nullptr) << c.id;
    EXPECT_EQ(button->normalColour(), c.normal) << c.id;
    EXPECT_EQ(button->pressedColour(), 0xFFFFFFu) << c.id;
    EXPECT_TRUE(button->IsOwnerDraw());
  }
}

TEST_F(MainDialogTest, PanelsSitOverTheirFrames) {
  ASSERT_NE(dlg->tabHost(), nullptr);
  ASSERT_NE(dlg->directPanel(), nullptr);
  // The tab host and the Direct panel take their geometry from invisible placeholder controls in
  // the template.
  EXPECT_EQ(dlg->tabHost()->geometry(), dlg->ControlRect(logic::id::kTabHostPlace));
  EXPECT_TRUE(dlg->tabHost()->isVisible());
  EXPECT_EQ(dlg->directPanel()->geometry(), dlg->ControlRect(logic::id::kDirectPlace));
  // The picture keeps to the panel's own size, whatever its place's.
  ASSERT_NE(dlg->directWindow(), nullptr);
  // The Direct window's picture size stays 912 by 323, independent of the placeholder's rectangle.
  EXPECT_EQ(QSize(dlg->directWindow()->Panel().w, dlg->directWindow()->Panel().h), QSize(912, 323));
  EXPECT_FALSE(dlg->directPanel()->isVisible());
}

TEST_F(MainDialogTest, StartSettingsGiveTheExpectedImage) {
  // RefreshRegisters recomputes hexText from the current settings. hexText is indexed by register
  // address, so the slice checks registers 0x12 to 0x1A.
  dlg->RefreshRegisters();
  const auto& hex = context.store().hexText;
  const Strings expected = {"0x5B", "0x1C", "0x2C", "0x44", "0x81", "0x1F", "0x26", "0x03",
                            "0x02"};
  EXPECT_EQ(Strings(hex.begin() + 0x12, hex.begin() + 0x1B), expected);
  EXPECT_EQ(hex[0x1C], "0x43");
  EXPECT_EQ(hex[0x1D], "0x01");
  // Packet mode with the Preamble page's set-up: length 16, enabled, each group.
  EXPECT_EQ(hex[0x04], "0x0F");
  EXPECT_FALSE(dlg->ReadSettings().directMode);
}

TEST_F(MainDialogTest, ScrollRangeFollowsTheWidthButNotTheDialogsOwn) {
  // On a screen that holds the dialog: the template's own width leaves the
  // hidden scroll bar as set up.
  dlg.reset();
  dlg = std::make_unique<ModelMainDialog>(context, models::Kv431Look(), link);
  // Not fitted to the screen, the client keeps the template width of 1026, which leaves the scroll
  // range at its set-up values of max 100 and page 10.
  dlg->SetFitToScreen(false);
  dlg->Create();
  dlg->show();
  TestDriver::Pump();
  EXPECT_EQ(dlg->ClientSize().width(), 1026);
  EXPECT_EQ(dlg->GetScrollInfo().max, 100);
  EXPECT_EQ(dlg->GetScrollInfo().page, 10);
  EXPECT_FALSE(dlg->ScrollBar()->isVisible());

  dlg->resize(1200, 600);
  TestDriver::Pump();
  const int width = dlg->ClientSize().width();
  // Once resized, max and page scale with the client width using integer division. For a client
  // width of 1200, max is 1200*90/684 = 157 and page is 1200*7/684 = 12.
  EXPECT_EQ(dlg->GetScrollInfo().max, width * 90 / 684);
  EXPECT_EQ(dlg->GetScrollInfo().page, width * 7 / 684);
  ASSERT_TRUE(dlg->ScrollBar()->isVisible());

  const int top = dlg->ControlRect(logic::id::kFrequency).top();
  dlg->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(dlg->GetScrollInfo().pos, 1);
  // One single step of the scroll bar moves every control up by 3 pixels.
  EXPECT_EQ(dlg->ControlRect(logic::id::kFrequency).top(), top - 3);
  dlg->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
  dlg->ScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);  // at the top: nothing
  // Scrolling up past the top clamps pos at 0, and the controls return to their first place.
  EXPECT_EQ(dlg->GetScrollInfo().pos, 0);
  EXPECT_EQ(dlg->ControlRect(logic::id::kFrequency).top(), top);
}

TEST_F(MainDialogTest, ModulationChoiceOverwritesRateAndDeviation) {
  // Choosing OOK narrows the rate range and sets the rate to 1.00. It also shows NA as the
  // deviation and disables that field.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kModulation, "OOK"));
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDataRateLabel), "Data Rate (0.5-40Kbps)");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDataRate), "1.00");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDeviation), "NA");
  EXPECT_FALSE(driver.Enabled(*dlg, logic::id::kDeviation));

  // The typed rate 33 does not survive a modulation change: GFSK writes its own defaults.
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kDataRate, "33"));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kModulation, "GFSK"));
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDataRateLabel), "Data Rate (0.5-300Kbps)");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDataRate), "10.00");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDeviation), "20.00");
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kDeviation));

  // Choosing the entry already selected resets the typed values too.
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kDataRate, "77"));
  ASSERT_TRUE(driver.Retype(*dlg, logic::id::kDeviation, "5"));
  // Selecting the entry that is already selected still counts as a choice and resets both fields.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kModulation, "GFSK"));
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDataRate), "10.00");
  EXPECT_EQ(driver.Text(*dlg, logic::id::kDeviation), "20.00");
}

TEST_F(MainDialogTest, LedDisableGreysItsSettings) {
  // Disabling the LED greys out its lists, their labels and the current unit. Enabling it again
  // restores them.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kLedEnable, "Disable"));
  for (int control : {logic::id::kLedOutputLevel, logic::id::kLedFlicker, logic::id::kLedCurrent,
                      logic::id::kLedOutputLevelLabel, logic::id::kLedFlickerLabel, logic::id::kLedCurrentLabel,
                      logic::id::kLedCurrentUnit}) {
    EXPECT_FALSE(driver.Enabled(*dlg, control)) << control;
  }
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kLedEnable, "Enable"));
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kLedCurrent));
}

TEST_F(MainDialogTest, NetworkChangeKeepsTheDbmValue) {
  // Each case gives list indices: the starting network, a TX power under it, the target network,
  // the TX power index expected after the switch, and the new item count. For example, "+10 " is
  // index 3 in the 14-item "+13 " list and index 8 in the 19-item "+18 " list.
  struct Case { int fromNetwork; int txPower; int toNetwork; int expected; std::size_t count; };
  const std::vector<Case> cases = {
      {1, 3, 0, 0, 14},    // "+15 " does not exist under "+13 ": the highest power
      {0, 3, 1, 8, 19},    // "+10 " stays "+10 "
      {1, 10, 0, 5, 14},   // "+8 " stays "+8 "
      {1, 5, 0, 0, 14},    // "+13 " stays "+13 "
      {0, 13, 1, 18, 19},  // "0 " stays "0 "
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.fromNetwork << "/" << c.txPower << " -> " << c.toNetwork);
    // The starting network is selected first so the TX power list holds that network's items
    // before an index is chosen.
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kNetwork, c.fromNetwork));
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kTxPower, c.txPower));
    const std::string dbm = driver.Text(*dlg, logic::id::kTxPower);
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kNetwork, c.toNetwork));
    EXPECT_EQ(driver.Items(*dlg, logic::id::kTxPower).size(), c.count);
    EXPECT_EQ(driver.CurSel(*dlg, logic::id::kTxPower), c.expected);
    // Text is compared only when the value survived. The first case falls back to index 0, whose
    // text differs from the value chosen before the switch.
    if (c.expected != 0) {
      EXPECT_EQ(driver.Text(*dlg, logic::id::kTxPower), dbm);
    }
  }
}

TEST_F(MainDialogTest, PowerListsFollowNetworkAndTxPower) {
  // With GPIO0 on PA the Power1 row appears. Its items then depend on the TX power chosen.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio0, "PA"));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kTxPower, 7));
  EXPECT_EQ(driver.Items(*dlg, logic::id::kPower1), (Strings{"12", "9", "4", "1"}));
  EXPECT_EQ(driver.Text(*dlg, logic::id::kPower1), "12");

  // The network already chosen: TX power untouched, power lists refilled at entry 0.
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kPower1, 2));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kNetwork, "+13 "));
  // Reselecting the current network leaves TX power alone, but the power lists still refill and
  // their selections reset to entry 0.
  EXPECT_EQ(driver.CurSel(*dlg, logic::id::kTxPower), 7);
  EXPECT_EQ(driver.Items(*dlg, logic::id::kTxPower).size(), 14u);
  EXPECT_EQ(driver.CurSel(*dlg, logic::id::kPower1), 0);
  EXPECT_EQ(driver.CurSel(*dlg, logic::id::kPower3), 0);

  ASSERT_TRUE(driver.Select(*dlg, logic::id::kNetwork, "+18 "));  // TX power "+6 " -> index 12
  // Under "+18 " the same power lists offer other values.
  EXPECT_EQ(driver.Items(*dlg, logic::id::kPower2), (Strings{"15", "12", "9", "1"}));
}

TEST_F(MainDialogTest, GpioChoicesShowThePowerRows) {
  struct Case { const char* gpio0; const char* gpio1; bool power1; bool power23; };
  // Across these cases, the Power1 row shows when at least one GPIO is PA. Power2 and Power3 show
  // only when both are.
  for (const Case& c : {Case{"PA", "NA", true, false}, {"PA", "PA", true, true},
                        {"Frequency", "PA", true, false}, {"NA", "Frequency", false, false},
                        {"NA", "NA", false, false}}) {
    SCOPED_TRACE(std::string(c.gpio0) + "/" + c.gpio1);
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio0, c.gpio0));
    ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio1, c.gpio1));
    for (int part : {logic::id::kPower1, logic::id::kPower1Label, logic::id::kPower1Unit}) {
      EXPECT_EQ(driver.Visible(*dlg, part), c.power1) << part;
    }
    for (int part : {logic::id::kPower2, logic::id::kPower2Label, logic::id::kPower2Unit, logic::id::kPower3,
                     logic::id::kPower3Label, logic::id::kPower3Unit}) {
      EXPECT_EQ(driver.Visible(*dlg, part), c.power23) << part;
    }
  }
}

TEST_F(MainDialogTest, ClockPinReservesItsGpio) {
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio1, "PA"));
  // WM_CLOCK_PIN with wParam 0 and lParam 1 reserves GPIO0. Its list is reduced to a single
  // disabled "clock" item, and GPIO1 gets its items back at NA.
  dlg->SendMessage(logic::WM_CLOCK_PIN, 0, 1);
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio0), Strings{"clock"});
  EXPECT_EQ(driver.CurSel(*dlg, logic::id::kGpio0), 0);
  EXPECT_FALSE(driver.Enabled(*dlg, logic::id::kGpio0));
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio1), kGpioItems);
  EXPECT_EQ(driver.CurSel(*dlg, logic::id::kGpio1), 0);
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kGpio1));
  // GPIO1 was reset from PA to NA by the reservation, so the Power1 row disappears with it.
  EXPECT_FALSE(driver.Visible(*dlg, logic::id::kPower1));

  ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio1, "PA"));
  EXPECT_TRUE(driver.Visible(*dlg, logic::id::kPower1));
  // Reserving GPIO1 instead releases GPIO0, whose list and enabled state come back.
  dlg->SendMessage(logic::WM_CLOCK_PIN, 1, 1);
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio1), Strings{"clock"});
  EXPECT_FALSE(driver.Enabled(*dlg, logic::id::kGpio1));
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio0), kGpioItems);
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kGpio0));
  EXPECT_FALSE(driver.Visible(*dlg, logic::id::kPower1));

  // Values other than 0/1 change no list.
  dlg->SendMessage(logic::WM_CLOCK_PIN, 3, 7);
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio1), Strings{"clock"});

  // lParam 0 releases the clock pin: both GPIO lists regain their three items and are enabled
  // again.
  dlg->SendMessage(logic::WM_CLOCK_PIN, 0, 0);
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio0), kGpioItems);
  EXPECT_EQ(driver.Items(*dlg, logic::id::kGpio1), kGpioItems);
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kGpio0));
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kGpio1));
}

TEST_F(MainDialogTest, PacketDirectSwitchReplacesThePanels) {
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio0, "PA"));
  // Each switch destroys the old window and builds a new one.
  QPointer<platform::Dialog> firstPanel = dlg->directPanel();
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kDirect));
  EXPECT_EQ(dlg->packetMode(), 0);
  EXPECT_TRUE(dlg->ReadSettings().directMode);
  EXPECT_TRUE(firstPanel.isNull());
  ASSERT_NE(dlg->directPanel(), nullptr);
  EXPECT_TRUE(dlg->directPanel()->isVisible());
  EXPECT_FALSE(dlg->tabHost()->isVisible());
  for (int hidden : {logic::id::kStripPreamble, logic::id::kStripStopBit, logic::id::kSumPreambleLength,
                     logic::id::kSumIdLength, logic::id::kSumStopDisable, 1194, 1212}) {
    EXPECT_FALSE(driver.Visible(*dlg, hidden)) << hidden;
  }
  // The switch resets the GPIO selections to "NA".
  EXPECT_EQ(driver.CurSel(*dlg, logic::id::kGpio0), 0);
  EXPECT_FALSE(driver.Visible(*dlg, logic::id::kPower1));

  QPointer<platform::Dialog> host = dlg->tabHost();
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kPacket));
  EXPECT_EQ(dlg->packetMode(), 1);
  EXPECT_FALSE(dlg->ReadSettings().directMode);
  EXPECT_TRUE(host.isNull());
  ASSERT_NE(dlg->tabHost(), nullptr);
  EXPECT_TRUE(dlg->tabHost()->isVisible());
  EXPECT_FALSE(dlg->directPanel()->isVisible());
  EXPECT_TRUE(driver.Visible(*dlg, logic::id::kStripPreamble));
  EXPECT_TRUE(driver.Visible(*dlg, 1212));
  // The rebuilt strip buttons are owner-drawn again, the same as at start.
  EXPECT_TRUE(dynamic_cast<COwerButton*>(driver.Find(*dlg, logic::id::kStripLbd))->IsOwnerDraw());

  // A click on the radio already checked still starts the packet pages anew.
  host = dlg->tabHost();
  // Clicking the Packet radio when it is already checked still destroys the tab host and builds a
  // new one.
  ASSERT_TRUE(driver.Click(*dlg, logic::id::kPacket));
  EXPECT_TRUE(host.isNull());
  EXPECT_NE(dlg->tabHost(), nullptr);
}

TEST_F(MainDialogTest, KeysNeverCloseTheDialog) {
  for (int control : {0, logic::id::kFrequency, logic::id::kModulation}) {
    // Control 0 means the dialog itself. Neither Escape nor Return may close the dialog, open a
    // box or schedule a quit from the dialog, an edit or a list.
    EXPECT_TRUE(driver.Key(*dlg, control, Qt::Key_Escape)) << control;
    EXPECT_TRUE(driver.Key(*dlg, control, Qt::Key_Return)) << control;
    TestDriver::Pump();
    EXPECT_TRUE(dlg->isVisible()) << control;
  }
  EXPECT_TRUE(driver.Boxes().empty());
  EXPECT_FALSE(platform::QuitPending());
}

// Only Ctrl+Shift+F8 opens the register view (in place of the main dialog),
// after a refresh of the registers.
TEST_F(MainDialogTest, OnlyCtrlShiftF8OpensTheRegisterView) {
  ASSERT_TRUE(driver.Key(*dlg, 0, Qt::Key_F8));
  ASSERT_TRUE(driver.Key(*dlg, 0, Qt::Key_F8, Qt::ControlModifier));
  TestDriver::Pump();
  EXPECT_TRUE(dlg->isVisible()) << "F8 and Ctrl+F8 do nothing";
  ASSERT_TRUE(driver.Key(*dlg, logic::id::kFrequency, Qt::Key_F8, Qt::ControlModifier | Qt::ShiftModifier));
  // Before the register view opens, the registers are refreshed, so hexText already holds the
  // image values.
  EXPECT_EQ(context.store().hexText[0x00], "0x8E");
  EXPECT_EQ(context.store().hexText[0x12], "0x5B");
  TestDriver::Pump();
  // The register view replaces the main dialog, which is hidden once events are pumped.
  EXPECT_FALSE(dlg->isVisible());
}

TEST_F(MainDialogTest, ExitQuestionCancelKeepsTheTool) {
  // The answer is queued before the question is asked, so the recorded box returns Cancel when it
  // appears.
  driver.AnswerBox(platform::kIdCancel);
  driver.CloseBox(*dlg);
  const auto box = driver.LastBox();
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text, "Are you sure to exit?");
  EXPECT_EQ(box->caption, "Warning");
  EXPECT_EQ(box->buttons, platform::BoxButtons::OkCancel);
  EXPECT_EQ(box->icon, platform::BoxIcon::Warning);
  EXPECT_TRUE(box->systemModal);
  EXPECT_TRUE(dlg->isVisible());
  EXPECT_FALSE(platform::QuitPending());

  driver.AnswerBox(platform::kIdCancel);
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuClose));
  // The Close menu command asks the same question. Cancel again leaves the dialog open and two
  // boxes recorded.
  EXPECT_EQ(driver.Boxes().size(), 2u);
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(MainDialogTest, ExitQuestionOkEndsTheModalRunAndQuits) {
  // Hidden first so that DoModal shows the dialog itself. The WhenModal callback runs once the
  // modal loop is up and then answers OK to the Close command.
  dlg->hide();
  driver.WhenModal([this](QWidget&) {
    driver.AnswerBox(platform::kIdOk);
    ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuClose));
  });
  // Ending the run by answering OK to the exit question makes DoModal return kIdCancel and leaves
  // a quit pending. TakeQuit returns its exit code of 0 and clears it.
  EXPECT_EQ(dlg->DoModal(), platform::kIdCancel);
  EXPECT_TRUE(platform::QuitPending());
  EXPECT_EQ(platform::TakeQuit(), 0);
  EXPECT_FALSE(dlg->isVisible());
}

TEST_F(MainDialogTest, PortListStartsWithThePortsPresent) {
  ::setenv(serial::kExtraPortsVariable, "/dev/null", 1);
  // The extra-ports variable is set only while Create builds the list, and unset right after so no
  // other dialog sees it.
  ModelMainDialog second(context, models::Kv431Look(), link);
  second.Create();
  ::unsetenv(serial::kExtraPortsVariable);
  const Strings ports = driver.Items(second, logic::id::kPort);
  ASSERT_FALSE(ports.empty());
  // The extra port comes after the ports that were found, and the selection starts on the first
  // entry.
  EXPECT_EQ(ports.back(), "/dev/null");
  EXPECT_EQ(driver.CurSel(second, logic::id::kPort), 0);
}

TEST_F(MainDialogTest, CatalogueWithoutItsLibraryShowsTheToolAgain) {
  // A connected link is closed on the way to the catalogue.
  const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
  ASSERT_GE(master, 0);
  ASSERT_EQ(::grantpt(master), 0);
  ASSERT_EQ(::unlockpt(master), 0);
  ASSERT_TRUE(link.ConnectPort(::ptsname(master)));
  // The board answered: the dialog is in its connected state.
  dlg->Enable(logic::id::kPort, false);
  dlg->SendMessage(logic::WM_PROBE_RESULT, 6);
  ASSERT_EQ(driver.Text(*dlg, logic::id::kConnect), "Disconnect");
  ASSERT_TRUE(driver.Enabled(*dlg, logic::id::kSet));
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuCatalogue));
  // The catalogue command closed the link before it tried the library, so the master side can be
  // closed now.
  EXPECT_FALSE(link.IsConnected());
  ::close(master);
  // Back from the catalogue the buttons match the closed link.
  EXPECT_EQ(driver.Text(*dlg, logic::id::kConnect), "Connect");
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kConnect));
  EXPECT_TRUE(driver.Enabled(*dlg, logic::id::kPort));
  for (int op : {logic::id::kSet, logic::id::kSendOnce, logic::id::kRead, logic::id::kBurnOtp, logic::id::kReadOtp, logic::id::kDownload}) {
    // Every operation goes back to disabled, the same as before any board answered.
    EXPECT_FALSE(driver.Enabled(*dlg, op)) << op;
  }
  const auto box = driver.LastBox();
  ASSERT_TRUE(box.has_value());
  EXPECT_EQ(box->text, "DLL加载失败");
  EXPECT_EQ(box->caption, platform::DefaultCaption());
  EXPECT_EQ(box->buttons, platform::BoxButtons::Ok);
  // The error box is owned by the main dialog, not shown without an owner.
  EXPECT_EQ(box->owner.data(), dlg.get());
  EXPECT_TRUE(dlg->isVisible());
}

TEST_F(MainDialogTest, AboutBoxShowsProductAndMaker) {
  bool shown = false;
  driver.WhenModal([&](QWidget& window) {
    auto* about = qobject_cast<platform::Dialog*>(&window);
    ASSERT_NE(about, nullptr);
    EXPECT_EQ(about->windowTitle().toStdString(), "About");
    EXPECT_EQ(driver.Text(*about, 1), "确定");
    // Owned by the main dialog and opened over it.
    ASSERT_NE(about->windowHandle(), nullptr);
    EXPECT_EQ(about->windowHandle()->transientParent(), dlg->windowHandle());
    EXPECT_TRUE(dlg->frameGeometry().contains(about->frameGeometry().center()));
    shown = true;
    // Clicking button 1 closes the About box, which lets MenuCommand return and the test check
    // that the callback ran.
    driver.Click(*about, 1);
  });
  ASSERT_TRUE(driver.MenuCommand(*dlg, logic::id::kMenuAbout));
  EXPECT_TRUE(shown);
}

// The test screen is lower than the dialog: the window fits it with a fixed
// frame, and the wheel brings every control into view.
TEST_F(MainDialogTest, EveryControlReachableOnALowScreen) {
  const QRect free = dlg->screen()->availableGeometry();
  ASSERT_LT(free.height(), dlg->TemplateSize().height()) << "the screen must be lower than the dialog";
  // The window manager may place the window after show, so the test waits until the frame fits the
  // free area before checking it.
  TestDriver::WaitFor([&] { return dlg->frameGeometry().bottom() <= free.bottom(); });
  EXPECT_GE(dlg->frameGeometry().top(), free.top());
  EXPECT_LE(dlg->frameGeometry().bottom(), free.bottom());
  // A minimum size equal to the maximum means the window cannot be resized.
  EXPECT_EQ(dlg->minimumSize(), dlg->maximumSize()) << "no sizing border";
  ASSERT_TRUE(dlg->ScrollBar()->isVisible());

  const int visibleHeight = dlg->Client()->height();
  std::map<int, bool> reached;
  for (const auto& c : dlg->Template().controls) {
    // Every shown control with a positive id starts out as not yet seen. Controls that stay hidden
    // are not required.
    if (c.id > 0 && dlg->IsShown(c.id)) reached[c.id] = false;
  }
  // More than 50 controls must be tracked, so a template that is almost empty cannot pass by
  // default.
  ASSERT_GT(reached.size(), 50u);
  bool hostSeen = false;
  auto look = [&] {
    for (auto& [id, seen] : reached) {
      const QRect r = dlg->ControlRect(id);
      // A control counts as reached only when its whole rectangle lies inside the visible client
      // height.
      if (r.top() >= 0 && r.bottom() < visibleHeight) seen = true;
    }
    const QRect host = dlg->tabHost()->geometry();
    if (host.top() >= 0 && host.bottom() < visibleHeight) hostSeen = true;
  };
  look();
  const QRect frequencyAtTop = dlg->ControlRect(logic::id::kFrequency);
  const int networkBefore = driver.CurSel(*dlg, logic::id::kNetwork);
  for (int notch = 0; notch < 40; ++notch) {
    // Over a list, over the tab host and over bare client: the dialog scrolls.
    const int over = notch % 3 == 0 ? logic::id::kNetwork : 0;
    ASSERT_TRUE(notch % 3 == 1 ? driver.Wheel(*dlg->tabHost(), 0, -1) : driver.Wheel(*dlg, over, -1));
    look();
  }
  EXPECT_EQ(driver.CurSel(*dlg, logic::id::kNetwork), networkBefore) << "the wheel changed a setting";
  EXPECT_GT(dlg->GetScrollInfo().pos, 0);
  for (const auto& [id, seen] : reached) EXPECT_TRUE(seen) << "control " << id << " out of reach";
  EXPECT_TRUE(hostSeen);
  // Back up to the top.
  ASSERT_TRUE(driver.Wheel(*dlg, 0, 60));
  EXPECT_EQ(dlg->GetScrollInfo().pos, 0);
  EXPECT_EQ(dlg->ControlRect(logic::id::kFrequency), frequencyAtTop);
}

// The Power1..Power3 row with both GPIOs on "PA": each label's text fits its
// rectangle and stands above its list; lists, units and labels keep apart
// from each other and from the group's border.
TEST_F(MainDialogTest, PowerRowKeepsItsTextsApart) {
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio0, "PA"));
  ASSERT_TRUE(driver.Select(*dlg, logic::id::kGpio1, "PA"));
  // For a label, only the width its text takes up counts, and that text must fit its rectangle.
  // Other controls use their full rectangle.
  auto ink = [&](int controlId) {
    const QRect r = dlg->ControlRect(controlId);
    auto* label = dlg->ControlAs<QLabel>(controlId);
    if (label == nullptr) return r;
    const int width = label->fontMetrics().horizontalAdvance(label->text());
    EXPECT_LE(width, r.width()) << "text cut: " << label->text().toStdString();
    return QRect(r.left(), r.top(), width, r.height());
  };
  auto expectApart = [&](const int (&row)[3]) {
    for (std::size_t i = 0; i + 1 < std::size(row); ++i) {
      ASSERT_TRUE(dlg->IsShown(row[i]));
      // QRect::right() is left + width - 1, so a difference of 4 leaves 3 empty pixels. For a
      // label at left 10 with text 50 wide, right is 59 and the next item must start at 63 or
      // later.
      EXPECT_GE(ink(row[i + 1]).left() - ink(row[i]).right(), 4) << row[i] << " crowds " << row[i + 1];
    }
  };
  expectApart({logic::id::kPower1Label, logic::id::kPower2Label, logic::id::kPower3Label});
  expectApart({logic::id::kPower1, logic::id::kPower1Unit, logic::id::kPower2});
  expectApart({logic::id::kPower2, logic::id::kPower2Unit, logic::id::kPower3});
  for (int block : {0, 1, 2}) {
    // These checks depend on the three labels and the three lists each having consecutive ids.
    const int label = logic::id::kPower1Label + block, list = logic::id::kPower1 + block;
    EXPECT_EQ(ink(label).left(), ink(list).left());
    EXPECT_LT(ink(label).bottom(), ink(list).top());
  }
  // The last unit must end at least 6 pixels inside the group's right edge.
  EXPECT_GE(dlg->ControlRect(logic::id::kGpioGroup).right() - ink(logic::id::kPower3Unit).right(), 6)
      << "the last unit touches the group's border";
  // The row is also saved as a picture in the test output folder.
  ASSERT_TRUE(TestDriver::SavePng(*dlg, std::string(KV_TEST_OUTPUT_DIR) + "/power-row.png"));
}

// The picture of the documentation (scripts/update-pictures.sh): the whole
// dialog, as on a screen high enough for it.
TEST_F(MainDialogTest, PictureOfTheMainDialog) {
  // FullHeight gives the fixture's dialog its template size. SaveMainDialogPicture builds its own
  // dialog on a fresh context, so the saved image must match that size.
  FullHeight();
  const std::string path = kv::test::PictureFolder() + "/main-dialog.png";
  ASSERT_TRUE(kv::test::SaveMainDialogPicture(context.profile(), models::Kv431Look(), path, kv::test::DialogSize::Own));
  QImage image(QString::fromStdString(path));
  EXPECT_EQ(image.size(), dlg->size());
  // An image taller than 800 pixels shows the whole dialog was drawn, not a copy cut to the low
  // test screen.
  EXPECT_GT(image.height(), 800);
}

}  // namespace
}  // namespace kv::ui::test
