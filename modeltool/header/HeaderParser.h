#pragma once
// Reading a configuration header back: the summary values the import takes
// from text and the register table. Recognition is by fixed columns, as the
// export writes them; every other line is ignored.
#include <optional>
#include <string>
#include <string_view>

#include "modeltool/core/RegisterImage.h"

namespace kv::header {

// The value part of a summary line (mode 0: after "= "; mode 1: the same,
// cut before the first occurrence of `unit`; mode 2: after the first "x";
// any other mode: the line unchanged). Positions past the end give "".
std::string ExtractValueText(std::string_view line, int mode, std::string_view unit = {});

// A register-row number: "0x" followed by hexadecimal digits, or decimal
// digits, with optional blanks around; nullopt when the text holds anything else.
std::optional<long long> ReadRowNumber(std::string_view text);

struct S_ParsedHeader {
  // Summary texts (UTF-8); nullopt when the file has no such line.
  std::optional<std::string> modelName;
  std::optional<std::string> xtalText;
  std::optional<std::string> dataRateText;
  std::optional<std::string> deviationText;
  std::optional<std::string> networkText;  // "TRx Matching Network" without "dBm"
  // The base image overlaid with every accepted table row.
  core::RegisterImage image{};
  core::RegisterRows rowPresent{};  // registers the table has an accepted row for
  int rowsRead = 0;       // rows accepted into the image
  int rowsSkipped = 0;    // rows whose register or value could not be used
  bool endLineSeen = false;
};

// Parses file bytes (code page 936) over a copy of `base`. A row whose
// register is outside the image, whose register or value text cannot be read,
// or whose value is outside 0..255 is skipped.
S_ParsedHeader ParseConfigHeader(std::string_view fileBytes, const core::RegisterImage& base);

}  // namespace kv::header
