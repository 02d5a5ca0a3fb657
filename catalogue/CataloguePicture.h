#pragma once
// The catalogue's pictures, drawn by the library itself: the maker's banner
// above the list (bitmap 148) and the window icon (icon 163).
#include <QIcon>
#include <QPixmap>
#include <QSize>

namespace kv::catalogue {

QPixmap CatalogueBanner(QSize size);
QIcon CatalogueIcon();

}  // namespace kv::catalogue
