#pragma once
// The catalogue: the table of the supported models. A double click on a
// row, or NEXT on the selected row, hides the catalogue and starts that
// model's tool; closing the catalogue quits the host and every tool window.
#include <filesystem>

#include "platform/Dialog.h"
#include "platform/SharedLibrary.h"

namespace kv::catalogue {

class CCATAlogueDlg : public platform::Dialog {
  Q_OBJECT

 public:
  // parent: the owner window (the KV610 tool for its modeless catalogue), or
  // none. libraryFolder: the absolute folder the model libraries are loaded
  // from (the tools' library folder beside the host; tests give another).
  explicit CCATAlogueDlg(QWidget* parent = nullptr,
                         std::filesystem::path libraryFolder = platform::LibraryFolder());

  // Starts the tool of a row (0-7); any other row does nothing.
  void LaunchModel(int row);

  const std::filesystem::path& libraryFolder() const { return libraryFolder_; }

 protected:
  void OnInitDialog() override;
  // Enter and Esc do not close the catalogue.
  void OnOK() override {}
  void OnCancel() override {}
  void OnClose() override;

 private:
  void OnNMDblclkModelList();
  void OnBnClickedNext();
  void SetUpList();
  void ShowLoadFailure();

  std::filesystem::path libraryFolder_;
};

}  // namespace kv::catalogue
