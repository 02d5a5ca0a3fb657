// KV610 header import on arbitrary bytes: no crash, no read out of bounds;
// a refused file yields no texts (so nothing is applied); an accepted one
// always names its packet mode and applies to a dialog stand-in.
#include <cstddef>
#include <cstdint>
#include <string>

#include "kv610/core/Kv610Import.h"
#include "tests/kv610core/SettingsTarget.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kv::kv610;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const S_Kv610ImportResult result = ParseKv610Header(bytes);
  if (result.status != Kv610ImportStatus::Accepted) {
    Check(!result.message.empty());
    for (const auto& value : result.texts.values) Check(!value.has_value());
    return 0;
  }
  Check(result.texts[Kv610Key::PacketMode].has_value());
  S_Kv610Settings dialog;
  kv::kv610::testing::SettingsTarget target(dialog);
  ApplyKv610Import(result.texts, target);
  // Every list is left on one of its entries or without selection.
  for (int index : {dialog.modulation, dialog.packetMode, dialog.txPower, dialog.crcLength,
                    dialog.syncLength, dialog.addressDataLength, dialog.txPin, dialog.rxPin}) {
    Check(index >= kNoSelection && index < 19);
  }
  return 0;
}
