// The host starts the catalogue by default, a named library from the tools'
// folder, or the path the person typed; anything else is refused.
#include <gtest/gtest.h>

#include "host/LaunchTarget.h"

namespace kv::host {
namespace {

const std::filesystem::path kFolder = "/opt/kv/bin/lib";

TEST(LaunchTarget, Resolution) {
  auto t = ResolveLaunchTarget({}, kFolder);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->library, kFolder / "KV610_V2.0.so");
  EXPECT_EQ(t->entry, "ShowDlg_Catalogue");

  t = ResolveLaunchTarget({"KV431", "ShowDlg_431"}, kFolder);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->library, kFolder / "KV431.so");
  EXPECT_EQ(t->entry, "ShowDlg_431");

  t = ResolveLaunchTarget({"KV431.so", "ShowDlg_431"}, kFolder);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->library, kFolder / "KV431.so");

  t = ResolveLaunchTarget({"/tmp/x/KV431.so", "ShowDlg_431"}, kFolder);
  ASSERT_TRUE(t);
  EXPECT_EQ(t->library, "/tmp/x/KV431.so");

  t = ResolveLaunchTarget({"./KV431.so", "ShowDlg_431"}, kFolder);
  ASSERT_TRUE(t);
  EXPECT_TRUE(t->library.is_absolute());
}

TEST(LaunchTarget, Refusals) {
  const std::vector<std::vector<std::string>> bad = {
      {"KV431"},                     // entry missing
      {"KV431", "ShowDlg_431", "x"},  // too many
      {"KV431", "Show Dlg"},          // not an identifier
      {"KV431", "1Show"},
      {"KV431", ""},
      {"", "ShowDlg_431"},
      {"..", "ShowDlg_431"},
  };
  for (const auto& args : bad) EXPECT_FALSE(ResolveLaunchTarget(args, kFolder)) << args.size();
  EXPECT_FALSE(ResolveLaunchTarget({"KV431", "ShowDlg_431"}, "relative/lib"));
  EXPECT_FALSE(ResolveLaunchTarget({"KV431", "ShowDlg_431"}, ""));
}

}  // namespace
}  // namespace kv::host
