// The KV431 library: its profile, its look and its entry ShowDlg_431.
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/ui/ModelToolEntry.h"

KV_MODEL_ENTRY(ShowDlg_431, kv::models::Kv431Profile(), kv::models::Kv431Look())
