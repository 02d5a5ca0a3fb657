#pragma once
// Preamble page (tab "Preamble"): on/off, length in bytes, byte value, mode.
#include "PacketPage.h"

namespace kv::logic::pages {

class Cdialogpreamble : public PacketPage {
 public:
  using PacketPage::PacketPage;

  void OnInitDialog() override;
  std::vector<Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnCbnSelchangePreambleEnable();
  void OnEnKillfocusPreambleLength();
  void OnEnChangePreambleLength();
  void OnCbnSelchangePreambleValue();

  int preambleLength = 16;
};

}  // namespace kv::logic::pages
