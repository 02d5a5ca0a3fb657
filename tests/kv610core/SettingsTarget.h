/*
 * Implements the import target over a referenced S_Kv610Settings. Select looks the text up in the
 * list the control would show and stores the index in the mapped int field. SetText stores strings
 * in the mapped string field, SetCheck sets ackNode flags, and Run rewrites dependent fields as a
 * changed selection does. Controls are keyed by page and id together, because one id names
 * different fields on different pages. Some lists are computed from current fields, so selecting a
 * dependent control before its parent searches the wrong list.
 */
#pragma once
// A stand-in for the KV610 dialog over a settings snapshot: each control is
// the snapshot field it fills, each list offers its entries, and the
// handlers write the defaults the real ones write, so a step run in the
// wrong order shows. Records every step for the tests that look at order.
#include <map>
#include <string>
#include <vector>

#include "kv610/core/Kv610Import.h"

namespace kv::kv610::testing {

class SettingsTarget : public Kv610ImportTarget {
 public:
  // Holds a reference, so the snapshot must outlive this target and is changed in place.
  explicit SettingsTarget(S_Kv610Settings& s) : s_(s) {}

  // Gets one entry per call, such as "check <page>:1067 1" or "run <handler number>", and is never
  // cleared here.
  std::vector<std::string> steps;

  // The step is logged before the field changes. FindListEntry's index is stored and returned as
  // is, whatever it yields for absent text. Controls without a mapped field are still searched and
  // logged but change nothing.
  int Select(Kv610Control c, std::string_view text) override {
    int* field = List(c);
    const int found = FindListEntry(Items(c), text);
    steps.push_back("select " + Name(c) + " " + std::string(text));
    if (field != nullptr) *field = found;
    return found;
  }
  // Controls with no mapped int report kNoSelection.
  int Selection(Kv610Control c) override {
    const int* field = List(c);
    return field != nullptr ? *field : kNoSelection;
  }
  void SetText(Kv610Control c, std::string_view text) override {
    steps.push_back("text " + Name(c) + " " + std::string(text));
    if (std::string* field = Edit(c)) *field = std::string(text);
  }
  void SetCheck(Kv610Control c, bool checked) override {
    steps.push_back("check " + Name(c) + (checked ? " 1" : " 0"));
    // Only FCS2 ids 1066 to 1069 are backed, as ackNode[0] to ackNode[3], so checking 1067 sets
    // ackNode[1]. Any other check is only logged.
    if (c.page == Kv610Page::Fcs2 && c.id >= 1066 && c.id <= 1069) {
      s_.ackNode[static_cast<std::size_t>(c.id - 1066)] = checked;
    }
  }
  // Each handler refills fields from the current snapshot, so it must run after the selection it
  // depends on. Modulation OOK gives "1.00" and "NA", any other gives "10.00" and "20.00".
  // CrcLength 3 yields 2 * (3 + 1) = 8 F characters, SyncLength 1 picks A7A7 and AddrDataLength 1
  // picks A3A4. Out-of-range indices leave the field alone.
  void Run(Kv610Handler h) override {
    steps.push_back("run " + std::to_string(static_cast<int>(h)));
    static const char* kSync[8] = {"A7", "A7A7", "98A7A7", "F398A7A7", "98F398A7A7", "F398F398A7A7",
                                   "98F398F398A7A7", "F398F398F398A7A7"};
    static const char* kAddress[4] = {"A4", "A3A4", "A2A3A4", "A1A2A3A4"};
    switch (h) {
      case Kv610Handler::Modulation:
        s_.dataRate = s_.modulation == kModulationOok ? "1.00" : "10.00";
        s_.deviation = s_.modulation == kModulationOok ? "NA" : "20.00";
        break;
      case Kv610Handler::SyncLength:
        if (s_.syncLength >= 0 && s_.syncLength < 8) s_.syncValue = kSync[s_.syncLength];
        break;
      case Kv610Handler::CrcLength:
        if (s_.crcLength >= 0 && s_.crcLength < 4) s_.crcInit = std::string(static_cast<std::size_t>(2 * (s_.crcLength + 1)), 'F');
        break;
      case Kv610Handler::AddrDataLength:
        if (s_.addressDataLength >= 0 && s_.addressDataLength < 4) s_.addressValue = kAddress[s_.addressDataLength];
        break;
      // Packet Mode 2 keeps its payload value. Elsewhere index 0 gives two hex digits and index 1
      // gives four.
      case Kv610Handler::PayloadLength:
        if (s_.packetMode != kModePacket2 && s_.payloadLength >= 0 && s_.payloadLength < 2) {
          s_.payloadValue = s_.payloadLength == 0 ? "0E" : "000E";
        }
        break;
      case Kv610Handler::SeqnumDataLength:
        if (s_.seqnumDataLength >= 0 && s_.seqnumDataLength < 2) s_.seqnumValue = s_.seqnumDataLength == 0 ? "00" : "0000";
        break;
      default:
        break;
    }
  }

 private:
  // Copies the views into owned strings, so every branch of Items returns one type.
  static std::vector<std::string> Strings(const std::vector<std::string_view>& items) {
    return {items.begin(), items.end()};
  }
  static std::string Name(Kv610Control c) { return std::to_string(static_cast<int>(c.page)) + ":" + std::to_string(c.id); }

  // Builds a fresh list on each call. TX power depends on matchingNetwork, TX pin on directMode,
  // and RX pin on directMode and txPin, so these lists change with earlier selections. Unknown ids
  // yield an empty list.
  std::vector<std::string> Items(Kv610Control c) const {
    using P = Kv610Page;
    const auto de = Strings(DisableEnableItems());
    const auto lm = Strings(LsbMsbItems());
    switch (c.page) {
      case P::Main:
        switch (c.id) {
          case 1016: return Strings(ModulationItems());
          case 1014: case 1018: return de;
          case 1017: return Strings(MatchingNetworkItems());
          case 1019: return TxPowerItems(s_.matchingNetwork);
          case 1015: return {"Disable", "Enable", "ByPass"};
          case 1009: return {"Min", "Max"};
          case 1010: return {"1.7V", "1.6V", "1.5V", "1.4V"};
          case 1031: return Strings(PacketModeItems());
          default: return {};
        }
      case P::Basic:
        switch (c.id) {
          case 1159: return {"Independent", "Share"};
          case 1030: return Strings(DataWhiteningItems());
          case 1005: return Strings(PktEncTypeItems());
          case 1022: return Strings(ManchesterInvItems());
          case 1048: return Strings(FecTypeItems());
          case 1132: return Strings(ScrambleLengthItems());
          case 1133: return lm;
          case 1028: return Strings(InterruptSignalItems());
          case 1250: return Strings(DirectModeItems());
          case 1011: return Strings(TxPinItems(s_.directMode));
          case 1012: return Strings(RxPinItems(s_.directMode, s_.txPin));
          default: return {};
        }
      // Every Preamble and FCS2 list, and any unnamed Sync Word, Payload, Address, Seqnum or CRC
      // list, is the Disable/Enable pair.
      case P::Preamble: return de;
      case P::SyncWord:
        if (c.id == 1035) return {"1", "2", "3", "4", "5", "6", "7", "8"};
        return c.id == 1036 ? lm : de;
      case P::Payload:
        if (c.id == 1037) return {"1", "2"};
        if (c.id == 1050) return {"Low Byte First", "High Byte First"};
        return c.id == 1038 ? lm : de;
      case P::Address:
        if (c.id == 1052) return {"Length First", "Address First"};
        if (c.id == 1053) return {"1", "2", "3", "4"};
        return de;
      case P::Seqnum:
        if (c.id == 1021) return {"1", "2"};
        if (c.id == 1071) return {"Configure Through Registers", "Configure Through Counters"};
        return de;
      case P::Fcs2: return de;
      case P::Crc:
        if (c.id == 1075) return lm;
        if (c.id == 1076) return Strings(CrcLengthItems());
        if (c.id == 1077) return {"All Payload", "Data Field"};
        if (c.id == 1034) return Strings(CrcPolynomialItems());
        return de;
    }
    return {};
  }

  // The map is rebuilt on every call and points into s_. Ids such as 1022 and 1034 repeat on
  // different pages, hence the page-and-id key. A null result means the control has no int field.
  int* List(Kv610Control c) {
    using P = Kv610Page;
    const std::map<std::pair<P, int>, int*> lists{
        {{P::Main, 1016}, &s_.modulation}, {{P::Main, 1014}, &s_.paRamp}, {{P::Main, 1018}, &s_.agc},
        {{P::Main, 1017}, &s_.matchingNetwork}, {{P::Main, 1019}, &s_.txPower}, {{P::Main, 1015}, &s_.buckDcdc},
        {{P::Main, 1009}, &s_.buckCur}, {{P::Main, 1010}, &s_.buckVol}, {{P::Main, 1031}, &s_.packetMode},
        {{P::Basic, 1159}, &s_.fifoLengthType}, {{P::Basic, 1030}, &s_.dataWhitening},
        {{P::Basic, 1005}, &s_.pktEncType}, {{P::Basic, 1022}, &s_.manchesterInv}, {{P::Basic, 1048}, &s_.fecType},
        {{P::Basic, 1132}, &s_.scrambleLength}, {{P::Basic, 1133}, &s_.scrambleOrder},
        {{P::Basic, 1028}, &s_.interruptSignal}, {{P::Basic, 1250}, &s_.directMode}, {{P::Basic, 1011}, &s_.txPin},
        {{P::Basic, 1012}, &s_.rxPin}, {{P::Preamble, 1013}, &s_.preambleEnable}, {{P::Preamble, 1022}, &s_.preambleIrq},
        {{P::SyncWord, 1034}, &s_.syncWordEnable}, {{P::SyncWord, 1035}, &s_.syncLength},
        {{P::SyncWord, 1036}, &s_.syncBitOrder}, {{P::SyncWord, 1039}, &s_.syncManchester},
        {{P::SyncWord, 1164}, &s_.syncIrq}, {{P::Payload, 1166}, &s_.lengthEn}, {{P::Payload, 1037}, &s_.payloadLength},
        {{P::Payload, 1038}, &s_.payloadBitOrder}, {{P::Payload, 1050}, &s_.payloadByteOrder},
        {{P::Address, 1051}, &s_.addressField}, {{P::Address, 1052}, &s_.addressPosition},
        {{P::Address, 1053}, &s_.addressDataLength}, {{P::Address, 1054}, &s_.addressExchange},
        {{P::Seqnum, 1070}, &s_.seqnumField}, {{P::Seqnum, 1021}, &s_.seqnumDataLength},
        {{P::Seqnum, 1071}, &s_.seqnumAutoIncrease}, {{P::Fcs2, 1061}, &s_.fcs2Field}, {{P::Fcs2, 1062}, &s_.ackRequest},
        {{P::Fcs2, 1063}, &s_.autoAck}, {{P::Fcs2, 1064}, &s_.ackPayload}, {{P::Crc, 1074}, &s_.crcFunction},
        {{P::Crc, 1075}, &s_.crcBitOrder}, {{P::Crc, 1076}, &s_.crcLength}, {{P::Crc, 1077}, &s_.crcRange},
        {{P::Crc, 1078}, &s_.crcInv}, {{P::Crc, 1034}, &s_.crcPolynomial},
    };
    const auto it = lists.find({c.page, c.id});
    return it == lists.end() ? nullptr : it->second;
  }

  // Text fields use the same scheme: 1062 and 1051 each name several fields depending on the page.
  // A null result means the text is only logged.
  std::string* Edit(Kv610Control c) {
    using P = Kv610Page;
    const std::map<std::pair<P, int>, std::string*> edits{
        {{P::Main, 1001}, &s_.frequency}, {{P::Main, 1004}, &s_.xtalFrequency}, {{P::Main, 1142}, &s_.dataRate},
        {{P::Main, 1062}, &s_.deviation}, {{P::Basic, 1062}, &s_.scrambleInit},
        {{P::Preamble, 1014}, &s_.preambleLength}, {{P::Preamble, 1020}, &s_.preambleValue},
        {{P::Preamble, 1062}, &s_.rxMatchLength}, {{P::SyncWord, 1051}, &s_.syncValue},
        {{P::Payload, 1051}, &s_.payloadValue}, {{P::Address, 1060}, &s_.addressValue},
        {{P::Address, 1055}, &s_.addressMask}, {{P::Seqnum, 1062}, &s_.seqnumValue},
        {{P::Fcs2, 1065}, &s_.ackWaitTime}, {{P::Crc, 1051}, &s_.crcInit},
    };
    const auto it = edits.find({c.page, c.id});
    return it == edits.end() ? nullptr : it->second;
  }

  S_Kv610Settings& s_;
};

}  // namespace kv::kv610::testing
