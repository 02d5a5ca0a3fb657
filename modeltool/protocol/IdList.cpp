#include "IdList.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "BoardSteps.h"
#include "FrameBuilders.h"

namespace kv::protocol {

namespace {

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void ShowNoFile(OperationContext& ctx, WindowToken owner) {
  MessageBoxRequest box;
  box.text = std::string(kNoFileText);
  box.caption = std::string(kWarningCaption);
  box.systemModal = false;
  box.owner = owner;
  ctx.ui.ShowMessageBox(box);
}

void SendChunk(OperationContext& ctx, RegisterView& view, std::int32_t number,
               const std::vector<std::uint8_t>& bytes) {
  RunTransaction(ctx, &view, IdListChunkFrame(number, bytes));
}

}  // namespace

std::uint32_t ParseIdLine(std::string_view line) {
  const std::size_t semicolon = line.find(';');
  const std::string_view text = semicolon == std::string_view::npos ? std::string_view{}
                                                                    : line.substr(0, semicolon);
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      HexDigitValue(text[i + 2]) >= 0) {
    i += 2;
  }
  // 64-bit accumulation with saturation, so the result is the same whatever
  // the width of long on the platform.
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = HexDigitValue(text[i]);
    if (digit < 0) break;
    value = (value << 4) | static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFull) value = 0xFFFFFFFFull + 1;  // stays saturated
  }
  return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value);
}

void SendCustomIdList(OperationContext& ctx, RegisterView& view, const RegisterBytes& values) {
  const WindowToken owner = ctx.ui.WindowUnderCursor();
  RunTransaction(ctx, nullptr, IdModeFrame(core::IDMODE_CUSTOM));

  const std::string path = IdSettingsFor(ctx).listPath;
  std::error_code error;
  // Only a regular file is a list: a directory or a device would read as an
  // empty list (or block) and download the wrong IDs.
  if (path.empty() || !std::filesystem::is_regular_file(path, error)) {
    ShowNoFile(ctx, owner);
    return;
  }
  std::ifstream file(path, std::ios::binary);
  const auto size = std::filesystem::file_size(path, error);
  if (!file || error) {
    ShowNoFile(ctx, owner);
    return;
  }
  const double fileLength = static_cast<double>(size);

  std::int32_t chunkNumber = 1;
  std::vector<std::uint8_t> chunk;
  chunk.reserve(kIdChunkBytes + 4);
  double progress = 0.0;
  std::string line;
  while (std::getline(file, line)) {
    // A list written with CR LF line ends reads the same as one with LF.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (fileLength > 0) progress += static_cast<double>(line.size()) / fileLength * 100.0;
    ctx.ui.ReportIdProgress(static_cast<int>(progress));

    const std::uint32_t id = ParseIdLine(line);
    chunk.push_back(static_cast<std::uint8_t>(id >> 24));
    chunk.push_back(static_cast<std::uint8_t>((id >> 16) & 0xFFu));
    chunk.push_back(static_cast<std::uint8_t>((id >> 8) & 0xFFu));
    chunk.push_back(static_cast<std::uint8_t>(id & 0xFFu));
    if (chunk.size() >= kIdChunkBytes) {
      SendChunk(ctx, view, chunkNumber, chunk);
      ++chunkNumber;
      chunk.clear();
    }
  }
  SendChunk(ctx, view, chunkNumber, chunk);

  SelectOfflineMode(ctx);
  WriteAllRegisters(ctx, view, values);
  SendRegisterCrc(ctx, view, values);
  ctx.ui.ReportIdProgress(100);
  SendDownloadDone(ctx);
}

}  // namespace kv::protocol
