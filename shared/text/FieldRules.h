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

enum class FieldKind {
  kDecimal,
  kInteger,
  kHex,
  // A whole number, also when written as a decimal ("6", "6.0", "6."): the
  // text is wholly a decimal number, and reading only its leading digits as
  // an integer gives the same number ("6.5" and "1e2" give another: 6, 1).
  kWholeDecimal,
};

struct FieldRule {
  FieldKind kind = FieldKind::kDecimal;
  // Decimal and integer fields: the range, its ends included unless open.
  double min = 0;
  double max = 0;
  bool minOpen = false;
  bool maxOpen = false;
  std::string_view unit = {};  // written after the range in the message
  // Hexadecimal fields: the register's width (two digits a byte, 1..8) and,
  // when not 0, the largest value the field takes.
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
