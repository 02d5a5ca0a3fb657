#pragma once
// The date line of a configuration header, as both tools write it.
#include <ctime>
#include <string>

namespace kv::files {

// "%Y-%m-%d %H:%M:%S" of a broken-down local time.
std::string FormatHeaderDate(const std::tm& when);

// The local time now.
std::tm LocalTimeNow();

}  // namespace kv::files
