// The KV429 library: its profile, its look and its entry ShowDlg_429.
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/ui/ModelToolEntry.h"

KV_MODEL_ENTRY(ShowDlg_429, kv::models::Kv429Profile(), kv::models::Kv429Look())
