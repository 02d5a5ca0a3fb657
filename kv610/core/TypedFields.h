#pragma once
// The fields of the KV610 window that take typed numbers, and what each
// takes. Nothing typed reaches a header unless it is wholly a number of its
// field's kind, within the field's range and its register's width: the export
// and the fields' focus-loss checks judge a text by the same rule.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Kv610Import.h"  // Kv610Control
#include "Kv610Settings.h"

namespace kv::kv610 {

enum class FieldKind { kDecimal, kInteger, kHex };

struct FieldRule {
  FieldKind kind = FieldKind::kDecimal;
  // Decimal and integer fields: the range, its ends included unless open.
  double min = 0;
  double max = 0;
  bool minOpen = false;
  bool maxOpen = false;
  std::string_view unit = {};  // written after the range in the message
  // Hexadecimal fields: the register's width (two digits a byte) and, when
  // not 0, the largest value the field takes.
  int bytes = 1;
  std::uint32_t hexMax = 0;
};

// The number a decimal or integer field's text is, whole, range aside; none
// for a text that is no number of the field's kind (and for a hex field).
std::optional<double> ReadFieldNumber(const FieldRule& rule, std::string_view text);
// Whether the text is wholly a number of the rule's kind, in its range and width.
bool FieldTakes(const FieldRule& rule, std::string_view text);
// "<name> must be ...!": what the field takes.
std::string FieldTakesMessage(std::string_view name, const FieldRule& rule);

// The rules of the fields with a focus-loss check.
FieldRule DataRateRule(bool ook);      // 0..300 kbps, under OOK 0.1..40
inline constexpr FieldRule kPreambleLengthRule{.kind = FieldKind::kInteger, .min = 1, .max = 255};
inline constexpr FieldRule kMatchLengthRule{.kind = FieldKind::kInteger, .min = 0, .max = 127};
inline constexpr FieldRule kAckWaitTimeRule{.kind = FieldKind::kHex, .bytes = 1, .hexMax = 0x3F};

struct TypedFieldRefusal {
  Kv610Control control;  // the field, to put the keyboard on
  std::string message;   // names the field and what it takes
};

// The first typed field the export of these settings reads whose text the
// field does not take, in the window's order; none when all are taken.
// Fields the chosen packet mode does not write are not looked at, nor those
// whose width a list without selection leaves open (the list is named then).
std::optional<TypedFieldRefusal> CheckTypedFields(const S_Kv610Settings& s);

}  // namespace kv::kv610
