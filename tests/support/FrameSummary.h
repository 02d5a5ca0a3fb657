#pragma once
// One line per request as the simulated board read it, for comparing the
// frames of an operation in order.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "tools/boardsim/SimFrame.h"

namespace kv::test {

// "02 0014=23 0003=03"; a frame of the 63 registers in order reads "02 regs"
// (their data checked apart); "malformed" when the board could not read it.
inline std::string Summary(const std::vector<std::uint8_t>& request) {
  const auto frame = boardsim::ParseSimFrame(request);
  if (!frame) return "malformed";
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02X", frame->cmd);
  std::string text = buf;
  bool registers = frame->items.size() == 63;
  for (std::size_t i = 0; registers && i < 63; ++i) registers = frame->items[i].id == 0x1000 + i;
  if (registers) return text + " regs";
  for (const boardsim::SimItem& item : frame->items) {
    std::snprintf(buf, sizeof buf, " %04X", item.id);
    text += buf;
    if (!item.data.empty()) text += "=";
    for (const std::uint8_t b : item.data) {
      std::snprintf(buf, sizeof buf, "%02X", b);
      text += buf;
    }
  }
  return text;
}

}  // namespace kv::test
