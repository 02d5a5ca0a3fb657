#pragma once
// The custom ID list: a text file with one hexadecimal 32-bit ID per line
// before a ";", sent to the board in chunks before an offline download.
#include <cstdint>
#include <string_view>

#include "FrameBuilders.h"
#include "OperationContext.h"
#include "Transaction.h"

namespace kv::protocol {

inline constexpr std::string_view kNoFileText = "No File to Read!";

// The ID of one line (line end already removed): the text before the first
// ";" (none: empty), read as hexadecimal after optional blanks and "0x";
// reading stops at the first other character; no digit gives 0 and values
// above 0xFFFFFFFF give 0xFFFFFFFF.
std::uint32_t ParseIdLine(std::string_view line);

// ID mode custom, the list chunks with progress, then the offline mode,
// registers, CRC, progress 100 and download done. A missing or unreadable
// list file shows "No File to Read!" after the ID-mode frame and ends there.
// values: the register values the download writes, taken before the list.
void SendCustomIdList(OperationContext& ctx, RegisterView& view, const RegisterBytes& values);

}  // namespace kv::protocol
