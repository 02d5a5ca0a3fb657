// Where the tests put the pictures they make of the windows, and how they
// take the ones the documentation shows.
//
// A test run writes them into the build folder (<build>/pictures, laid out as
// docs/) and never into the source tree, which may be read-only. With
// KV_DOCS_DIR set (scripts/update-pictures.sh sets it to docs/) the same
// tests write the documentation's pictures there instead.
#pragma once

#include <QApplication>
#include <QPixmap>
#include <QStyleHints>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/TestDriver.h"

namespace kv::test {

// The folder for pictures under `part` ("" for the top, "pages", "kv610"),
// created when missing.
inline std::string PictureFolder(std::string_view part = {}) {
  const char* docs = std::getenv("KV_DOCS_DIR");
  std::filesystem::path folder = docs != nullptr && *docs != '\0' ? docs : KV_PICTURES_DIR;
  if (!part.empty()) folder /= part;
  std::filesystem::create_directories(folder);
  return folder.string();
}


// Saves `widget` as a PNG file the way the engineer sees it once its window is
// up, so that a second run, on any machine and under any load, writes the same
// bytes:
// - only after `ready` holds (what the window shows after its first refresh,
//   such as a label that a timer fills);
// - with its window active, so that the focused control shows its focus frame
//   and the lists their active selection colour;
// - with the caret drawn steadily, whatever moment of its blink the picture
//   would otherwise catch.
// False when the window never settles or the file cannot be written.
inline bool SaveSettledPicture(QWidget& widget, const std::string& path, const std::function<bool()>& ready = {}) {
  QStyleHints* hints = QGuiApplication::styleHints();
  const int flashTime = hints->cursorFlashTime();
  hints->setCursorFlashTime(0);  // a flash time of 0: the caret is shown, not blinking
  QWidget& window = *widget.window();
  const bool settled = platform::TestDriver::WaitFor(
      [&] { return window.isActiveWindow() && (!ready || ready()); }, platform::TestDriver::kHangGuardMs);
  platform::TestDriver::Pump();
  const bool saved = settled && platform::TestDriver::SavePng(widget, path);
  hints->setCursorFlashTime(flashTime);
  return saved;
}

}  // namespace kv::test
