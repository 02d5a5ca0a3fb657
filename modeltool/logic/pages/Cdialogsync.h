#pragma once
// Head/Sync page (tab "Head/Sync"): on/off, length in bits and the value,
// whose width follows the length. The stop bit uses the same length and value.
#include <string_view>

#include "PacketPage.h"

namespace kv::logic::pages {

class Cdialogsync : public PacketPage {
 public:
  using PacketPage::PacketPage;

  void OnInitDialog() override;
  std::vector<Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnEnChangeSyncLength();
  void OnEnKillfocusSyncLength();
  void OnCbnSelchangeSyncEnable();
  void OnEnChangeSyncValue();
  void OnEnKillfocusSyncValue();

  // Adapts the value label and limit to the length; refuses a value too
  // large for it ("Sync Value out of range!", the field becomes zeros).
  void CheckSyncRange(int labelId, int valueFieldId, std::string_view lengthText,
                      std::string_view valueText);

  int syncLength = 32;

 private:
  bool Enabled() const;
};

}  // namespace kv::logic::pages
