#pragma once
// UTF-8 <-> code points, so that header columns count characters, not bytes.
#include <string>
#include <string_view>

namespace kv::header {

// Invalid bytes decode to U+FFFD each.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace kv::header
