#pragma once
// The way from a model tool back to the catalogue: the catalogue library is
// loaded by its fixed name from the tools' library folder (never from the
// current directory) and its entry runs the catalogue modally.
namespace kv::ui {

inline constexpr const char* kCatalogueLibrary = "KV610_V2.0";
inline constexpr const char* kCatalogueEntry = "ShowDlg_Catalogue";

// Runs the catalogue; false when its library does not load or lacks the entry
// (nothing ran then).
bool RunCatalogue();

}  // namespace kv::ui
