/*
 * Checks and sends the custom ID list, then runs the offline download that follows it. LineCursor
 * splits the file text into lines. JudgeIdLine and CheckIdList count the lines that hold no valid
 * 32-bit ID, so the user can be asked before sending. ParseIdLine gives the ID each line actually
 * sends. SendCustomIdList packs these IDs high byte first into numbered chunks and sends them
 * through RunTransaction. The store's opOk flag, which RunTransaction clears on failure, is what
 * stops the list and skips the later steps.
 */
#include "IdList.h"

#include <filesystem>
#include <vector>

#include "BoardSteps.h"
#include "FrameBuilders.h"
#include "shared/files/BoundedFile.h"
#include "shared/text/TextNumbers.h"

namespace kv::protocol {

namespace {

// An OK box with the warning caption, not system modal, owned by the window captured when the step
// began.
void ShowBox(OperationContext& ctx, WindowToken owner, std::string_view text) {
  MessageBoxRequest box;
  box.text = std::string(text);
  box.caption = std::string(kWarningCaption);
  box.systemModal = false;
  box.owner = owner;
  ctx.ui.ShowMessageBox(box);
}

void SendChunk(OperationContext& ctx, RegisterView& view, std::int32_t number,
               const std::vector<std::uint8_t>& bytes) {
  // The result is ignored: a failure clears opOk, which the send loop checks and every later
  // RunTransaction honours.
  RunTransaction(ctx, &view, IdListChunkFrame(number, bytes));
}

bool IsLineBlank(char c) { return c == ' ' || c == '\t'; }

// The lines of a list as a line-by-line text reading gives them: split at
// LF, a CR before it dropped, no line after a final LF.
class LineCursor {
 public:
  explicit LineCursor(std::string_view text) : text_(text) {}
  // The next line; false when there is none.
  bool Next(std::string_view& line) {
    // Example: "a\r\nb\n" gives "a", then "b", then false, so no empty line follows a final LF.
    if (pos_ >= text_.size()) return false;
    const std::size_t end = text_.find('\n', pos_);
    const std::size_t stop = end == std::string_view::npos ? text_.size() : end;
    line = text_.substr(pos_, stop - pos_);
    // Skips the LF itself; without one, the cursor moves to the end.
    pos_ = end == std::string_view::npos ? text_.size() : end + 1;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return true;
  }
  // After Next: the line just read was the last one.
  bool AtEnd() const { return pos_ >= text_.size(); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// An empty line at the very end is the end of the list, not an ID.
bool IsListEnd(std::string_view line, const LineCursor& cursor) { return line.empty() && cursor.AtEnd(); }

}  // namespace

std::uint32_t ParseIdLine(std::string_view line) {
  const std::size_t semicolon = line.find(';');
  // A line without ";" gives empty text and therefore ID 0.
  const std::string_view text = semicolon == std::string_view::npos ? std::string_view{}
                                                                    : line.substr(0, semicolon);
  std::size_t i = 0;
  while (i < text.size() && IsLineBlank(text[i])) ++i;
  // "0x" is skipped only when a hex digit follows. In "0x;" the '0' is read and the 'x' stops the
  // reading, so the ID is 0.
  if (i + 2 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X') &&
      kv::text::HexDigitValue(text[i + 2]) >= 0) {
    i += 2;
  }
  // 64-bit accumulation with saturation, so the result is the same whatever
  // the width of long on the platform.
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const int digit = kv::text::HexDigitValue(text[i]);
    if (digit < 0) break;
    value = (value << 4) | static_cast<std::uint64_t>(digit);
    // Once past 32 bits the value is pinned to 2^32. The next shift and check pin it again, so the
    // 64 bits never overflow. "123456789" reaches 0x123456789 and returns 0xFFFFFFFF.
    if (value > 0xFFFFFFFFull) value = 0xFFFFFFFFull + 1;  // stays saturated
  }
  return value > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<std::uint32_t>(value);
}

IdLineKind JudgeIdLine(std::string_view line) {
  const std::size_t semicolon = line.find(';');
  if (semicolon == std::string_view::npos) return IdLineKind::kNoId;
  std::string_view text = line.substr(0, semicolon);
  while (!text.empty() && IsLineBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsLineBlank(text.back())) text.remove_suffix(1);
  // The prefix is dropped only when something follows it, so a bare "0x" fails on the 'x'.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) text.remove_prefix(2);
  if (text.empty()) return IdLineKind::kNoId;
  bool significant = false;
  std::size_t digits = 0;
  for (const char c : text) {
    const int digit = kv::text::HexDigitValue(c);
    if (digit < 0) return IdLineKind::kNoId;
    // Leading zeros are not counted: "000000001" has one digit and is an ID, while "100000000" has
    // nine and is above 32 bits.
    significant = significant || digit != 0;
    if (significant) ++digits;
  }
  return digits > 8 ? IdLineKind::kAbove32Bits : IdLineKind::kId;
}

IdListCheck CheckIdList(std::string_view text) {
  IdListCheck check;
  LineCursor cursor(text);
  std::string_view line;
  // Line numbers are 1-based and count every line read, including a final empty one that is
  // skipped.
  for (std::size_t number = 1; cursor.Next(line); ++number) {
    if (IsListEnd(line, cursor) || JudgeIdLine(line) == IdLineKind::kId) continue;
    // The post-increment makes only the first bad line set firstBadLine.
    if (check.badLines++ == 0) check.firstBadLine = number;
  }
  return check;
}

std::string BadIdLinesQuestion(const IdListCheck& check) {
  // With one bad line the question reads "1 line of the ID list holds"; otherwise the plural forms
  // are used.
  const bool one = check.badLines == 1;
  return std::to_string(check.badLines) + (one ? " line" : " lines") + " of the ID list " +
         (one ? "holds" : "hold") + " no ID or an ID above 32 bits (first: line " +
         std::to_string(check.firstBadLine) +
         "); they would be sent as 00000000 or FFFFFFFF. Do you want to continue?";
}

void SendCustomIdList(OperationContext& ctx, RegisterView& view, const RegisterBytes& values) {
  // Taken once, so every box of this step belongs to the window that was under the cursor at its
  // start.
  const WindowToken owner = ctx.ui.WindowUnderCursor();
  const std::string path = IdSettingsFor(ctx).listPath;

  // Read whole before anything is sent: the list is judged as a whole, and a
  // file that changes meanwhile cannot change what is sent.
  kv::files::FileReadStatus status = kv::files::FileReadStatus::kCannotOpen;
  const std::optional<std::string> text =
      path.empty() ? std::nullopt : kv::files::ReadBoundedFile(path, kMaxIdListBytes, &status);
  if (!text) {
    std::error_code error;
    // Only a regular file refused by the bounded read gets the size box, with nothing sent. A
    // missing or unopenable file falls through.
    if (status == kv::files::FileReadStatus::kRefused && std::filesystem::is_regular_file(path, error)) {
      ShowBox(ctx, owner, kIdListTooLargeText);
      return;
    }
    // The ID mode frame still goes out before the box, and no download step follows.
    RunTransaction(ctx, nullptr, IdModeFrame(core::IDMODE_CUSTOM));
    ShowBox(ctx, owner, kNoFileText);
    return;
  }
  const IdListCheck check = CheckIdList(*text);
  if (check.badLines > 0) {
    MessageBoxRequest question;
    question.text = BadIdLinesQuestion(check);
    question.caption = std::string(kWarningCaption);
    question.buttons = BoxButtons::kYesNo;
    question.systemModal = false;
    question.owner = owner;
    // Any answer other than Yes ends the step before a frame is sent.
    if (ctx.ui.ShowMessageBox(question) != BoxAnswer::kYes) return;
  }

  RunTransaction(ctx, nullptr, IdModeFrame(core::IDMODE_CUSTOM));
  // Each line adds its length without the line end, so the bar stays below 100 until the done
  // callback. Ten lines "12345678;\n" make a 100-byte file, and each adds 9, ending at 90.
  const double fileLength = static_cast<double>(text->size());
  std::int32_t chunkNumber = 1;
  std::vector<std::uint8_t> chunk;
  // Every ID adds 4 bytes and 900 is a multiple of 4, so a chunk is sent at exactly 225 IDs.
  chunk.reserve(kIdChunkBytes + 4);
  double progress = 0.0;
  LineCursor cursor(*text);
  std::string_view line;
  while (cursor.Next(line)) {
    // A failed frame ends the list: the bar stays where the failure came.
    if (ctx.store.opOk.load() == 0) break;
    // Only a final empty line ends the list. An empty line elsewhere parses to 0 and is sent as
    // 00000000.
    if (IsListEnd(line, cursor)) break;
    if (fileLength > 0) progress += static_cast<double>(line.size()) / fileLength * 100.0;
    ctx.ui.ReportIdProgress(static_cast<int>(progress));

    const std::uint32_t id = ParseIdLine(line);
    // The ID goes out high byte first.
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
  // The last chunk is sent even when empty; 450 IDs give two full chunks and an empty chunk 3.
  SendChunk(ctx, view, chunkNumber, chunk);

  // These steps write the values taken before the list, and each one is skipped once opOk is 0.
  SelectOfflineMode(ctx);
  WriteAllRegisters(ctx, view, values);
  SendRegisterCrc(ctx, view, values);
  // The callback runs only after a clean reply, so the bar reaches 100 only when the board took
  // the download done.
  SendDownloadDone(ctx, [&ctx] { ctx.ui.ReportIdProgress(100); });
}

}  // namespace kv::protocol
