#include <gtest/gtest.h>

#include "modeltool/protocol/IdList.h"

namespace kv::protocol {
namespace {

TEST(ParseIdLine, ReadsTheHexTextBeforeTheSemicolon) {
  struct Case {
    const char* line;
    std::uint32_t id;
  };
  const Case cases[] = {
      {"1A2B3C4D; first", 0x1A2B3C4Du},
      {"12345678", 0u},            // no ";": empty text
      {"0x00FF;", 0xFFu},
      {"  abc;x", 0xABCu},
      {"12G4;", 0x12u},            // stops at the first other character
      {";", 0u},
      {"zz;", 0u},
      {"FFFFFFFF;", 0xFFFFFFFFu},
      {"100000000;", 0xFFFFFFFFu},  // saturates
      {"123456789ABCDEF0123;", 0xFFFFFFFFu},
      {"0x;", 0u},
  };
  for (const Case& c : cases) EXPECT_EQ(ParseIdLine(c.line), c.id) << c.line;
}

TEST(JudgeIdLine, OnlyWholeHexNumbersOfAtMost32BitsAreIds) {
  struct Case {
    const char* line;
    IdLineKind kind;
  };
  const Case cases[] = {
      {"1A2B3C4D; first", IdLineKind::kId},    {" 0x00ff ;", IdLineKind::kId},
      {"0000000012345678;", IdLineKind::kId},  {"12345678", IdLineKind::kNoId},
      {";", IdLineKind::kNoId},                {"  ;", IdLineKind::kNoId},
      {"0x;", IdLineKind::kNoId},              {"hello;", IdLineKind::kNoId},
      {"12G4;", IdLineKind::kNoId},            {"12 34;", IdLineKind::kNoId},
      {"-1;", IdLineKind::kNoId},              {"\xEF\xBB\xBF" "1A;", IdLineKind::kNoId},
      {"100000000;", IdLineKind::kAbove32Bits}, {"123456789ABCDEF0123;", IdLineKind::kAbove32Bits},
  };
  for (const Case& c : cases) EXPECT_EQ(JudgeIdLine(c.line), c.kind) << c.line;
}

TEST(CheckIdList, CountsTheBadLinesAndNamesTheFirst) {
  struct Case {
    const char* text;
    std::size_t bad;
    std::size_t first;
  };
  const Case cases[] = {
      {"", 0, 0},
      {"1;\n2;\n", 0, 0},
      {"1;\n2;", 0, 0},            // no line end after the last line
      {"1;\n2;\n\n", 0, 0},       // an empty line at the very end ends the list
      {"1;\r\n2;\r\n\r\n", 0, 0},
      {"1;\n\n2;\n", 1, 2},       // an empty line in the middle is a line without ID
      {"1;\n2;\n\n\n", 1, 3},    // only the very last empty line is the end
      {"x\n1;\ny\n", 2, 1},
      {"1;\r2;\r", 0, 0},          // CR alone ends a line too
      {"1;\r2;\n3;\r\n\r", 0, 0},  // mixed, with the end's empty line
      {"1;\r\r2;\r", 1, 2},        // an empty line between two CRs
      {"1;\r\r\n2;\r\n", 1, 2},    // CR, then CR LF: two line ends
  };
  for (const Case& c : cases) {
    const IdListCheck check = CheckIdList(c.text);
    EXPECT_EQ(check.badLines, c.bad) << c.text;
    EXPECT_EQ(check.firstBadLine, c.first) << c.text;
  }
}

}  // namespace
}  // namespace kv::protocol
