/*
 * Builds dialog template 163 with a fixed size and font. It lays out the COM group with port list
 * and connect button at the top, the rate table across the middle, and the two frequency edits
 * beside READ and BURN below. Controls with id -1 are fixed texts that no handler addresses.
 */
#include "BurnTemplate.h"

#include "BurnIds.h"

namespace kv::kv610 {

platform::DialogTemplate BurnTemplate() {
  using K = platform::ControlKind;
  using platform::MakeControl;
  using namespace platform::style;
  namespace id = burn_id;
  platform::DialogTemplate t;
  t.id = id::kTemplate;
  t.caption = std::string(burn_text::kCaption);
  t.cx = 300;
  t.cy = 172;
  t.fontName = "MS Shell Dlg";
  t.fontPointSize = 8;
  // The cell editor starts hidden at the origin; CPelcor_Burn reparents it onto the table and
  // moves it over the cell being edited.
  t.controls = {
      MakeControl(-1, K::GroupBox, " COM Setting", 7, 5, 286, 31),
      MakeControl(-1, K::Label, " COM", 14, 19, 22, 9),
      MakeControl(id::kPort, K::ComboList, "", 38, 17, 120, 80),
      MakeControl(id::kConnect, K::PushButton, std::string(burn_text::kConnect), 166, 16, 56, 14),
      MakeControl(id::kRateList, K::ReportList, "", 7, 42, 286, 80),
      MakeControl(id::kCellEdit, K::Edit, "", 0, 0, 40, 12, kHidden),
      MakeControl(id::kFrequencyLabel, K::Label, "Frequency", 7, 133, 62, 9),
      MakeControl(id::kFrequency, K::Edit, "", 72, 131, 70, 12),
      MakeControl(-1, K::Label, "MHz", 146, 133, 20, 9),
      MakeControl(id::kXtalLabel, K::Label, "XTAL Frequency", 7, 152, 62, 9),
      MakeControl(id::kXtal, K::Edit, "", 72, 150, 70, 12),
      MakeControl(-1, K::Label, "MHz", 146, 152, 20, 9),
      MakeControl(id::kRead, K::PushButton, "READ", 180, 139, 52, 16),
      MakeControl(id::kBurn, K::PushButton, "BURN", 241, 139, 52, 16),
  };
  return t;
}

}  // namespace kv::kv610
