/*
 * Lists every typed edit field in window order, with its control, header name, settings member,
 * rule and a predicate telling whether the export reads it. CheckTypedFields walks the list and
 * skips fields the predicate excludes. It judges each remaining text by a rule built from the
 * current settings and stops at the first text refused. Rules may depend on other settings: the
 * data-rate range follows OOK, and hex widths follow the length lists.
 */
#include "TypedFields.h"

#include "RegisterBuilders.h"

namespace kv::kv610 {
namespace {

// Up to the top of the highest band the band register (0x20) encodes.
constexpr FieldRule kFrequencyRule{.kind = FieldKind::kDecimal, .min = 200, .max = 1000, .unit = "MHz"};
// The crystal word is x * 2^24 in 32 bits.
constexpr FieldRule kXtalRule{
    .kind = FieldKind::kDecimal, .min = 0, .max = 256, .minOpen = true, .maxOpen = true, .unit = "MHz"};
// The deviation code, D / 1000 * 4096 rounded, has 12 bits.
constexpr FieldRule kDeviationRule{.kind = FieldKind::kDecimal, .min = 0, .max = 999.87, .unit = "KHz"};

// This gives a hex rule only `bytes` wide with no upper value, so Hex(4) takes up to eight digits.
constexpr FieldRule Hex(int bytes) { return FieldRule{.kind = FieldKind::kHex, .bytes = bytes}; }

// Fields that only packet modes write pass this test only for modes between kModePacket0 and
// kModePacket3.
bool InPacketMode(const S_Kv610Settings& s) { return s.packetMode >= kModePacket0 && s.packetMode <= kModePacket3; }
// A list without selection (-1) fails this test, so the width built from that list is never asked
// for.
bool Selected(int index, int count) { return index >= 0 && index < count; }

// `text` is a pointer to member, so one table reaches every string field. `rule` is a function
// because widths change with the settings.
struct TypedField {
  Kv610Control control;
  std::string_view name;  // as the header names it
  std::string S_Kv610Settings::*text;
  FieldRule (*rule)(const S_Kv610Settings&);
  // Whether the export of these settings reads the field.
  bool (*read)(const S_Kv610Settings&);
};

bool Always(const S_Kv610Settings&) { return true; }

// Every typed field of the window, in its order: the main dialog, then the
// pages in the order of their tabs.
const TypedField kTypedFields[] = {
    {{Kv610Page::Main, 1001}, "Frequency", &S_Kv610Settings::frequency,
     [](const S_Kv610Settings&) { return kFrequencyRule; }, Always},
    {{Kv610Page::Main, 1004}, "XTAL Frequency", &S_Kv610Settings::xtalFrequency,
     [](const S_Kv610Settings&) { return kXtalRule; }, Always},
    {{Kv610Page::Main, 1142}, "Data Rate", &S_Kv610Settings::dataRate,
     [](const S_Kv610Settings& s) { return DataRateRule(s.modulation == kModulationOok); }, Always},
    // Under OOK the deviation shows "NA" and the calculator takes no deviation.
    {{Kv610Page::Main, 1062}, "Deviation", &S_Kv610Settings::deviation,
     [](const S_Kv610Settings&) { return kDeviationRule; },
     [](const S_Kv610Settings& s) { return s.modulation != kModulationOok; }},
    {{Kv610Page::Basic, 1062}, "Scramble Init", &S_Kv610Settings::scrambleInit,
     [](const S_Kv610Settings&) { return Hex(1); }, InPacketMode},
    {{Kv610Page::Preamble, 1014}, "Preamble Length", &S_Kv610Settings::preambleLength,
     [](const S_Kv610Settings&) { return kPreambleLengthRule; },
     [](const S_Kv610Settings& s) { return InPacketMode(s) && s.preambleEnable != 0; }},
    {{Kv610Page::Preamble, 1020}, "Preamble Value", &S_Kv610Settings::preambleValue,
     [](const S_Kv610Settings&) { return Hex(1); },
     [](const S_Kv610Settings& s) { return InPacketMode(s) && s.preambleEnable != 0; }},
    {{Kv610Page::Preamble, 1062}, "RX Match Length", &S_Kv610Settings::rxMatchLength,
     [](const S_Kv610Settings&) { return kMatchLengthRule; }, InPacketMode},
    {{Kv610Page::SyncWord, 1051}, "SyncWord Value", &S_Kv610Settings::syncValue,
     [](const S_Kv610Settings& s) { return Hex(SyncWordBytes(s)); },
     [](const S_Kv610Settings& s) { return InPacketMode(s) && s.syncWordEnable != 0 && Selected(s.syncLength, 8); }},
    {{Kv610Page::Payload, 1051}, "Payload Length Value", &S_Kv610Settings::payloadValue,
     [](const S_Kv610Settings& s) { return Hex(PayloadValueBytes(s)); },
     [](const S_Kv610Settings& s) {
       // The payload value is checked only in Packet1 or Packet3, with a valid length selection.
       return (s.packetMode == kModePacket1 || s.packetMode == kModePacket3) && Selected(s.payloadLength, 2);
     }},
    {{Kv610Page::Address, 1060}, "Address Value", &S_Kv610Settings::addressValue,
     [](const S_Kv610Settings& s) { return Hex(AddressBytes(s)); },
     [](const S_Kv610Settings& s) {
       // The address value needs Packet3, the address field on and a length index of 0..3.
       return s.packetMode == kModePacket3 && s.addressField != 0 && Selected(s.addressDataLength, 4);
     }},
    {{Kv610Page::Address, 1055}, "Address Bits Mask", &S_Kv610Settings::addressMask,
     [](const S_Kv610Settings&) { return Hex(4); },
     [](const S_Kv610Settings& s) { return s.packetMode == kModePacket3 && s.addressField != 0; }},
    {{Kv610Page::Seqnum, 1062}, "Seqnum Initial Value", &S_Kv610Settings::seqnumValue,
     [](const S_Kv610Settings& s) { return Hex(SeqnumBytes(s)); },
     [](const S_Kv610Settings& s) {
       // The seqnum value is checked only when auto increase is off.
       return s.packetMode == kModePacket3 && s.seqnumField != 0 && s.seqnumAutoIncrease == 0 &&
              Selected(s.seqnumDataLength, 2);
     }},
    {{Kv610Page::Fcs2, 1065}, "FCS2 Auto Ack Wait Time", &S_Kv610Settings::ackWaitTime,
     [](const S_Kv610Settings&) { return kAckWaitTimeRule; },
     [](const S_Kv610Settings& s) { return s.packetMode == kModePacket3 && s.fcs2Field != 0; }},
    {{Kv610Page::Crc, 1051}, "CRC Init", &S_Kv610Settings::crcInit,
     [](const S_Kv610Settings& s) { return Hex(CrcInitBytes(s)); },
     [](const S_Kv610Settings& s) {
       // Packet0 never checks CRC Init. Packet1..3 check it only with CRC on and a length chosen.
       return s.packetMode >= kModePacket1 && s.packetMode <= kModePacket3 && s.crcFunction != 0 &&
              Selected(s.crcLength, 4);
     }},
};

}  // namespace

// Zero passes the non-OOK range, while under OOK the rate must be at least 0.1.
FieldRule DataRateRule(bool ook) {
  return ook ? FieldRule{.kind = FieldKind::kDecimal, .min = 0.1, .max = 40, .unit = "Kbps"}
             : FieldRule{.kind = FieldKind::kDecimal, .min = 0, .max = 300, .unit = "Kbps"};
}

std::optional<TypedFieldRefusal> CheckTypedFields(const S_Kv610Settings& s) {
  for (const TypedField& field : kTypedFields) {
    // The predicate runs before the rule. A length list without selection would otherwise build
    // Hex(SyncWordBytes(s)) from an index of -1.
    if (!field.read(s)) continue;
    const FieldRule rule = field.rule(s);
    // Table order decides which field gets the keyboard when several are refused.
    if (!FieldTakes(rule, s.*field.text)) return TypedFieldRefusal{field.control, FieldTakesMessage(field.name, rule)};
  }
  // nullopt also results when no field is read at all.
  return std::nullopt;
}

}  // namespace kv::kv610
