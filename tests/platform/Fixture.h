/*
 * Gives the platform tests shared control ids, one dialog template builder and a gtest fixture.
 * Tests build a Dialog from SampleTemplate, then reach its controls and menu command through the
 * ids. Passing true yields the same controls with the child flag set and no menu.
 */
#pragma once
// Shared fixture: a driver (and so the application object) per test, and a
// small dialog template with one control of each kind the tests use.
#include <gtest/gtest.h>

#include <memory>

#include "platform/Dialog.h"
#include "platform/TestDriver.h"

namespace kv::platform::test {

// Tests add controls at kEdit2 + 100 and kButton + 100, which meet none of these ids; kMenuExport
// is a menu command, not a control.
enum : int {
  kEdit = 1001,
  kEdit2 = 1002,
  kCombo = 1010,
  kRadioA = 1020,
  kRadioB = 1021,
  kRadioC = 1022,
  kRadioD = 1023,
  kButton = 1030,
  kList = 1040,
  kTab = 1050,
  kProgress = 1060,
  kLabel = 1070,
  kMenuExport = 32773,
};

inline DialogTemplate SampleTemplate(bool child = false) {
  DialogTemplate t;
  t.id = 900;
  t.caption = "Sample";
  t.cx = 300;
  t.cy = 200;
  t.child = child;
  t.controls = {
      {kLabel, ControlKind::Label, "Label", 5, 5, 60, 8, style::kNone, 0, {}},
      {kEdit, ControlKind::Edit, "", 70, 5, 60, 12, style::kNone, 2, {}},
      {kEdit2, ControlKind::Edit, "x", 140, 5, 60, 12, style::kNone, 0, {}},
      {kCombo, ControlKind::ComboList, "", 5, 20, 60, 80, style::kNone, 0, {"GFSK", "FSK", "OOK"}},
      {kRadioA, ControlKind::Radio, "Direct", 5, 40, 40, 10, style::kGroup, 0, {}},
      {kRadioB, ControlKind::Radio, "Packet", 50, 40, 40, 10, style::kNone, 0, {}},
      {kRadioC, ControlKind::Radio, "No Change", 5, 55, 40, 10, style::kGroup, 0, {}},
      {kRadioD, ControlKind::Radio, "Step", 50, 55, 40, 10, style::kNone, 0, {}},
      {kButton, ControlKind::PushButton, "SET", 100, 40, 40, 14, style::kNone, 0, {}},
      {kProgress, ControlKind::Progress, "", 150, 40, 60, 6, style::kNone, 0, {}},
      {kList, ControlKind::ReportList, "", 5, 70, 200, 60, style::kNone, 0, {}},
      {kTab, ControlKind::Tab, "", 5, 135, 200, 60, style::kNone, 0, {"Basic", "Preamble"}},
  };
  // The popup's middle entry has id 0 and no text.
  if (!child) t.menu = {{0, "Operation", {{kMenuExport, "Export", {}}, {0, "", {}}, {32775, "Import", {}}}}};
  return t;
}

class PlatformTest : public ::testing::Test {
 protected:
  // A member, so each test gets a fresh driver, built before its body and destroyed after it.
  TestDriver driver;
};

}  // namespace kv::platform::test
