#include "PageSetupValues.h"

namespace kv::ui {

void ApplyPageSetupValues(core::S_RadioSettings& s) {
  // Direct panel: every list on its first entry.
  s.timeToSleep = 0;
  s.wayToEnterSleep = 0;
  s.wakeUpEdge = 0;
  s.directModeSync = core::sel::kAsynchronous;
  s.clockPin = core::sel::kClockGpio0;

  // Basic page
  s.autoFreqHop = core::sel::kDisableSecond;
  s.codeLength = 3;  // "4 "
  s.code0 = "01";
  s.code1 = "07";
  s.groupNumber = "1";
  s.groupNumberValidated = 1;
  s.hoppingNumber = "4";
  s.startupWaitTime = 3;  // "15 "
  s.keyDataFlush = 0;     // "Once only "
  s.groupInterval = "8";
  s.packetSendingRules = core::sel::kSendKeep;
  s.timeOutToSleep = 0;   // "Off"
  s.paInTxGap = 0;        // "On "
  s.packetNumber = "9";

  // LBD Status page
  s.lbdEnable = 0;        // "Disable"
  s.lbdDataSelector = 0;  // "1 bit LBD status"

  // Preamble page
  s.preambleEnable = core::sel::kEnableSecond;
  s.preambleMode = 1;   // "Each group"
  s.preambleValue = 0;  // "0x55 "
  s.preambleLength = "16";

  // Head/Sync page
  s.syncEnable = core::sel::kEnableSecond;
  s.syncLength = "32";
  s.syncValue = "00000001";

  // ID/ADDR page
  s.idLength = "32";
  s.idValue = "00000000";

  // Key Value page
  s.buttonMode = core::sel::kButtonNormal;
  s.onOffButtons = 1;  // "Separated "
  s.dataSize = 7;      // "7 "
  s.keyInv = 0;        // "Reverse "
  s.dataInv = 0;       // "No Reverse "
  s.scanWaitTime = 1;  // "4 "
  static constexpr const char* kKeyCodes[core::kKeyCount] = {
      "01", "02", "03", "04", "05", "06", "07", "08", "09", "0A", "0B", "0C", "0D", "0E", "0F"};
  for (std::size_t k = 0; k < core::kKeyCount; ++k) s.keyCode[k] = kKeyCodes[k];

  // Stop Bit page
  s.stopBitEnable = core::sel::kDisableFirst;
}

}  // namespace kv::ui
