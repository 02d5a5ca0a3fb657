// The packet-structure diagram: blocks and bars of each mode at their design
// places, at two window sizes, and while scrolled; pictures for the docs.
#include <cstdlib>

#include "Kv610Fixture.h"

namespace kv::kv610::test {
namespace {

using namespace id;

// With KV_DOCS_DIR set, saves a picture of the tool in each packet mode there.
TEST_F(Kv610Test, SavePicturesForTheDocumentation) {
  const char* dir = std::getenv("KV_DOCS_DIR");
  if (dir == nullptr) GTEST_SKIP() << "KV_DOCS_DIR not set";
  const char* files[] = {"kv610-direct.png", "kv610-packet-mode-0.png", "kv610-packet-mode-1.png",
                         "kv610-packet-mode-2.png", "kv610-packet-mode-3.png"};
  for (int mode = 0; mode < 5; ++mode) {
    ASSERT_TRUE(driver.Select(*dlg, kPacketMode, mode));
    platform::TestDriver::Pump();
    EXPECT_TRUE(platform::TestDriver::SavePng(*dlg, std::string(dir) + "/" + files[mode]));
  }
}

}  // namespace
}  // namespace kv::kv610::test
