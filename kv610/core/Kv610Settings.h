#pragma once
// The KV610 tool's settings as the register builders and the header export
// read them: one field per control of the main dialog and the eight pages.
// Edit texts are kept exactly as typed; drop lists by the index of their
// selected entry (kNoSelection when nothing is selected).
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace kv::kv610 {

inline constexpr int kNoSelection = -1;

// Selection index of the Packet Mode list (main 1031).
enum PacketMode : int {
  kModeDirect = 0,
  kModePacket0 = 1,
  kModePacket1 = 2,
  kModePacket2 = 3,
  kModePacket3 = 4,
};

// Modulation (main 1016) entries.
inline constexpr int kModulationGfsk = 0;
inline constexpr int kModulationOok = 2;

// Direct Mode (Basic 1250) entries.
inline constexpr int kDirectAsynchronous = 0;
inline constexpr int kDirectSynchronousTx = 1;
inline constexpr int kDirectSynchronousRx = 2;

struct S_Kv610Settings {
  // Main dialog.
  std::string frequency = "433.92";      // 1001, MHz
  std::string xtalFrequency = "30.000000";  // 1004, MHz
  std::string dataRate = "10.00";        // 1142, kbps
  std::string deviation = "20.00";       // 1062, kHz ("NA" under OOK)
  int modulation = kModulationGfsk;      // 1016
  int paRamp = 0;                        // 1014
  int agc = 1;                           // 1018
  int matchingNetwork = 0;               // 1017: "+13 dBm", "+18 dBm"
  int txPower = 0;                       // 1019: highest level first
  int buckDcdc = 0;                      // 1015 (hidden): "Disable", "Enable", "ByPass"
  int buckCur = 1;                       // 1009 (hidden): "Min", "Max"
  int buckVol = 0;                       // 1010 (hidden): "1.7V" .. "1.4V"
  int packetMode = kModePacket2;         // 1031

  // Basic Settings.
  int fifoLengthType = 0;                // 1159: "Independent", "Share"
  int dataWhitening = 0;                 // 1030: "Enable", "Disable"
  int pktEncType = 0;                    // 1005
  int manchesterInv = 0;                 // 1022
  int fecType = 0;                       // 1048
  std::string scrambleInit = "FF";       // 1062, hex
  int scrambleLength = 0;                // 1132: "PN9", "PN7"
  int scrambleOrder = 0;                 // 1133: "LSB", "MSB"
  int interruptSignal = 0;               // 1028: "Level", "Pulse (1us)"
  int directMode = kDirectAsynchronous;  // 1250
  int txPin = 0;                         // 1011 (TX or Data)
  int rxPin = 0;                         // 1012 (RX or Clock)

  // Preamble Settings.
  int preambleEnable = 1;                // 1013
  std::string preambleLength = "32";     // 1014, decimal
  std::string preambleValue = "55";      // 1020, hex
  int preambleIrq = 0;                   // 1022
  std::string rxMatchLength = "6";       // 1062, decimal

  // SyncWord Settings.
  int syncWordEnable = 1;                // 1034
  int syncLength = 3;                    // 1035: "1" .. "8" bytes
  int syncBitOrder = 0;                  // 1036
  int syncManchester = 0;                // 1039
  int syncIrq = 0;                       // 1164
  std::string syncValue = "F398A7A7";    // 1051, hex

  // Payload Settings.
  int lengthEn = 1;                      // 1166: "Disable", "Enable"
  int payloadLength = 0;                 // 1037: "1", "2" bytes
  int payloadBitOrder = 0;               // 1038
  int payloadByteOrder = 0;              // 1050
  std::string payloadValue = "0E";       // 1051, hex

  // Address Settings.
  int addressField = 1;                  // 1051
  int addressPosition = 0;               // 1052: "Length First", "Address First"
  int addressDataLength = 3;             // 1053: "1" .. "4" bytes
  int addressExchange = 0;               // 1054
  std::string addressValue = "A1A2A3A4"; // 1060, hex
  std::string addressMask = "00000000";  // 1055, hex

  // Seqnum Settings.
  int seqnumField = 0;                   // 1070
  int seqnumDataLength = 0;              // 1021: "1", "2" bytes
  int seqnumAutoIncrease = 0;            // 1071: through registers, through counters
  std::string seqnumValue = "00";        // 1062, hex

  // FCS2 Settings.
  int fcs2Field = 1;                     // 1061
  int ackRequest = 0;                    // 1062
  int autoAck = 0;                       // 1063
  int ackPayload = 0;                    // 1064
  std::string ackWaitTime = "1F";        // 1065, hex
  std::array<bool, 4> ackNode{};         // 1066 .. 1069: Data Length, Address, Seqnum, FCS2 Data

  // CRC Settings.
  int crcFunction = 1;                   // 1074
  int crcBitOrder = 0;                   // 1075
  int crcLength = 1;                     // 1076: "8 bits" .. "32 bits"
  int crcRange = 1;                      // 1077: "All Payload", "Data Field"
  int crcInv = 1;                        // 1078
  int crcPolynomial = 7;                 // 1034
  std::string crcInit = "FFFF";          // 1051, hex

  friend bool operator==(const S_Kv610Settings&, const S_Kv610Settings&) = default;
};

// The entries of the lists whose text the header names, in template order.
const std::vector<std::string_view>& ModulationItems();
const std::vector<std::string_view>& DisableEnableItems();
const std::vector<std::string_view>& MatchingNetworkItems();
const std::vector<std::string_view>& PacketModeItems();
const std::vector<std::string_view>& DirectModeItems();
const std::vector<std::string_view>& DataWhiteningItems();
const std::vector<std::string_view>& PktEncTypeItems();
const std::vector<std::string_view>& ManchesterInvItems();
const std::vector<std::string_view>& FecTypeItems();
const std::vector<std::string_view>& ScrambleLengthItems();
const std::vector<std::string_view>& LsbMsbItems();
const std::vector<std::string_view>& InterruptSignalItems();
const std::vector<std::string_view>& CrcLengthItems();
const std::vector<std::string_view>& CrcPolynomialItems();

// The TX power entries of a matching network: "+18 dBm" .. "0 dBm" for
// network 1 ("+18 dBm"), "+13 dBm" .. "0 dBm" for any other.
std::vector<std::string> TxPowerItems(int matchingNetwork);
// Highest TX power of a network: 18 for network 1, else 13.
int TopTxPower(int matchingNetwork);

// The pin lists of the Direct mode: TX (or Data) by the Direct Mode, RX (or
// Clock) by the Direct Mode and the TX pin. Empty when an index is outside
// its list.
std::vector<std::string_view> TxPinItems(int directMode);
std::vector<std::string_view> RxPinItems(int directMode, int txPin);

// The selected entry's text, or an empty text for no (or no such) entry.
std::string_view ItemText(const std::vector<std::string_view>& items, int index);

}  // namespace kv::kv610
