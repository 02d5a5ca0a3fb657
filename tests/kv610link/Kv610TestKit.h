#pragma once
// Small helpers of the KV610 link and burn dialog tests.
#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "kv610/link/Kv610Link.h"

namespace kv::kv610::test {

using Bytes = std::vector<std::uint8_t>;

// "BB 01 00 05" -> bytes.
inline Bytes Hex(const std::string& text) {
  std::istringstream in(text);
  Bytes bytes;
  unsigned value = 0;
  while (in >> std::hex >> value) bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

// Short limits: a silent board costs a test about a second, not nine.
inline LinkTimings FastLink() {
  using namespace std::chrono_literals;
  LinkTimings t;
  t.firstByteLimit = 300ms;
  t.byteGap = 60ms;
  t.writeLimit = 500ms;
  t.attempts = 3;
  return t;
}

}  // namespace kv::kv610::test
