#pragma once
// The catalogue window's template (102): the model list, NEXT and the picture.
#include "platform/DialogTemplate.h"

namespace kv::catalogue {

namespace id {
inline constexpr int kModelList = 1005;
inline constexpr int kNext = 1000;
inline constexpr int kPicture = 1024;
}  // namespace id

// The list shows every row of the table without scrolling, with empty space
// under the last one: up to eight rows it has its first rectangle (11,27
// 342x109 dialog units); each further row makes the list and the window one
// row taller (kListRowDlu, room for a row of the list's font) and moves NEXT
// down with them.
inline constexpr int kRowsOfTheFirstList = 8;
inline constexpr int kListRowDlu = 12;

// The template for a table of `rows` rows; CatalogueTemplate() is the one for
// the catalogue's own table.
platform::DialogTemplate CatalogueTemplateFor(int rows);
platform::DialogTemplate CatalogueTemplate();

}  // namespace kv::catalogue
