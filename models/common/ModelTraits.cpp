/*
 * Shared profile pieces for the model family: the header row list, the family default register
 * image, a helper that copies and patches an image, and setters that fill a core::ModelProfile.
 * MakeStandard writes the full baseline. MakeOokOnly, MakeShortSeparatorsAndFailBox,
 * MakeThreeKeyFamily and MakeDirectOnly overwrite only some of its fields, so they must run after
 * it, as the model profiles do. The two family setters call MakeShortSeparatorsAndFailBox
 * themselves.
 */
#include "ModelTraits.h"

#include "StandardTables.h"

namespace kv::models {

std::vector<int> AllRegisterRows() {
  std::vector<int> rows;
  for (int r = 0; r < static_cast<int>(core::kRegisterCount); ++r) rows.push_back(r);
  return rows;
}

const core::RegisterImage& FamilyDefaultImage() {
  // Built once on the first call, and every caller gets the same object, so ImageWith copies it
  // before changing anything.
  static const core::RegisterImage image = {
      0x8E, 0x04, 0x7F, 0x24, 0x0F, 0x80, 0x3F, 0x18, 0x39, 0xC0, 0x70, 0x00, 0x71, 0x11, 0x00, 0x00,
      0x04, 0x04, 0xB8, 0x1E, 0x85, 0x44, 0x22, 0x22, 0x69, 0x03, 0x01, 0x50, 0x95, 0x00, 0x1B, 0xD0,
      0x00, 0x00, 0x00, 0x00, 0x00, 0x1F, 0x08, 0x3F, 0x08, 0x01, 0x00, 0x00, 0x00, 0x01, 0x07, 0x53,
      0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0A, 0x0B, 0x0C, 0x0D, 0x0E, 0x0F,
  };
  return image;
}

core::RegisterImage ImageWith(const core::RegisterImage& base, std::initializer_list<RegisterValue> changes,
                              int clearFrom) {
  core::RegisterImage image = base;
  // Clearing runs before the changes, so a change at or above clearFrom survives. With clearFrom
  // 0x30 and a change {0x31, 5}, 0x31 ends as 5 and the rest of 0x30 onward as 0. A clearFrom past
  // the end clears nothing, and each change address must lie inside the image.
  if (clearFrom >= 0) {
    for (std::size_t r = static_cast<std::size_t>(clearFrom); r < image.size(); ++r) image[r] = 0;
  }
  for (const RegisterValue& change : changes) image[static_cast<std::size_t>(change.address)] = change.value;
  return image;
}

void MakeStandard(core::ModelProfile& p, const std::string& name, std::uint8_t chipCode,
                  const core::RegisterImage& defaultImage) {
  using core::KeyRule;
  p.name = name;
  p.chipCode = chipCode;
  p.defaultImage = defaultImage;
  p.txPower = StandardTxPowerTable();
  p.paLevelTexts = StandardPaLevelTexts();
  p.paLevelCodes = StandardPaLevelCodes();
  p.keys.modes = {{"Normal ", KeyRule::Normal, 7},
                  {"Matrix ", KeyRule::Matrix, 8},
                  {"Toggle ", KeyRule::Toggle, 4},
                  {"PWM ", KeyRule::Pwm, 4},
                  {"Scan ", KeyRule::Scan, 8}};
  p.keys.keyRegisters.clear();
  // Key codes sit at 0x30 through 0x3E, one register per key.
  for (int k = 0; k < 15; ++k) p.keys.keyRegisters.push_back(0x30 + k);
  p.header.rows = AllRegisterRows();
  p.header.separator = std::string(11, ' ');
  p.header.paCompensationKey = "PA Comp";
  p.link.receiveFailure = {"接受数据失败!", "", false, false, false, false};
}

void MakeOokOnly(core::ModelProfile& p) {
  p.rules.modulationChoice = false;
  p.rules.deviationWord = false;
  p.start.modulation = core::sel::kOok;
  p.start.dataRate = "1.00";
  p.start.deviation = "";
}

void MakeShortSeparatorsAndFailBox(core::ModelProfile& p) {
  p.header.separator.clear();
  p.link.receiveFailure = {"Fail! ", "Wrong", true, true, true, true};
}

void MakeThreeKeyFamily(core::ModelProfile& p) {
  using core::KeyRule;
  // Overwrites the separator and failure box that MakeStandard set.
  MakeShortSeparatorsAndFailBox(p);
  p.rules.gpioPins = false;
  p.rules.synchronousDirect = false;
  p.keys.modes = {{"General ", KeyRule::Matrix, 8}, {"Scan ", KeyRule::Scan, 8}};
  p.keys.keyRegisters = {0x30, 0x32, 0x36};
  p.header.rows.clear();
  // 0x00..0x30 gives 49 rows, and with 0x32 and 0x36 the header has 51.
  for (int r = 0; r <= 0x30; ++r) p.header.rows.push_back(r);
  p.header.rows.push_back(0x32);
  p.header.rows.push_back(0x36);
}

void MakeDirectOnly(core::ModelProfile& p, std::initializer_list<int> rows) {
  MakeShortSeparatorsAndFailBox(p);
  p.rules.packetMode = false;
  p.header.rows = rows;
}

}  // namespace kv::models
