#pragma once
// The header import as pure functions: file bytes in, the record, the image
// that becomes the base image and the steps for the windows out. Nothing is
// applied from a file that is refused.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "HeaderParser.h"
#include "ImportRecord.h"
#include "ImportSteps.h"
#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/RadioSettings.h"
#include "modeltool/core/RegisterStore.h"

namespace kv::header {

enum class ImportStatus {
  Accepted,     // apply `image` and `steps`
  OpenFailed,   // the file could not be opened or read
  WrongModel,   // a header of another model (or without a name)
  Incomplete,   // the register table has no end line: the file was cut short
};

inline constexpr std::string_view kIncompleteTableMessage =
    "The register table of the file is incomplete, nothing was imported!";

struct S_ImportResult {
  ImportStatus status = ImportStatus::OpenFailed;
  std::string message;                 // empty when accepted
  std::string caption;                 // of the message box
  core::RegisterImage image{};         // becomes the base image when accepted
  std::vector<S_ApplyStep> steps;      // for the windows, in order
  int rowsSkipped = 0;                 // table rows that could not be used
};

// "Wrong File,Please Import Config File of <model>"
std::string WrongModelMessage(const core::ModelProfile& profile);

// Parses the file (nullopt: it could not be opened) over the store's base
// image and decides. The record is cleared first, then filled from this file
// alone; nothing else changes.
S_ImportResult ImportConfigHeader(S_ImportRecord& record,
                                  const std::optional<std::string>& fileBytes,
                                  const core::ModelProfile& profile,
                                  const core::S_RegisterStore& store,
                                  const core::S_RadioSettings& current);

// Applies an accepted result: the image becomes the base image, the store is
// marked imported and the steps are replayed on the settings. Returns false
// (changing nothing) for a result that was not accepted.
bool CommitImport(const S_ImportResult& result, const core::ModelProfile& profile,
                  core::S_RegisterStore& store, core::S_RadioSettings& settings);

}  // namespace kv::header
