#pragma once
// What a typed field takes: a decimal or whole number within a range, or
// hexadecimal digits within a register's width. A text leaves a tool only
// when it is wholly such a number; the focus-loss checks, the board
// operations and the header exports of every tool judge it by these rules.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kv::text {

// kHex: hexadecimal digits only. kScannedHex: a hexadecimal number as "%X"
// reads the whole text (blanks around it, "0x", leading zeros: see
// ReadWholeScannedHex); a run of more than one register is also read two
// characters a register, as its registers are filled, and both readings
// must give the same number. kWholeDecimal: a whole number, also when written
// as a decimal ("6", "6.0", "6."): the text is wholly a decimal number, and
// reading only its leading digits as an integer gives the same number ("6.5"
// and "1e2" give another: 6, 1).
enum class FieldKind { kDecimal, kInteger, kHex, kScannedHex, kWholeDecimal };

struct FieldRule {
  FieldKind kind = FieldKind::kDecimal;
  // Decimal and integer fields: the range, its ends included unless open.
  double min = 0;
  double max = 0;
  bool minOpen = false;
  bool maxOpen = false;
  std::string_view unit = {};  // written after the range in the message
  // Hexadecimal fields: the register's width (two digits a byte, 1..8) and,
  // when not 0, the largest value the field takes (kScannedHex: at most four
  // registers, and the largest value is always given).
  int bytes = 1;
  std::uint32_t hexMax = 0;
  // More digits than the width holds, when those in front are zeros ("003F"
  // is 3F): a field without a length limit.
  bool leadingZeros = false;
};

// The number a decimal or integer field's text is, whole, range aside; none
// for a text that is no number of the field's kind (and for a hex field).
std::optional<double> ReadFieldNumber(const FieldRule& rule, std::string_view text);
// Whether the text is wholly a number of the rule's kind, in its range and width.
bool FieldTakes(const FieldRule& rule, std::string_view text);
// "<name> must be ...!": what the field takes.
std::string FieldTakesMessage(std::string_view name, const FieldRule& rule);

}  // namespace kv::text
