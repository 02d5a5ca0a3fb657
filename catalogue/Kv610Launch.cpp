#include "catalogue/Kv610Launch.h"

#include "catalogue/CCATAlogueDlg.h"
#include "kv610/ui/CPelcorDlg.h"

namespace kv::catalogue {

bool OpenKv610Tool(platform::Dialog& catalogue) {
  // Owned by the catalogue's window, as the tool's parent.
  auto* tool = new kv610::CPelcorDlg(&catalogue, &OpenModelessCatalogue);
  tool->Create();
  tool->show();
  tool->Redraw();
  return true;
}

QWidget* OpenModelessCatalogue(QWidget* parent) {
  auto* catalogue = new CCATAlogueDlg(parent);
  catalogue->Create();
  catalogue->show();
  catalogue->Redraw();
  return catalogue;
}

}  // namespace kv::catalogue
