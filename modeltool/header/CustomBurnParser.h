#pragma once
// Custom Burn: the register values of a header file, checked and turned into
// the 63 values the custom download sends. Every burn starts from the model's
// default image, so nothing of an earlier file or burn is sent by accident.
#include <array>
#include <string>
#include <string_view>

#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/RegisterImage.h"
#include "modeltool/core/RegisterStore.h"

namespace kv::header {

enum class CustomBurnStatus {
  Ready,         // `customText` may be sent
  NoFile,        // "No File to Read!": empty path, or the file cannot be read
  WrongPath,     // "Wrong Path!"
  NotAFile,      // "Open the file failed!": not a regular file, or larger than any header
  NotConnected,  // "Not Connect!"
  FormatError,   // "Error File Format!": no end line, or no usable row before it
};

struct S_CustomBurnResult {
  CustomBurnStatus status = CustomBurnStatus::FormatError;
  std::string message;   // empty when ready
  std::string caption = "Warning";
  core::RegisterImage image{};                                   // defaults overlaid with the rows
  std::array<std::string, core::kRegisterCount> customText{};    // image as "0x%02X" texts
  int rowsRead = 0;      // rows stored into the image
  int rowsSkipped = 0;   // rows whose register or value could not be used
};

// Parses file bytes (code page 936). A line holding both braces is a row: the
// register and the value are read between the first "{" and the "}" after it,
// separated by ","; each is "0x" and hexadecimal digits, or decimal. Rows
// outside 0x00..0x3E or with a value outside 0..255 are skipped. A line
// without both braces that starts with "#e" ends the reading. Ready only when
// the end line was reached after at least one usable row.
S_CustomBurnResult ParseCustomBurn(std::string_view fileBytes, const core::ModelProfile& profile);

// "3 rows of the file were skipped, do you want to continue? ": asked before a
// ready burn whose file held rows that could not be used.
std::string SkippedRowsQuestion(int rowsSkipped);

// The checks of BURN in order (path, file, link), then the parse.
// `linkReady`: the link is connected and the board answered the probe.
S_CustomBurnResult PrepareCustomBurn(const std::string& path, bool linkReady,
                                     const core::ModelProfile& profile);

// Stores a ready result's values for the download; false (nothing stored)
// for any other result.
bool CommitCustomBurn(const S_CustomBurnResult& result, core::S_RegisterStore& store);

}  // namespace kv::header
