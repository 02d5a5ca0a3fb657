#pragma once
// LBD Status page (tab "LBD Status"): the low-battery field of the packet.
#include "PacketPage.h"

namespace kv::logic::pages {

class Cdialoglbd : public PacketPage {
 public:
  using PacketPage::PacketPage;

  void OnInitDialog() override;
  std::vector<Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnCbnSelchangeLbdEnable();
  void OnCbnSelchangeDataSelector();
};

}  // namespace kv::logic::pages
