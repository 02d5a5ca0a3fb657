#pragma once
// The custom ID list: a text file with one hexadecimal 32-bit ID per line
// before a ";" (CR, LF and CR LF each end a line), sent to the board in
// chunks before an offline download.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FrameBuilders.h"
#include "OperationContext.h"
#include "Transaction.h"

namespace kv::protocol {

inline constexpr std::string_view kNoFileText = "No File to Read!";

// No list comes near this size (millions of IDs); a larger file is not read.
// It also keeps the chunk numbers within the 16 bits an item id has on the wire.
inline constexpr std::size_t kMaxIdListBytes = std::size_t{32} << 20;
inline constexpr std::string_view kIdListTooLargeText =
    "The ID list file is larger than 32 MB, nothing was sent!";

// The ID of one line (line end already removed): the text before the first
// ";" (none: empty), read as hexadecimal after optional blanks and "0x";
// reading stops at the first other character; no digit gives 0 and values
// above 0xFFFFFFFF give 0xFFFFFFFF.
std::uint32_t ParseIdLine(std::string_view line);

// Whether a line holds an ID: the text before its ";" is wholly one
// hexadecimal number (blanks around it and "0x" allowed) of at most 32 bits.
enum class IdLineKind { kId, kNoId, kAbove32Bits };
IdLineKind JudgeIdLine(std::string_view line);

// The lines of a list that hold no ID, counted over the whole list. An empty
// line at the very end is no ID line (the list is sent without it).
struct IdListCheck {
  std::size_t badLines = 0;
  std::size_t firstBadLine = 0;  // 1-based; 0 when there is none
};
IdListCheck CheckIdList(std::string_view text);

// The question asked when a list has such lines.
std::string BadIdLinesQuestion(const IdListCheck& check);

// The list file is read whole first. A missing or unreadable file shows
// "No File to Read!" after the ID-mode frame and ends there; a file above
// the size limit, or lines without an ID answered No, end before any frame.
// Then: ID mode custom, the list chunks with progress, the offline mode,
// registers, CRC and download done; the progress (set to 0 by the download
// before) reaches 100 only when the board took the download done, and a
// failed frame ends the list where it is.
// values: the register values the download writes, taken before the list.
void SendCustomIdList(OperationContext& ctx, RegisterView& view, const RegisterBytes& values);

}  // namespace kv::protocol
