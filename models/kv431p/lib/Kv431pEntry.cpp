// The KV431P library: its profile, its look and its entry ShowDlg_431P.
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/ui/ModelToolEntry.h"

KV_MODEL_ENTRY(ShowDlg_431P, kv::models::Kv431pProfile(), kv::models::Kv431pLook())
