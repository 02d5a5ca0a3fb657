// Header import on arbitrary bytes: no crash, no read out of bounds, every
// imported value a byte, every list left on an entry or without selection,
// and nothing at all applied from a refused file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "models/Profiles.h"
#include "modeltool/core/ModelContext.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/header/ConfigImport.h"
#include "modeltool/header/HeaderParser.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

bool SameSettings(const kv::core::S_RadioSettings& a, const kv::core::S_RadioSettings& b) {
  for (kv::core::SettingList list : kv::core::AllSettingLists()) {
    if (kv::core::SelectedIndex(list, a) != kv::core::SelectedIndex(list, b)) return false;
  }
  return a.frequency == b.frequency && a.xtalFrequency == b.xtalFrequency &&
         a.dataRate == b.dataRate && a.deviation == b.deviation &&
         a.channelStep == b.channelStep && a.directMode == b.directMode &&
         a.groupNumber == b.groupNumber && a.syncValue == b.syncValue && a.idValue == b.idValue &&
         a.keyCode == b.keyCode;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kv;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const core::ModelProfile& profile = models::Kv431Profile();

  // The first byte chooses whether an earlier import set the base image.
  core::ModelContext context(profile);
  core::S_RegisterStore& store = context.store();
  core::S_RadioSettings settings = core::DefaultSettings(models::Kv431Profile());
  if (size > 0 && (data[0] & 1) != 0) {
    store.saved = profile.defaultImage;
    store.imported = 1;
  }
  const core::S_RadioSettings settingsBefore = settings;
  const core::RegisterImage savedBefore = store.saved;
  const std::int32_t importedBefore = store.imported;

  header::S_ImportRecord record;
  const header::S_ImportResult result =
      header::ImportConfigHeader(record, bytes, profile, store, settings);
  const bool committed = header::CommitImport(result, profile, store, settings);
  Check(committed == (result.status == header::ImportStatus::Accepted));

  if (!committed) {
    Check(!result.message.empty());
    Check(result.steps.empty());
    Check(store.saved == savedBefore && store.imported == importedBefore);
    Check(SameSettings(settings, settingsBefore));
  } else {
    Check(store.imported == 1);
    for (std::int32_t value : store.saved) Check(value >= 0 && value <= 0xFF);
    for (core::SettingList list : core::AllSettingLists()) {
      const int index = core::SelectedIndex(list, settings);
      const auto count = core::ListEntries(list, settings, profile).size();
      Check(index == core::kNoSelection || (index >= 0 && static_cast<std::size_t>(index) < count));
    }
    core::RefreshRegisters(context, settings);
  }

  // The value reader on the same bytes, every mode.
  for (int mode = 0; mode <= 3; ++mode) (void)header::ExtractValueText(bytes, mode, "K");
  return 0;
}
