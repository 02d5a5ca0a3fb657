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

}  // namespace
}  // namespace kv::protocol
