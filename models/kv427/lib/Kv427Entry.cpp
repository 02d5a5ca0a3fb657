// The KV427 library: its profile, its look and its entry ShowDlg_427.
#include "models/Looks.h"
#include "models/Profiles.h"
#include "modeltool/ui/ModelToolEntry.h"

KV_MODEL_ENTRY(ShowDlg_427, kv::models::Kv427Profile(), kv::models::Kv427Look())
