// The KV431E library: its profile, its look and its entry ShowDlg_431E.
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/ui/ModelToolEntry.h"

KV_MODEL_ENTRY(ShowDlg_431E, kv::models::Kv431eProfile(), kv::models::Kv431eLook())
