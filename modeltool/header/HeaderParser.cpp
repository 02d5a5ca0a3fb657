/*
 * Parses configuration header bytes back into summary texts and a register image. The bytes go
 * from code page 936 to UTF-8 and then to UTF-32, so columns count characters. They are split into
 * lines with any CR removed, and each line goes to ParseLine, which recognises table rows and
 * summary lines by the characters at fixed columns. ExtractValueText and ReadRowNumber offer the
 * same value and number readers on UTF-8 text.
 */
#include "HeaderParser.h"

#include <cstddef>

#include "shared/files/CodePage.h"
#include "Utf.h"

namespace kv::header {
namespace {

using Line = std::u32string_view;

// The character at `column`, or 0 past the end (matches nothing).
char32_t At(Line line, std::size_t column) { return column < line.size() ? line[column] : 0; }

// Up to `count` characters from `start`; "" when start is past the end.
Line Mid(Line line, std::size_t start, std::size_t count = Line::npos) {
  if (start >= line.size()) return {};
  return line.substr(start, count);
}

std::u32string_view ExtractValue(Line line, int mode, Line unit) {
  switch (mode) {
    case 0: {
      const std::size_t eq = line.find(U'=');
      return Mid(line, eq == Line::npos ? 1 : eq + 2);
    }
    case 1: {
      const std::size_t at = unit.empty() ? 0 : line.find(unit);
      const Line head = at == Line::npos ? Line{} : line.substr(0, at);
      return ExtractValue(head, 0, {});
    }
    case 2: {
      const std::size_t x = line.find(U'x');
      return Mid(line, x == Line::npos ? 0 : x + 1);
    }
    default:
      return line;
  }
}

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

int HexDigit(char32_t c) {
  if (c >= U'0' && c <= U'9') return static_cast<int>(c - U'0');
  if (c >= U'A' && c <= U'F') return static_cast<int>(c - U'A') + 10;
  if (c >= U'a' && c <= U'f') return static_cast<int>(c - U'a') + 10;
  return -1;
}

// Blanks at both ends are trimmed, and a leading "0x" or "0X" switches to base 16. Every remaining
// character must be a digit of that base, so "1A" fails in decimal and "0x" alone fails as empty.
// Signs are not accepted, and passing 0xFFFFFFFF rejects the text, which also stops the sum from
// overflowing. Example: " 0x1F " gives 31.
std::optional<long long> ReadNumber(Line text) {
  std::size_t i = 0;
  std::size_t end = text.size();
  while (i < end && IsBlank(text[i])) ++i;
  while (end > i && IsBlank(text[end - 1])) --end;
  int base = 10;
  if (end - i >= 2 && text[i] == U'0' && (text[i + 1] == U'x' || text[i + 1] == U'X')) {
    base = 16;
    i += 2;
  }
  if (i == end) return std::nullopt;
  long long value = 0;
  for (; i < end; ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0 || digit >= base) return std::nullopt;
    value = value * base + digit;
    if (value > 0xFFFFFFFFLL) return std::nullopt;  // far beyond any register or byte
  }
  return value;
}

void ParseLine(Line line, S_ParsedHeader& out) {
  // Table row: "{" in column 2 and "}" in column 12.
  if (At(line, 2) == U'{' && At(line, 12) == U'}') {
    const std::size_t brace = line.find(U'{');
    const std::size_t comma = line.find(U',');
    const auto reg = ReadNumber(Mid(line, brace + 1, 4));
    const auto value = comma == Line::npos ? std::nullopt : ReadNumber(Mid(line, comma + 1, 4));
    const bool usable = reg && value && *reg >= 0 &&
                        *reg < static_cast<long long>(core::kRegisterCount) && *value >= 0 &&
                        *value <= 0xFF;
    if (usable) {
      out.image[static_cast<std::size_t>(*reg)] = static_cast<std::int32_t>(*value);
      out.rowPresent[static_cast<std::size_t>(*reg)] = true;
      ++out.rowsRead;
    } else {
      ++out.rowsSkipped;
    }
    return;
  }
  // Summary lines have "*" in column 1 and are told apart by letters from column 3 on. The
  // data-rate test (R in column 8) comes before the deviation test, since both start with D, and
  // the first match wins.
  if (At(line, 1) == U'*') {
    if (At(line, 3) == U'N' && At(line, 4) == U'a' && At(line, 5) == U'm') {
      out.modelName = EncodeUtf8(ExtractValue(line, 0, {}));
      return;
    }
    if (At(line, 3) == U'X' && At(line, 4) == U'T') {
      out.xtalText = EncodeUtf8(ExtractValue(line, 1, U"M"));
      return;
    }
    if (At(line, 3) == U'D' && At(line, 8) == U'R') {
      out.dataRateText = EncodeUtf8(ExtractValue(line, 1, U"K"));
      return;
    }
    if (At(line, 3) == U'D' && At(line, 5) == U'v') {
      out.deviationText = EncodeUtf8(ExtractValue(line, 1, U"K"));
      return;
    }
    if (At(line, 3) == U'T' && At(line, 4) == U'R' && At(line, 5) == U'x') {
      out.networkText = EncodeUtf8(ExtractValue(line, 1, U"dBm"));
      return;
    }
  }
  if (At(line, 0) == U'}') out.endLineSeen = true;
}

}  // namespace

std::string ExtractValueText(std::string_view line, int mode, std::string_view unit) {
  const std::u32string text = DecodeUtf8(line);
  const std::u32string unitText = DecodeUtf8(unit);
  return EncodeUtf8(ExtractValue(text, mode, unitText));
}

std::optional<long long> ReadRowNumber(std::string_view text) {
  return ReadNumber(DecodeUtf8(text));
}

S_ParsedHeader ParseConfigHeader(std::string_view fileBytes, const core::RegisterImage& base) {
  S_ParsedHeader out;
  // Registers without an accepted row keep the values of the base image.
  out.image = base;
  const std::u32string text = DecodeUtf8(kv::files::Cp936ToUtf8(fileBytes));
  const Line all(text);
  std::size_t start = 0;
  // Nothing after the first line that starts with "}" is parsed.
  while (start < all.size() && !out.endLineSeen) {
    std::size_t end = all.find(U'\n', start);
    if (end == Line::npos) end = all.size();
    Line line = all.substr(start, end - start);
    // A CR LF file leaves a CR at the end of each line; it is removed so the last value on the
    // line does not carry it.
    if (!line.empty() && line.back() == U'\r') line.remove_suffix(1);
    ParseLine(line, out);
    start = end + 1;
  }
  return out;
}

}  // namespace kv::header
