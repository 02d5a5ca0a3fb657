#include "catalogue/CCATAlogueDlg.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <string>

#include "catalogue/CatalogueTable.h"
#include "catalogue/CatalogueTemplate.h"
#include "catalogue/CataloguePicture.h"
#include "catalogue/Kv610Launch.h"
#include "platform/MessageBox.h"
#include "platform/ModalLoop.h"
#include "platform/ReportListControl.h"

namespace kv::catalogue {

CCATAlogueDlg::CCATAlogueDlg(QWidget* parent, std::filesystem::path libraryFolder)
    : Dialog(CatalogueTemplate(), parent), libraryFolder_(std::move(libraryFolder)) {
  setWindowIcon(CatalogueIcon());
  // A modal frame: the window keeps its size, with no sizing border and no
  // minimise or maximise box (its template asks for none).
  SetFitToScreen(true);
  On(id::kModelList, platform::Notify::DoubleClick, [this] { OnNMDblclkModelList(); });
  OnCommand(id::kNext, [this] { OnBnClickedNext(); });
}

void CCATAlogueDlg::OnInitDialog() {
  SetUpList();
  if (auto* picture = ControlAs<QLabel>(id::kPicture)) {
    picture->setPixmap(CatalogueBanner(picture->size()));
  }
  // The catalogue stays in the normal z-order, under the tools it starts.
  if (windowFlags().testFlag(Qt::WindowStaysOnTopHint)) setWindowFlag(Qt::WindowStaysOnTopHint, false);
  SetControlFont(id::kNext, "Arial", 130);
}

void CCATAlogueDlg::SetUpList() {
  auto* list = ControlAs<platform::ReportListControl>(id::kModelList);
  if (list == nullptr) return;
  const int width = CatalogueColumnWidth(ClientSize().width());
  for (int c = 0; c < kCatalogueColumns; ++c) {
    list->InsertColumn(c, kCatalogueHeadings[static_cast<std::size_t>(c)], width, false);
  }
  for (int r = 0; r < kCatalogueRows; ++r) {
    list->InsertItem(r, "");
    const CatalogueRow& row = kCatalogue[static_cast<std::size_t>(r)].columns;
    for (int c = 0; c < kCatalogueColumns; ++c) list->SetItemText(r, c, row[static_cast<std::size_t>(c)]);
  }
  // Rows as high as the list view's: text plus a small margin.
  list->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  list->verticalHeader()->setDefaultSectionSize(QFontMetrics(list->font()).height() + 4);
  // The headings only label the columns: no click, no drag.
  list->horizontalHeader()->setAttribute(Qt::WA_TransparentForMouseEvents, true);
  list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  SelectRow(id::kModelList, 0);
}

void CCATAlogueDlg::OnNMDblclkModelList() {
  const int row = FirstSelectedRow(id::kModelList);
  if (row < 0) return;
  LaunchModel(row);
}

void CCATAlogueDlg::OnBnClickedNext() {
  const int row = FirstSelectedRow(id::kModelList);
  if (row < 0) {
    platform::MessageBoxRequest request;
    request.text = "请选择信息";
    request.caption = "Warning";
    request.icon = platform::BoxIcon::Warning;
    request.ownerChoice = platform::BoxOwner::Given;
    request.owner = this;
    platform::ShowMessageBox(request);
    return;
  }
  LaunchModel(row);
}

void CCATAlogueDlg::LaunchModel(int row) {
  if (row < 0 || row >= kCatalogueRows) return;
  const CatalogueEntry& launch = kCatalogue[static_cast<std::size_t>(row)];
  hide();
  if (launch.library.empty()) {
    if (!OpenKv610Tool(*this)) show();
    return;
  }
  // Only the table's file name, only from the tools' own folder.
  platform::SharedLibrary library;
  platform::SharedLibrary::Entry entry = nullptr;
  if (library.Load(libraryFolder_, platform::LibraryFileName(launch.library))) {
    entry = library.FindEntry(launch.entry);
  }
  if (entry == nullptr) {
    ShowLoadFailure();
    // Hidden, the catalogue would leave nothing on screen to go on with.
    show();
    return;
  }
  // The tool's windows may outlive this call; its code stays loaded.
  library.Release();
  entry();
}

void CCATAlogueDlg::ShowLoadFailure() {
  platform::MessageBoxRequest request;
  request.text = "DLL加载失败";
  request.ownerChoice = platform::BoxOwner::Given;
  request.owner = this;
  platform::ShowMessageBox(request);
}

void CCATAlogueDlg::OnClose() {
  EndDialog(platform::kIdCancel);
  // No question: closing the catalogue ends the host and every tool.
  platform::PostQuitMessage(0);
}

}  // namespace kv::catalogue
