#pragma once
// Code page 936 (Simplified Chinese) text, converted with iconv; the process
// locale is never changed.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Export.h"

namespace kv::platform {

// Nothing when the input is not valid in its encoding or has no counterpart.
KV_PLATFORM_API std::optional<std::string> Cp936ToUtf8(std::string_view cp936);
KV_PLATFORM_API std::optional<std::string> Utf8ToCp936(std::string_view utf8);

}  // namespace kv::platform
