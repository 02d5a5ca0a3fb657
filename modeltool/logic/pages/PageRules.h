#pragma once
// Rules every packet page shares: the integer exchange between edits and the
// page's integer fields, the range messages, and the width check of a
// hexadecimal value against a length in bits.
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "WindowControls.h"

namespace kv::logic::pages {

// The prompt for an edit whose text is not an integer.
inline constexpr std::string_view kIntegerPrompt = "请输入一个整数。";
inline constexpr std::string_view kWarningCaption = "Warning";

// An integer edit as the pages read it: blanks, an
// optional sign, at least one digit, trailing blanks, within 32 bits.
// Anything else is not an integer.
std::optional<int> ParseExchangeInteger(std::string_view text);

// One integer field of a page, exchanged with its edit.
struct IntegerField {
  int editId;
  int* value;
};

// Reads the fields in order. A text that is not an integer brings the integer
// prompt; its field keeps its value, the edit shows that value again, and the
// fields after it are not read. Returns false when a text was refused.
bool ReadIntegerFields(WindowControls& page, std::span<const IntegerField> fields);
// Writes the fields into their edits; an edit already showing its value is
// not set again (so it fires no change).
void WriteIntegerFields(WindowControls& page, std::span<const IntegerField> fields);

// "Warning" box with the warning icon (integer range messages).
void WarnRange(WindowControls& page, std::string_view text);
// "Warning" box without icon (hexadecimal value messages).
void WarnValue(WindowControls& page, std::string_view text, BoxOwner owner = BoxOwner::UnderCursor);

// Value label of a hexadecimal field n bits wide (n in 1..32):
// "Value (0x00/0x01)" for 1, else "Value (0-0x" + 2^n-1 in 2*ceil(n/8) digits + ")".
std::string HexWidthLabel(int bits);
// Digits of a hexadecimal field n bits wide: 2, 4, 6 or 8.
int HexWidthDigits(int bits);

// The shared check of the Head/Sync and ID/ADDR values: adapts the value
// label and the value field's limit to the length, and below 32 bits
// replaces a value too large for the length (or no number) by zeros after
// `message`; at 32 bits it takes every text.
void CheckHexWidthRange(WindowControls& page, int labelId, int valueFieldId,
                        std::string_view lengthText, std::string_view valueText,
                        std::string_view message);

// The tab host's page area: the tab control's client rectangle less a side
// margin of hostWidth/1120, a top margin of hostHeight*23/366 (the tabs) and
// a bottom margin of hostHeight/366 (integer divisions).
PixelRect TabPageRect(const PixelRect& tabClient, int hostWidth, int hostHeight);

}  // namespace kv::logic::pages
