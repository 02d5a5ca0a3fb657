#pragma once
// One snapshot of every control the register computation reads. Edits are kept
// as their raw texts (the computation reads them by the rules of TextNumbers.h);
// lists as the zero-based index of the selected entry, kNoSelection when none.
#include <array>
#include <cstdint>
#include <string>

namespace kv::core {

inline constexpr int kNoSelection = -1;
inline constexpr std::size_t kKeyCount = 15;

// List entries by index, in the order of the dialog templates.
namespace sel {
inline constexpr int kGfsk = 0, kFsk = 1, kOok = 2;                  // modulation 1039
inline constexpr int kEnableFirst = 0, kDisableSecond = 1;           // "Enable "/"Disable " lists
inline constexpr int kDisableFirst = 0, kEnableSecond = 1;           // "Disable "/"Enable " lists
inline constexpr int kGpioNa = 0, kGpioFrequency = 1, kGpioPa = 2;   // GPIO 1050/1051
inline constexpr int kAsynchronous = 0, kSynchronous = 1;            // Direct Mode 1250
inline constexpr int kClockGpio0 = 0, kClockGpio1 = 1;               // Clock 1251
inline constexpr int kButtonNormal = 0, kButtonMatrix = 1, kButtonToggle = 2, kButtonPwm = 3,
                     kButtonScan = 4;                                // Button mode 1115
inline constexpr int kSendKeep = 0, kSendPacketNumber = 1;           // Packet Sending Rules 1220
}  // namespace sel

struct S_RadioSettings {
  // Main dialog (102)
  std::string frequency;                 // edit 1036, MHz, decimal
  std::string xtalFrequency;             // edit 1037, MHz, decimal
  int modulation = 0;                    // list 1039: GFSK, FSK, OOK
  std::string dataRate;                  // edit 1040, kbps, decimal
  std::string deviation;                 // edit 1041, kHz, decimal ("NA" under OOK)
  int paRamp = 0;                        // list 1042: "Enable ", "Disable "
  int paCompensation = 0;                // list 1128: "Disable ", "Enable "
  int trxMatchingNetwork = 0;            // list 1017: "+13 ", "+18 "
  int txPower = 0;                       // list 1074: 0 = highest power
  int lbdVolt = 0;                       // list 1045: "2.0 " .. "3.1"
  int ledEnable = 0;                     // list 1046: "Disable", "Enable"
  int ledOutputLevel = 0;                // list 1047: "Low", "High"
  int ledFlickerFrequency = 0;           // list 1048: "80ms", "40ms", "20ms", "Keep On"
  int ledCurrentSelection = 0;           // list 1049: "5 ", "10 ", "15 ", "20 "
  int gpio0 = 0;                         // list 1050: "NA", "Frequency", "PA" (or "clock")
  int gpio1 = 0;                         // list 1051
  int power1 = 0, power2 = 0, power3 = 0;  // lists 1076..1078
  std::string channelStep;               // edit 1053, MHz, decimal
  bool directMode = false;               // radio 1061 "Direct" checked (else 1064 "Packet")

  // Direct panel (152)
  int timeToSleep = 0;                   // list 1213: "4 " .. "32 " symbols
  int wayToEnterSleep = 0;               // list 1214
  int wakeUpEdge = 0;                    // list 1215
  int directModeSync = 0;                // list 1250: "Asynchronous ", "Synchronous "
  int clockPin = 0;                      // list 1251: "GPIO0 ", "GPIO1 "

  // Basic page (142)
  int autoFreqHop = 0;                   // list 1096: "Enable ", "Disable "
  std::string groupNumber;               // edit 1095, integer
  int groupNumberValidated = 0;          // the page's integer copy of 1095
  std::string hoppingNumber;             // edit 1094, "%x" after "0x", else "%d"
  std::string packetNumber;              // edit 1097, integer
  int codeLength = 0;                    // list 1055: "1 " .. "8 " bits
  std::string code0, code1;              // edits 1056, 1057, hexadecimal
  int startupWaitTime = 0;               // list 1079: "0 ", "5 ", "10 ", "15 " ms
  int paInTxGap = 0;                     // list 1216: "On ", "Off "
  int keyDataFlush = 0;                  // list 1217: "Once only ", "Every time "
  int timeOutToSleep = 0;                // list 1218: "Off", "8s" .. "56s"
  int packetSendingRules = 0;            // list 1220: "Keep ", "packet number "
  std::string groupInterval;             // edit 1221, decimal, symbols

  // Preamble page (129)
  int preambleEnable = 0;                // list 1001: "Disable ", "Enable "
  int preambleMode = 0;                  // list 1003: "Each package", "Each group"
  int preambleValue = 0;                 // list 1124: "0x55 ", "0xAA "
  std::string preambleLength;            // edit 1094, decimal, bytes

  // Head/Sync page (133)
  int syncEnable = 0;                    // list 1005: "Disable ", "Enable "
  std::string syncLength;                // edit 1094, integer, bits
  std::string syncValue;                 // edit 1007, hexadecimal, up to 8 digits

  // ID/ADDR page (136)
  std::string idLength;                  // edit 1094, decimal, bits
  std::string idValue;                   // edit 1008, hexadecimal, up to 8 digits

  // Key Value page (138)
  int buttonMode = 0;                    // list 1115: Normal, Matrix, Toggle, PWM, Scan
  int dataSize = 0;                      // list 1088: "0 " .. "8 " bits
  int dataInv = 0;                       // list 1089: "No Reverse ", "Reverse "
  int keyInv = 0;                        // list 1090: "Reverse ", "No Reverse "
  int onOffButtons = 0;                  // list 1087: "Single ", "Separated "
  int scanWaitTime = 0;                  // list 1086: "2 ", "4 ", "8 ", "16 " us
  std::array<std::string, kKeyCount> keyCode{};  // S1..S15, hexadecimal

  // LBD Status page (139)
  int lbdEnable = 0;                     // list 1030: "Disable", "Enable"
  int lbdDataSelector = 0;               // list 1031: "1 bit LBD status", "4 bit volt value"

  // Stop Bit page (140)
  int stopBitEnable = 0;                 // list 1033: "Disable ", "Enable "
};

}  // namespace kv::core
