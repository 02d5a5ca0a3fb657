// Where the tests put the pictures they make of the windows.
//
// A test run writes them into the build folder (<build>/pictures, laid out as
// docs/) and never into the source tree, which may be read-only. With
// KV_DOCS_DIR set (scripts/update-pictures.sh sets it to docs/) the same
// tests write the documentation's pictures there instead.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

namespace kv::test {

// The folder for pictures under `part` ("" for the top, "pages", "kv610"),
// created when missing.
inline std::string PictureFolder(std::string_view part = {}) {
  const char* docs = std::getenv("KV_DOCS_DIR");
  std::filesystem::path folder = docs != nullptr && *docs != '\0' ? docs : KV_PICTURES_DIR;
  if (!part.empty()) folder /= part;
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace kv::test
