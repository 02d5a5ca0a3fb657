/*
 * Validates a custom-burn header file and turns its rows into register texts. PrepareCustomBurn
 * runs the path, file and link checks. ParseCustomBurn then overlays each usable
 * "{register,value}" row on the model's default image until the "#e" end line, and formats every
 * register. CommitCustomBurn copies the texts into the store only for a Ready result.
 */
#include "CustomBurnParser.h"

#include <filesystem>

#include "shared/files/CodePage.h"
#include "shared/files/HeaderFile.h"
#include "HeaderParser.h"
#include "shared/text/HexText.h"

namespace kv::header {
namespace {

constexpr std::string_view kNoFile = "No File to Read!";
constexpr std::string_view kWrongPath = "Wrong Path!";
constexpr std::string_view kNotConnected = "Not Connect!";
constexpr std::string_view kFormatError = "Error File Format!";

S_CustomBurnResult Refused(CustomBurnStatus status, std::string_view message) {
  S_CustomBurnResult result;
  result.status = status;
  result.message = std::string(message);
  return result;
}

// Reads one row into the image; false when it cannot be used.
bool ReadRow(std::string_view line, core::RegisterImage& image) {
  // Example: "  {0x05,0x3C}," yields the inner text "0x05,0x3C", register 5 and value 0x3C. Any
  // text after the first "}" is ignored.
  const std::size_t open = line.find('{');
  const std::size_t close = line.find('}', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return false;
  const std::string_view inner = line.substr(open + 1, close - open - 1);
  const std::size_t comma = inner.find(',');
  if (comma == std::string_view::npos) return false;
  const auto reg = ReadRowNumber(inner.substr(0, comma));
  const auto value = ReadRowNumber(inner.substr(comma + 1));
  if (!reg || !value) return false;
  // Registers run from 0 to kRegisterCount-1, and values must fit in one byte.
  if (*reg < 0 || *reg >= static_cast<long long>(core::kRegisterCount)) return false;
  if (*value < 0 || *value > 0xFF) return false;
  image[static_cast<std::size_t>(*reg)] = static_cast<std::int32_t>(*value);
  return true;
}

}  // namespace

S_CustomBurnResult ParseCustomBurn(std::string_view fileBytes, const core::ModelProfile& profile) {
  S_CustomBurnResult result;
  result.image = profile.defaultImage;
  // Decoded first, so a trail byte of a Chinese character is never taken for a brace.
  const std::string text = kv::files::Cp936ToUtf8(fileBytes);
  const std::string_view all(text);
  bool ended = false;
  std::size_t start = 0;
  while (start < all.size() && !ended) {
    std::size_t end = all.find('\n', start);
    if (end == std::string_view::npos) end = all.size();
    std::string_view line = all.substr(start, end - start);
    // Both LF and CRLF line ends are accepted.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    start = end + 1;

    // The braces may sit anywhere on the line, so a row is recognised even behind leading text. A
    // line with only one brace is neither a row nor an end line.
    const bool braces = line.find('{') != std::string_view::npos &&
                        line.find('}') != std::string_view::npos;
    if (braces) {
      if (ReadRow(line, result.image)) ++result.rowsRead;
      else ++result.rowsSkipped;
    } else if (line.size() >= 2 && line[0] == '#' && line[1] == 'e') {
      // A line such as "#endif" ends the reading, and anything after it is ignored.
      ended = true;
    }
  }
  // A refusal still reports how many rows were read and how many were skipped.
  if (!ended || result.rowsRead == 0) {
    S_CustomBurnResult refused = Refused(CustomBurnStatus::FormatError, kFormatError);
    refused.rowsRead = result.rowsRead;
    refused.rowsSkipped = result.rowsSkipped;
    return refused;
  }
  // Every register gets a text, including registers no row named, which keep their default values.
  for (std::size_t a = 0; a < core::kRegisterCount; ++a) {
    result.customText[a] = kv::text::RegisterText(result.image[a]);
  }
  result.status = CustomBurnStatus::Ready;
  return result;
}

std::string SkippedRowsQuestion(int rowsSkipped) {
  const std::string count = std::to_string(rowsSkipped);
  // The singular wording is used only for exactly one row.
  return rowsSkipped == 1 ? "1 row of the file was skipped, do you want to continue? "
                          : count + " rows of the file were skipped, do you want to continue? ";
}

S_CustomBurnResult PrepareCustomBurn(const std::string& path, bool linkReady,
                                     const core::ModelProfile& profile) {
  // The checks run in order, so the first one that fails decides the message. The link is checked
  // last, so file problems are reported even while disconnected.
  if (path.empty()) return Refused(CustomBurnStatus::NoFile, kNoFile);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return Refused(CustomBurnStatus::WrongPath, kWrongPath);
  kv::files::HeaderReadStatus read = kv::files::HeaderReadStatus::kCannotOpen;
  const auto bytes = kv::files::ReadHeaderFile(path, &read);
  // A refused read is reported as an open failure. This check comes before the missing-bytes case,
  // which covers any other read failure.
  if (read == kv::files::HeaderReadStatus::kRefused) return Refused(CustomBurnStatus::NotAFile, kv::files::kOpenFailedMessage);
  if (!bytes) return Refused(CustomBurnStatus::NoFile, kNoFile);
  if (!linkReady) return Refused(CustomBurnStatus::NotConnected, kNotConnected);
  return ParseCustomBurn(*bytes, profile);
}

bool CommitCustomBurn(const S_CustomBurnResult& result, core::S_RegisterStore& store) {
  if (result.status != CustomBurnStatus::Ready) return false;
  store.customText = result.customText;
  return true;
}

}  // namespace kv::header
