#include "CatalogueLauncher.h"

#include "platform/SharedLibrary.h"

namespace kv::ui {

bool RunCatalogue() {
  platform::SharedLibrary library;
  if (!library.Load(platform::LibraryFolder(), platform::LibraryFileName(kCatalogueLibrary))) {
    return false;
  }
  platform::SharedLibrary::Entry entry = library.FindEntry(kCatalogueEntry);
  if (entry == nullptr) return false;
  entry();
  // Windows of the catalogue may still be queued for deletion when its entry
  // returns; unloading its code under them would crash, so it stays loaded.
  library.Release();
  return true;
}

}  // namespace kv::ui
