#pragma once
// The catalogue window's template (102): the model list, NEXT and the picture.
#include "platform/DialogTemplate.h"

namespace kv::catalogue {

namespace id {
inline constexpr int kModelList = 1005;
inline constexpr int kNext = 1000;
inline constexpr int kPicture = 1024;
}  // namespace id

platform::DialogTemplate CatalogueTemplate();

}  // namespace kv::catalogue
