#pragma once
// The start values of the windows that fill the settings record: the main
// dialog at start, the Direct panel and every packet page as they are created.
#include "ModelProfile.h"
#include "RadioSettings.h"

namespace kv::core {

// The main dialog's own settings as its start-up leaves them (Packet mode).
void SetMainDialogDefaults(const ModelProfile& profile, S_RadioSettings& settings);

// The Direct panel's settings as a new panel starts them.
void SetDirectPanelDefaults(S_RadioSettings& settings);

// Every packet page's settings as a new tab host starts them. The group
// number's validated copy starts equal to its text.
void SetPacketPageDefaults(const ModelProfile& profile, S_RadioSettings& settings);

// Main dialog, Direct panel and packet pages at start (Direct mode for a
// model without packet mode).
S_RadioSettings DefaultSettings(const ModelProfile& profile);

}  // namespace kv::core
