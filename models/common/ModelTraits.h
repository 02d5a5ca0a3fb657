#pragma once
// Bundles of profile data that several models share, so each profile names
// only what sets it apart: the standard tool, OOK only, the three-key family,
// Direct only.
#include <initializer_list>

#include "modeltool/core/ModelProfile.h"

namespace kv::models {

// Every register 0x00..0x3E, in order.
std::vector<int> AllRegisterRows();

// The family's default image (KV431's); the other models name their differences.
const core::RegisterImage& FamilyDefaultImage();

struct RegisterValue {
  int address;
  std::int32_t value;
};
// `base` with the given registers changed and, when `clearFrom` is a register,
// every register from it to 0x3E set to 0x00.
core::RegisterImage ImageWith(const core::RegisterImage& base, std::initializer_list<RegisterValue> changes,
                              int clearFrom = -1);

// The standard tool: the shared TX power and PA level tables, the five-mode key
// page with fifteen key codes at 0x30..0x3E, a 63-row header with blank
// separators, and the receive-failure box without caption or icon.
void MakeStandard(core::ModelProfile& profile, const std::string& name, std::uint8_t chipCode,
                  const core::RegisterImage& defaultImage);

// OOK only: no modulation list, no deviation edit; the data rate starts at 1.00.
void MakeOokOnly(core::ModelProfile& profile);

// The separator lines after the banner and the guard are bare line ends, and
// a receive failure shows the "Fail! " warning box.
void MakeShortSeparatorsAndFailBox(core::ModelProfile& profile);

// The three-key family: no GPIO pins or power levels, asynchronous Direct mode
// only, the "General "/"Scan " key page with S1..S3 at 0x30, 0x32, 0x36 and a
// 51-row header (0x00..0x30, 0x32, 0x36).
void MakeThreeKeyFamily(core::ModelProfile& profile);

// Direct only: no packet mode (no tab host, pages or strip); the header shows
// the given registers.
void MakeDirectOnly(core::ModelProfile& profile, std::initializer_list<int> rows);

}  // namespace kv::models
