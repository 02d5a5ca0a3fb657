#pragma once
// Dialog templates of the tab host and its seven packet pages, as data.
#include "modeltool/logic/pages/PageLook.h"
#include "modeltool/core/ModelProfile.h"
#include "platform/DialogTemplate.h"

namespace kv::ui::pages {

platform::DialogTemplate TabHostTemplate();      // 137
platform::DialogTemplate BasicPageTemplate();    // 142
platform::DialogTemplate PreamblePageTemplate(); // 129
platform::DialogTemplate SyncPageTemplate();     // 133
platform::DialogTemplate AddrPageTemplate();     // 136
// 138 with the model's button modes and the look's edits (and template id).
platform::DialogTemplate KeyPageTemplate(const core::ModelProfile& profile, const logic::pages::PageLook& look);
platform::DialogTemplate LbdPageTemplate();      // 139
platform::DialogTemplate StopBitPageTemplate();  // 140

}  // namespace kv::ui::pages
