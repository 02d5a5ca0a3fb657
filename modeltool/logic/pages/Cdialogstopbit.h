#pragma once
// Stop Bit page (tab "Stop Bit"): only on/off; length and value are the
// Head/Sync page's.
#include "PacketPage.h"

namespace kv::logic::pages {

class Cdialogstopbit : public PacketPage {
 public:
  using PacketPage::PacketPage;

  void OnInitDialog() override;
  std::vector<Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnCbnSelchangeStopBitEnable();
};

}  // namespace kv::logic::pages
