#pragma once
// The main dialog's menu commands "Export" and "Import": the file dialogs,
// the messages, and the header text and import steps of the header library
// carried to and from the windows.
#include <optional>

#include "modeltool/header/HeaderExport.h"
#include "modeltool/header/ImportRecord.h"
#include "shared/files/HeaderFile.h"

namespace kv::ui {
class ModelMainDialog;
}

namespace kv::ui::headerfile {

class HeaderCommands {
 public:
  explicit HeaderCommands(ModelMainDialog& dlg) : dlg_(dlg) {}
  HeaderCommands(const HeaderCommands&) = delete;
  HeaderCommands& operator=(const HeaderCommands&) = delete;

  // Wires the two menu commands to the main dialog.
  void Attach();

  void OnMenuExport();
  void OnMenuImport();

  // What the export writes besides the settings: working mode, ID mode, step text.
  header::S_ExportState ExportState() const;

 private:
  // The checks, the file dialog, the text and its writing; ok when nothing
  // is to be reported (written, or given up without a word).
  kv::files::S_FileResult ExportToChosenFile();

  ModelMainDialog& dlg_;
  // The texts of the last import (none before the first import).
  std::optional<header::S_ImportRecord> record_;
};

}  // namespace kv::ui::headerfile
