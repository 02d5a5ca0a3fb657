#pragma once
// The board's own view of a frame. Written apart from the tool's encoder and
// decoder so that tests against the simulated board check the tool's bytes
// against an independent reading of the wire format.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kv::boardsim {

// The commands and item statuses every device on the board knows.
inline constexpr std::uint8_t kCmdRead = 0x01;
inline constexpr std::uint8_t kCmdWrite = 0x02;
inline constexpr std::uint8_t kOk = 0;
inline constexpr std::uint8_t kFail = 1;
inline constexpr std::uint8_t kUnsupported = 3;

struct SimItem {
  std::uint16_t id = 0;
  std::uint8_t flag = 0;
  std::vector<std::uint8_t> data;
};

struct SimFrame {
  std::uint8_t cmd = 0;
  std::vector<SimItem> items;
};

std::vector<std::uint8_t> EncodeSimFrame(const SimFrame& frame);

// A device's reply: the request's command and item ids, each item's status
// and data from answer(item, data).
SimFrame AnswerEachItem(const SimFrame& request,
                        const std::function<std::uint8_t(const SimItem&, std::vector<std::uint8_t>&)>& answer);

// Reads one complete frame; nullopt when the bytes are not exactly one frame
// with well-formed items.
std::optional<SimFrame> ParseSimFrame(std::span<const std::uint8_t> bytes);

// Splits a byte stream into frames: drops bytes that cannot start a frame
// from the front of buffer and returns the first complete frame's bytes
// (removed from buffer), or nullopt when more bytes are needed.
std::optional<std::vector<std::uint8_t>> TakeFrame(std::vector<std::uint8_t>& buffer);

// One line for a person reading along: "02 0014=23 0003=03" (command, then
// each item's id and data); with flags, each item's flag or status follows
// its id ("02 0014:00"). Bytes that are no frame are shown as they came.
std::string FrameText(std::span<const std::uint8_t> bytes, bool withFlags);

}  // namespace kv::boardsim
