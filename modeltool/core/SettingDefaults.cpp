/*
 * Fills a settings record with the start values of the main dialog, the Direct panel and the
 * packet pages. DefaultSettings runs the three setters on a fresh record, and each setter can also
 * be called alone to reset only its window's fields. List fields get positions in the lists
 * SettingLists serves, and text fields get the texts the pages show.
 */
#include "SettingDefaults.h"

#include <cstddef>

#include "shared/text/HexText.h"

namespace kv::core {

void SetMainDialogDefaults(const ModelProfile& profile, S_RadioSettings& s) {
  s.frequency = "433.92";
  s.xtalFrequency = "26";
  s.modulation = profile.start.modulation;
  s.dataRate = profile.start.dataRate;
  s.deviation = profile.start.deviation;
  s.paRamp = sel::kEnableFirst;
  s.paCompensation = sel::kDisableFirst;
  s.trxMatchingNetwork = 0;
  s.txPower = 0;
  s.lbdVolt = 0;
  s.ledEnable = profile.start.ledEnable;
  s.ledOutputLevel = 0;
  s.ledFlickerFrequency = 0;
  s.ledCurrentSelection = 0;
  s.gpio0 = sel::kGpioNa;
  s.gpio1 = sel::kGpioNa;
  s.power1 = s.power2 = s.power3 = 0;
  s.channelStep = "0.2";
  // A model without packet mode starts in Direct mode.
  s.directMode = !profile.rules.packetMode;
}

void SetDirectPanelDefaults(S_RadioSettings& s) {
  s.directModeSync = sel::kAsynchronous;
  s.timeToSleep = 0;
  s.wayToEnterSleep = 0;
  s.wakeUpEdge = 0;
  s.clockPin = sel::kClockGpio0;
}

void SetPacketPageDefaults(const ModelProfile& profile, S_RadioSettings& s) {
  // Basic
  s.autoFreqHop = sel::kDisableSecond;
  s.groupNumber = "1";
  // Starts equal to the "1" above, so the validated copy agrees with the text.
  s.groupNumberValidated = 1;
  s.hoppingNumber = "4";
  s.packetNumber = "9";
  s.keyDataFlush = 0;
  s.groupInterval = "8";
  s.packetSendingRules = sel::kSendKeep;
  s.timeOutToSleep = 0;
  s.paInTxGap = 0;
  // Position 3 of the code-length list is "4 ", so the codes "01" and "07" below fit the 0x0F that
  // a 4-bit code rule allows.
  s.codeLength = 3;
  s.code0 = "01";
  s.code1 = "07";
  s.startupWaitTime = 3;
  // Preamble
  s.preambleEnable = sel::kEnableSecond;
  s.preambleLength = "16";
  s.preambleValue = 0;
  s.preambleMode = 1;
  // Head/Sync
  s.syncEnable = sel::kEnableSecond;
  s.syncLength = "32";
  s.syncValue = "00000001";
  // ID/ADDR
  s.idLength = "32";
  s.idValue = "00000000";
  // Key Value
  s.buttonMode = 0;
  s.onOffButtons = 1;
  const KeyMode* first = profile.KeyModeAt(0);
  // A profile with no key mode at position 0 leaves the data size at 0.
  s.dataSize = first != nullptr ? first->dataSize : 0;
  s.keyInv = 0;
  s.dataInv = 0;
  s.scanWaitTime = 1;
  // Key S1 gets the hex text of 1, S2 that of 2, and so on for all kKeyCount keys.
  for (std::size_t k = 0; k < kKeyCount; ++k) s.keyCode[k] = kv::text::ByteToHexText(static_cast<int>(k) + 1);
  // LBD Status, Stop Bit
  s.lbdEnable = 0;
  s.lbdDataSelector = 0;
  s.stopBitEnable = sel::kDisableFirst;
}

S_RadioSettings DefaultSettings(const ModelProfile& profile) {
  S_RadioSettings s;
  SetMainDialogDefaults(profile, s);
  SetDirectPanelDefaults(s);
  SetPacketPageDefaults(profile, s);
  return s;
}

}  // namespace kv::core
