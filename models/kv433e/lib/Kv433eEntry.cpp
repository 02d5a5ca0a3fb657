// The KV433E library: its profile, its look and its entry ShowDlg_433E.
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/ui/ModelToolEntry.h"

KV_MODEL_ENTRY(ShowDlg_433E, kv::models::Kv433eProfile(), kv::models::Kv433eLook())
