/*
 * Shows an open or save file chooser on the UI thread, or hands the request to a test's answerer
 * instead, and turns the pipe-separated filter text into Qt's filter list. ShowFileDialog keeps
 * focus-loss reports quiet while either one answers. ShowReal builds a QFileDialog, spins RunModal
 * until the dialog's finished signal and returns the first selected file. ParseFileFilter splits
 * the text into pairs, and NameFilters builds each pair's entry for the list.
 */
#include "platform/FileDialog.h"

#include <QFileDialog>
#include <QStringList>

#include "platform/ModalLoop.h"
#include "platform/UiThread.h"
#include "platform/WindowFocus.h"

namespace kv::platform {

namespace {

// A function-local static that is only read or replaced inside RunOnUiThread callbacks, so every
// access happens on the UI thread.
FileDialogAnswerer& Answerer() {
  static FileDialogAnswerer answerer;
  return answerer;
}

std::optional<std::string> ShowReal(const FileDialogRequest& request) {
  QFileDialog dialog(request.owner.data(), QString::fromStdString(request.title));
  const bool save = request.mode == FileDialogMode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  QStringList filters;
  for (const std::string& filter : NameFilters(request.filter)) filters << QString::fromStdString(filter);
  if (!filters.isEmpty()) dialog.setNameFilters(filters);
  if (!request.defaultExtension.empty()) dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
  if (!request.defaultName.empty()) dialog.selectFile(QString::fromStdString(request.defaultName));
  dialog.setWindowModality(Qt::ApplicationModal);
  if (AnyWindowStaysOnTop()) dialog.setWindowFlag(Qt::WindowStaysOnTopHint, true);
  bool finished = false;
  std::function<void()> wake;
  // The finished signal sets the flag that done() reads, then calls wake so RunModal's loop stops
  // and checks done() again; wake stays empty until RunModal fills it.
  QObject::connect(&dialog, &QDialog::finished, &dialog, [&] {
    finished = true;
    if (wake) wake();
  });
  dialog.show();
  // False means the quit message ended the run, which counts as a cancel.
  if (!RunModal(&dialog, [&] { return finished; }, &wake)) return std::nullopt;
  if (dialog.result() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

}  // namespace

std::vector<std::pair<std::string, std::string>> ParseFileFilter(std::string_view filter) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  // Using <= keeps the empty piece after a trailing bar: "A|*.a||" splits into "A", "*.a", "" and
  // "".
  while (start <= filter.size()) {
    const std::size_t bar = filter.find('|', start);
    if (bar == std::string_view::npos) {
      parts.emplace_back(filter.substr(start));
      break;
    }
    parts.emplace_back(filter.substr(start, bar - start));
    start = bar + 1;
  }
  std::vector<std::pair<std::string, std::string>> pairs;
  // Pairs are read two pieces at a time and stop at the first empty piece: the pieces above give
  // only (A, *.a), and an empty filter gives none.
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (parts[i].empty() || parts[i + 1].empty()) break;
    pairs.emplace_back(parts[i], parts[i + 1]);
  }
  return pairs;
}

std::vector<std::string> NameFilters(std::string_view filter) {
  std::vector<std::string> out;
  for (const auto& [name, pattern] : ParseFileFilter(filter)) {
    std::string patterns = pattern;
    // Semicolon lists become space lists, so "*.h;*.hpp" becomes "*.h *.hpp".
    for (char& c : patterns) {
      if (c == ';') c = ' ';
    }
    // Qt takes the patterns from the name's last parentheses: a name that
    // already shows exactly these patterns is shown as it stands.
    const std::string shown = "(" + patterns + ")";
    const bool showsThem = name.size() >= shown.size() &&
                           name.compare(name.size() - shown.size(), shown.size(), shown) == 0;
    out.push_back(showsThem ? name : name + " " + shown);
  }
  return out;
}

std::optional<std::string> ShowFileDialog(const FileDialogRequest& request) {
  std::optional<std::string> result;
  RunOnUiThread([&] {
    // The chooser takes the keyboard from the field only for a moment.
    const FocusLossQuiet quiet;
    // The answerer is copied out of the static before it is called.
    if (FileDialogAnswerer answerer = Answerer()) {
      result = answerer(request);
    } else {
      result = ShowReal(request);
    }
  });
  return result;
}

void SetFileDialogAnswerer(FileDialogAnswerer answerer) {
  RunOnUiThread([&] { Answerer() = std::move(answerer); });
}

}  // namespace kv::platform
