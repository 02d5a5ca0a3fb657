/*
 * Gives each settings page shared helpers over its Dialog: list filling through ListFill.h, an NA
 * fallback for disabled lists, bulk enabling and an OK message box owned by the page. A reference
 * to the main window is kept for the page's handlers.
 */
#include "kv610/ui/ListFill.h"
#include "kv610/ui/Pages.h"
#include "platform/MessageBox.h"

namespace kv::kv610 {

KvPage::KvPage(CPelcorDlg& main, platform::DialogTemplate tpl, QWidget* parent)
    : platform::Dialog(std::move(tpl), parent), main_(main) {
  SwallowEnterEsc(true);
}

void KvPage::Fill(int id, const std::vector<std::string>& items, int select) { FillList(*this, id, items, select); }

void KvPage::Refill(int id, const std::vector<std::string>& items) { RefillList(*this, id, items); }

void KvPage::RefillOrNa(int id, const std::vector<std::string>& items) {
  if (IsEnabled(id)) {
    Refill(id, items);
  } else {
    // A disabled list is replaced by a single chosen "NA" entry instead of keeping its texts.
    Fill(id, {"NA"}, 0);
  }
}

// The count "NA" entries keep the entry chosen before; a count of 0 leaves the list empty.
void KvPage::FillNa(int id, int count) { Refill(id, std::vector<std::string>(static_cast<std::size_t>(count), "NA")); }

void KvPage::EnableAll(std::initializer_list<int> ids, bool enable) {
  for (int i : ids) Enable(i, enable);
}

void KvPage::Message(const std::string& text, const std::string& caption) {
  platform::MessageBoxRequest request;
  request.text = text;
  request.caption = caption;
  request.buttons = platform::BoxButtons::Ok;
  request.ownerChoice = platform::BoxOwner::Given;
  request.owner = this;
  platform::ShowMessageBox(request);
}

}  // namespace kv::kv610
