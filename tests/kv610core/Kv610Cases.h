#pragma once
// Settings for each packet mode that the export and import tests share.
#include <string>
#include <vector>

#include "kv610/core/Kv610Settings.h"

namespace kv::kv610::testing {

struct ModeCase {
  std::string name;  // also the golden file's name
  S_Kv610Settings settings;
};

inline std::vector<ModeCase> ModeCases() {
  std::vector<ModeCase> cases;

  // Asynchronous Direct mode, TX "GPIO 0" and RX "GPIO 1", FSK on the +18 network.
  S_Kv610Settings direct;
  direct.packetMode = kModeDirect;
  direct.modulation = 1;
  direct.matchingNetwork = 1;
  direct.txPower = 4;
  direct.txPin = 0;
  direct.rxPin = 1;
  direct.frequency = "868";
  cases.push_back({"direct_async", direct});

  // Synchronous RX, Data "GPIO 2", Clock "IRQ".
  S_Kv610Settings directSync = direct;
  directSync.directMode = kDirectSynchronousRx;
  directSync.txPin = 2;
  directSync.rxPin = 2;
  cases.push_back({"direct_sync_rx", directSync});

  // Packet Mode 0 without preamble or whitening: no 0x0C or 0x73, 0x37 stays.
  S_Kv610Settings pm0;
  pm0.packetMode = kModePacket0;
  pm0.preambleEnable = 0;
  pm0.dataWhitening = 1;
  pm0.fifoLengthType = 1;
  pm0.pktEncType = 1;
  pm0.manchesterInv = 1;
  pm0.fecType = 2;
  pm0.payloadBitOrder = 1;
  cases.push_back({"packet_mode_0", pm0});

  // Packet Mode 1 with everything on: two-byte length, high byte first,
  // CRC-32 over 32 bits, a 4-byte sync word typed short.
  S_Kv610Settings pm1;
  pm1.packetMode = kModePacket1;
  pm1.fifoLengthType = 1;
  pm1.payloadLength = 1;
  pm1.payloadByteOrder = 1;
  pm1.payloadValue = "000E";
  pm1.crcLength = 3;
  pm1.crcInit = "FFFFFFFF";
  pm1.crcPolynomial = 8;
  pm1.syncValue = "98A7A7";
  pm1.preambleIrq = 1;
  pm1.syncIrq = 1;
  pm1.interruptSignal = 1;
  pm1.dataRate = "250";
  pm1.deviation = "125.00";
  pm1.paRamp = 1;
  cases.push_back({"packet_mode_1", pm1});

  // Packet Mode 2 as the dialog starts.
  cases.push_back({"packet_mode_2", S_Kv610Settings{}});

  // Packet Mode 3 with sync word and FCS2 (0x74 twice), address, a
  // register-counted two-byte sequence number, OOK.
  S_Kv610Settings pm3;
  pm3.packetMode = kModePacket3;
  pm3.modulation = kModulationOok;
  pm3.dataRate = "1.00";
  pm3.deviation = "NA";
  pm3.payloadLength = 1;
  pm3.payloadByteOrder = 0;
  pm3.payloadValue = "0100";
  pm3.addressField = 1;
  pm3.addressPosition = 1;
  pm3.addressDataLength = 1;
  pm3.addressValue = "A3A4";
  pm3.addressExchange = 1;
  pm3.addressMask = "0000FF00";
  pm3.seqnumField = 1;
  pm3.seqnumDataLength = 1;
  pm3.seqnumValue = "0102";
  pm3.fcs2Field = 1;
  pm3.ackRequest = 1;
  pm3.autoAck = 1;
  pm3.ackWaitTime = "3F";
  pm3.ackNode = {false, true, false, true};
  pm3.syncLength = 1;
  pm3.syncValue = "A7A7";
  pm3.crcRange = 0;
  cases.push_back({"packet_mode_3", pm3});

  // Packet Mode 3 with Length EN "Disable", a sync value shorter than its
  // length, counters for the sequence number, no FCS2, CRC off.
  S_Kv610Settings pm3Off = pm3;
  pm3Off.modulation = kModulationGfsk;
  pm3Off.dataRate = "10.00";
  pm3Off.deviation = "20.00";
  pm3Off.lengthEn = 0;
  pm3Off.syncLength = 4;
  pm3Off.syncValue = "F398A7A7";
  pm3Off.seqnumAutoIncrease = 1;
  pm3Off.fcs2Field = 0;
  pm3Off.addressField = 0;
  pm3Off.crcFunction = 0;
  cases.push_back({"packet_mode_3_length_off", pm3Off});
  return cases;
}

}  // namespace kv::kv610::testing
