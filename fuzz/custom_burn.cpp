// Custom Burn rows on arbitrary bytes: no crash, no read out of bounds, only
// byte values in a ready image, and nothing stored from a refused file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "models/Profiles.h"
#include "modeltool/header/CustomBurnParser.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace kv;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const core::ModelProfile& profile = models::Kv431Profile();

  core::S_RegisterStore store;
  store.customText.fill("0x5A");  // an earlier burn
  const auto before = store.customText;

  const header::S_CustomBurnResult result = header::ParseCustomBurn(bytes, profile);
  const bool committed = header::CommitCustomBurn(result, store);
  Check(committed == (result.status == header::CustomBurnStatus::Ready));
  if (!committed) {
    Check(result.message == "Error File Format!");
    Check(store.customText == before);
    return 0;
  }
  Check(result.rowsRead > 0);
  for (std::size_t a = 0; a < result.image.size(); ++a) {
    Check(result.image[a] >= 0 && result.image[a] <= 0xFF);
    Check(store.customText[a].size() == 4 && store.customText[a].rfind("0x", 0) == 0);
  }
  return 0;
}
