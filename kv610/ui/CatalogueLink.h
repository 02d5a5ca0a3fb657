#pragma once
// The way from the tool to a new catalogue window. The library that holds the
// catalogue installs the opener; without one the command opens nothing.
#include <QWidget>

namespace kv::kv610 {

// Creates and shows a modeless catalogue whose parent is `parent`; returns it.
using CatalogueOpener = QWidget* (*)(QWidget* parent);
void SetCatalogueOpener(CatalogueOpener opener);
QWidget* OpenCatalogue(QWidget* parent);

}  // namespace kv::kv610
