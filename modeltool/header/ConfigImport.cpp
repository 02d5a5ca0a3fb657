/*
 * Turns header file bytes into an import decision and applies accepted decisions.
 * ImportConfigHeader parses the bytes over the current base image, fills the record, and refuses
 * missing files, other models and cut tables. CommitImport then installs the image and replays the
 * steps, so a refused result changes nothing except the record.
 */
#include "ConfigImport.h"

#include "shared/files/HeaderFile.h"

namespace kv::header {

std::string WrongModelMessage(const core::ModelProfile& profile) {
  return "Wrong File,Please Import Config File of " + profile.name;
}

S_ImportResult ImportConfigHeader(S_ImportRecord& record,
                                  const std::optional<std::string>& fileBytes,
                                  const core::ModelProfile& profile,
                                  const core::S_RegisterStore& store,
                                  const core::S_RadioSettings& current) {
  // No text of an earlier file may stand in for a line this file lacks.
  record = S_ImportRecord{};
  S_ImportResult result;
  result.caption = "Warning";
  if (!fileBytes) {
    result.status = ImportStatus::OpenFailed;
    result.message = std::string(kv::files::kOpenFailedMessage);
    return result;
  }
  // This is set before any check, so a file of the wrong model or a cut file still counts as
  // chosen.
  record.fileChosen = 1;

  // Before any import the base image is the model's defaults.
  const core::RegisterImage& base = store.imported != 0 ? store.saved : profile.defaultImage;
  const S_ParsedHeader parsed = ParseConfigHeader(*fileBytes, base);
  // Any line the file lacks leaves its record text empty.
  record.modelName = parsed.modelName.value_or("");
  record.xtalText = parsed.xtalText.value_or("");
  record.dataRateText = parsed.dataRateText.value_or("");
  record.deviationText = parsed.deviationText.value_or("");
  record.networkText = parsed.networkText.value_or("");
  result.rowsSkipped = parsed.rowsSkipped;

  // The model check comes first, so a file of another model is reported as such even when it is
  // also cut short.
  if (record.modelName != profile.name) {
    result.status = ImportStatus::WrongModel;
    result.message = WrongModelMessage(profile);
    return result;
  }
  // Rows missing from a cut file would silently keep the base image's values.
  if (!parsed.endLineSeen) {
    result.status = ImportStatus::Incomplete;
    result.message = std::string(kIncompleteTableMessage);
    return result;
  }
  result.status = ImportStatus::Accepted;
  result.image = parsed.image;
  // Only rows the file actually held produce steps, as marked in rowPresent.
  result.steps = BuildImportSteps(parsed.image, parsed.rowPresent, profile, current, record);
  return result;
}

bool CommitImport(const S_ImportResult& result, const core::ModelProfile& profile,
                  core::S_RegisterStore& store, core::S_RadioSettings& settings) {
  if (result.status != ImportStatus::Accepted) return false;
  // The base image is replaced before the steps are replayed, and imported is set last. Later
  // imports therefore parse over this image instead of the model defaults.
  store.saved = result.image;
  ApplyImportSteps(result.steps, profile, settings);
  store.imported = 1;
  return true;
}

}  // namespace kv::header
