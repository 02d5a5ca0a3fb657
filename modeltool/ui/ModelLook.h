#pragma once
// What a model's windows look like beyond the shared templates, as data beside
// the model's profile: edits of the main dialog template by control id, the
// scroll range, the pages' and Direct panel's look, controls kept hidden.
#include <vector>

#include "modeltool/logic/pages/PageLook.h"
#include "modeltool/logic/pages/TemplateEdits.h"

namespace kv::ui {

struct ModelLook {
  std::vector<logic::pages::TemplateEdit> mainTemplateEdits;  // on template 102
  int scrollMaximum = 100;  // vertical scroll range set at start
  int scrollPage = 10;
  logic::pages::PageLook pages;    // packet pages, Direct panel, chip label on pictures
  // Controls hidden from the start; they keep their start values.
  std::vector<int> hiddenControls;
};

}  // namespace kv::ui
