/*
 * Keeps the installed opener in a function-local static that is null until set; OpenCatalogue
 * returns null while it is unset.
 */
#include "kv610/ui/CatalogueLink.h"

namespace kv::kv610 {

namespace {
CatalogueOpener& Opener() {
  static CatalogueOpener opener = nullptr;
  return opener;
}
}  // namespace

void SetCatalogueOpener(CatalogueOpener opener) { Opener() = opener; }

QWidget* OpenCatalogue(QWidget* parent) { return Opener() != nullptr ? Opener()(parent) : nullptr; }

}  // namespace kv::kv610
