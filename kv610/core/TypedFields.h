#pragma once
// The fields of the KV610 window that take typed numbers, and what each
// takes. Nothing typed reaches a header unless it is wholly a number of its
// field's kind, within the field's range and its register's width: the export
// and the fields' focus-loss checks judge a text by the same rules (but for
// the two lengths, which the page keeps as floats until the export).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Kv610Import.h"  // Kv610Control
#include "Kv610Settings.h"
#include "shared/text/FieldRules.h"

namespace kv::kv610 {

// The shared rules of a typed field, under the names this tool uses.
using kv::text::FieldKind;
using kv::text::FieldRule;
using kv::text::FieldTakes;
using kv::text::FieldTakesMessage;
using kv::text::ReadFieldNumber;

// The rules of the fields with a focus-loss check.
FieldRule DataRateRule(bool ook);      // 0..300 kbps, under OOK 0.1..40
// The header takes the integer the length's text starts with, so the export
// takes a whole number only ("32", "32.0", "32."; not "32.5", written as 32).
inline constexpr FieldRule kPreambleLengthRule{.kind = FieldKind::kWholeDecimal, .min = 1, .max = 255};
inline constexpr FieldRule kMatchLengthRule{.kind = FieldKind::kWholeDecimal, .min = 0, .max = 127};
// The page keeps both lengths as floats: leaving the field takes any number
// within the range.
constexpr FieldRule OnLeaving(FieldRule rule) {
  rule.kind = FieldKind::kDecimal;
  return rule;
}
// The wait time's field has no length limit: zeros in front are the same value.
inline constexpr FieldRule kAckWaitTimeRule{
    .kind = FieldKind::kHex, .bytes = 1, .hexMax = 0x3F, .leadingZeros = true};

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
