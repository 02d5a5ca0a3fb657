#include "ModelTraits.h"

#include "StandardTables.h"

namespace kv::models {

std::vector<int> AllRegisterRows() {
  std::vector<int> rows;
  for (int r = 0; r < static_cast<int>(core::kRegisterCount); ++r) rows.push_back(r);
  return rows;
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
  MakeShortSeparatorsAndFailBox(p);
  p.rules.gpioPins = false;
  p.rules.synchronousDirect = false;
  p.keys.modes = {{"General ", KeyRule::Matrix, 8}, {"Scan ", KeyRule::Scan, 8}};
  p.keys.keyRegisters = {0x30, 0x32, 0x36};
  p.header.rows.clear();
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
