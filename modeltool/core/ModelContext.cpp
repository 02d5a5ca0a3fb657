/*
 * Rebuilds a model library's register image and its texts from a base image and one settings
 * snapshot, turns edited register texts back into bytes, and reads the ID mode radios into the
 * store.
 */
#include "ModelContext.h"

#include "shared/text/HexText.h"
#include "RegisterCalc.h"
#include "shared/text/TextNumbers.h"

namespace kv::core {

void RefreshRegisters(ModelContext& context, const S_RadioSettings& settings) {
  S_RegisterStore& store = context.store();
  // Before an import, the profile's defaults become both the working image and the saved base.
  // After an import, the saved image is the base. Each refresh therefore starts from that base
  // rather than from the last computed image.
  if (store.imported == 0) {
    store.regs = context.profile().defaultImage;
    store.saved = store.regs;
  } else {
    store.regs = store.saved;
  }
  CalcRegisters(store, context.profile(), settings);
  for (std::size_t i = 0; i < kRegisterCount; ++i) kv::text::AssignRegisterText(store.hexText[i], store.regs[i]);
}

std::array<std::uint8_t, kRegisterCount> RegisterBytesFromTexts(
    const std::array<std::string, kRegisterCount>& texts) {
  std::array<std::uint8_t, kRegisterCount> bytes{};
  for (std::size_t i = 0; i < kRegisterCount; ++i) {
    // A text that ScanHex cannot read gives 0 rather than keeping a previous byte.
    bytes[i] = static_cast<std::uint8_t>(kv::text::ScanHex(texts[i]).value_or(0u) & 0xFFu);
  }
  return bytes;
}

// The flags are checked in order, so a later set flag wins. With none set, the stored mode is
// returned unchanged.
std::int32_t ReadIdModeRadios(S_RegisterStore& store, const IdModeRadios& radios) {
  if (radios.noChange) store.idMode = IDMODE_NO_CHANGE;
  if (radios.step) store.idMode = IDMODE_STEP;
  if (radios.custom) store.idMode = IDMODE_CUSTOM;
  return store.idMode;
}

}  // namespace kv::core
