// The KV433 library: its profile, its look and its entry ShowDlg_433.
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/ui/ModelToolEntry.h"

KV_MODEL_ENTRY(ShowDlg_433, kv::models::Kv433Profile(), kv::models::Kv433Look())
