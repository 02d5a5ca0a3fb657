/*
 * Tests the Custom Burn path, which reads a header's rf_config rows into a register image.
 * ParseCustomBurn turns text into an S_CustomBurnResult that holds a status, the read and skipped
 * counts, the image and its texts. CommitCustomBurn copies a Ready result into a store's
 * customText. PrepareCustomBurn runs the path, file and connection checks before parsing and
 * reports the first one that fails. The cases cover a full exported table, rows laid over the
 * default image, which rows are read or skipped, refused files, the order of the checks, and the
 * skipped-row question.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "HeaderFixture.h"
#include "models/Profiles.h"
#include "shared/text/HexText.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/header/CustomBurnParser.h"
#include "modeltool/header/HeaderExport.h"

namespace kv::header {
namespace {

// Every test here parses against this one profile; its defaultImage supplies the registers that a
// file does not name.
const core::ModelProfile& Profile() { return models::Kv431Profile(); }

TEST(CustomBurn, ExportedHeaderGivesItsWholeTable) {
  core::ModelContext context(Profile());
  core::S_RadioSettings s = core::DefaultSettings(models::Kv431Profile());
  s.frequency = "315";
  // An empty export state and a zeroed std::tm are enough, because only the rows are compared.
  const std::string text = ExportConfigHeader(context, s, {}, std::tm{});
  const S_CustomBurnResult result = ParseCustomBurn(text, Profile());
  ASSERT_EQ(result.status, CustomBurnStatus::Ready) << result.message;
  // 63 rows cover addresses 0x00 to 0x3E, one for each register of the exported table.
  EXPECT_EQ(result.rowsRead, 63);
  // The parsed texts must match, register by register, the hexText the export left in the
  // context's store.
  EXPECT_EQ(result.customText, context.store().hexText);
}

TEST(CustomBurn, EveryBurnStartsFromTheDefaultImage) {
  core::S_RegisterStore store;
  // Registers that the file does not name must get the default image's text rather than this
  // earlier "0x55".
  store.customText.fill("0x55");  // an earlier burn
  const S_CustomBurnResult result =
      ParseCustomBurn("  {0x00,0x11},\r\n  {0x05,0x22},\r\n#endif\r\n", Profile());
  ASSERT_TRUE(CommitCustomBurn(result, store));
  EXPECT_EQ(store.customText[0x00], "0x11");
  EXPECT_EQ(store.customText[0x05], "0x22");
  for (std::size_t a : {0x01u, 0x02u, 0x3Eu}) {
    EXPECT_EQ(store.customText[a], kv::text::RegisterText(Profile().defaultImage[a])) << a;
  }
}

TEST(CustomBurn, RowsAreReadBetweenTheBracesOnly) {
  const std::string text =
      "{0x05,0x12}, // fix x99\n"      // value after the last "x" of the line was 0x99
      "{ 0x06 , 7 }\n"                 // blanks and a decimal value
      "{0x4A,0x10},\n"                 // outside the image: skipped
      "{0xZZ,0x10},\n"                 // unreadable register: skipped, never 0x00
      "{0x07,0x1FF},\n"                // not a byte: skipped
      "void f() { }\n"                 // braces without a row
      + std::string(5000, 'a') + "{0x08,0x44}\n"  // a very long line
      "#endif\n"
      "{0x09,0x01}\n";                 // after the end line: not read
  // Three rows are read. rowsSkipped counts the brace lines before #endif that give no usable row.
  // The row after #endif counts in neither total.
  const S_CustomBurnResult result = ParseCustomBurn(text, Profile());
  ASSERT_EQ(result.status, CustomBurnStatus::Ready);
  EXPECT_EQ(result.rowsRead, 3);
  EXPECT_EQ(result.rowsSkipped, 4);
  EXPECT_EQ(result.image[0x05], 0x12);
  EXPECT_EQ(result.image[0x06], 7);
  EXPECT_EQ(result.image[0x08], 0x44);
  EXPECT_EQ(result.image[0x00], Profile().defaultImage[0x00]);
  EXPECT_EQ(result.image[0x07], Profile().defaultImage[0x07]);
  EXPECT_EQ(result.image[0x09], Profile().defaultImage[0x09]);
}

TEST(CustomBurn, RefusedFilesSendNothing) {
  struct Case {
    const char* text;
    const char* why;
  };
  // Each case must give FormatError with one shared message, and its commit must fail, so a
  // refused file burns nothing.
  const Case cases[] = {
      {"#endif\n{0x00,0x11}\n", "end line first"},
      {"{0x00,0x11}\n{0x01,0x22}\n", "no end line"},
      {"{0x4A,0x10}\n#endif\n", "only a row outside the image"},
      {"", "empty"},
  };
  for (const Case& c : cases) {
    core::S_RegisterStore store;
    const S_CustomBurnResult result = ParseCustomBurn(c.text, Profile());
    EXPECT_EQ(result.status, CustomBurnStatus::FormatError) << c.why;
    EXPECT_EQ(result.message, "Error File Format!") << c.why;
    EXPECT_FALSE(CommitCustomBurn(result, store)) << c.why;
    // A fresh store's customText starts empty, so an entry that is still empty shows the failed
    // commit wrote nothing.
    EXPECT_EQ(store.customText[0x00], "") << c.why;
  }
}

TEST(CustomBurn, ChecksComeInOrder) {
  const std::string dir = ::testing::TempDir();
  const std::string path = dir + "/custom_burn.h";
  { std::ofstream(path) << "{0x00,0x11}\n#endif\n"; }

  // Each call breaks one check while the earlier checks pass, which pins the order: a path is
  // given, the path exists, it opens as a regular file, then the device is connected.
  EXPECT_EQ(PrepareCustomBurn("", true, Profile()).message, "No File to Read!");
  EXPECT_EQ(PrepareCustomBurn(dir + "/missing.h", true, Profile()).message, "Wrong Path!");
  // A folder, a device or a file far larger than any header is never read.
  EXPECT_EQ(PrepareCustomBurn(dir, true, Profile()).message, "Open the file failed!");
  // /dev/zero exists but is a device, so it is refused as NotAFile before any read.
  EXPECT_EQ(PrepareCustomBurn("/dev/zero", true, Profile()).status, CustomBurnStatus::NotAFile);
  EXPECT_EQ(PrepareCustomBurn(path, false, Profile()).message, "Not Connect!");
  const S_CustomBurnResult ready = PrepareCustomBurn(path, true, Profile());
  EXPECT_EQ(ready.status, CustomBurnStatus::Ready);
  EXPECT_EQ(ready.customText[0x00], "0x11");
  // A Ready result still carries a "Warning" caption alongside its image.
  EXPECT_EQ(ready.caption, "Warning");
  std::filesystem::remove(path);
}

TEST(CustomBurn, SkippedRowsAreCountedForTheQuestion) {
  // Row 0x40 lies outside the image and 0x100 is not a byte, so two of the three rows are skipped.
  const S_CustomBurnResult result =
      ParseCustomBurn("{0x00,0x11}\n{0x40,0x11}\n{0x01,0x100}\n#endif\n", Profile());
  ASSERT_EQ(result.status, CustomBurnStatus::Ready);
  EXPECT_EQ(result.rowsSkipped, 2);
  // The question uses the singular for one row and the plural otherwise.
  EXPECT_EQ(SkippedRowsQuestion(2), "2 rows of the file were skipped, do you want to continue? ");
  EXPECT_EQ(SkippedRowsQuestion(1), "1 row of the file was skipped, do you want to continue? ");
}

TEST(CustomBurn, ABraceInsideAChineseCharacterIsNoBrace) {
  // 0xD6 0x7B is one code page 936 character whose second byte is "{".
  const std::string text = "\xD6\x7B 0x01,0x02}\n{0x03,0x04}\n#endif\n";
  // A byte-by-byte scan would find a "{" on the first line; the test requires that the lead byte
  // take that "{" with it, so only {0x03,0x04} is read and 0x01 keeps its default.
  const S_CustomBurnResult result = ParseCustomBurn(text, Profile());
  ASSERT_EQ(result.status, CustomBurnStatus::Ready);
  EXPECT_EQ(result.rowsRead, 1);
  EXPECT_EQ(result.image[0x01], Profile().defaultImage[0x01]);
}

}  // namespace
}  // namespace kv::header
