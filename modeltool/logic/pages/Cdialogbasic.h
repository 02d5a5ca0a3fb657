#pragma once
// Basic page (tab "Basic"): hopping, group and packet numbers, group interval,
// sending rule, sleep time-out, PA in the gaps, Code0/Code1 and their length,
// start-up wait.
#include <array>
#include <string>
#include <string_view>

#include "PacketPage.h"
#include "PageRules.h"

namespace kv::logic::pages {

// "(0x00/0x01)" .. "(0x00-0xFF)": the range text of a Code Length index 0..7.
std::string CodeRangeText(int lengthIndex);

// Refuses a code too large for its length ("Code out of range!", field "00").
// A lengthIndex outside 0..7 checks nothing.
void CheckCodeRange(WindowControls& page, int fieldId, int lengthIndex, std::string_view text);

class Cdialogbasic : public PacketPage {
 public:
  using PacketPage::PacketPage;

  void OnInitDialog() override;
  std::vector<Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnCbnSelchangeAutoFreqHop();
  void OnCbnSelchangeCodeLength();
  void OnEnKillfocusCode0();
  void OnEnKillfocusCode1();
  void OnEnKillfocusGroupNumber();
  void OnEnKillfocusHoppingNumber();
  void OnEnKillfocusPacketNumber();
  void OnCbnSelchangePacketRules();
  void OnEnKillfocusGroupInterval();

  // The integer fields, as the last successful read left them.
  int groupNumber = 1;
  int hoppingNumber = 4;
  int packetNumber = 9;
  int groupInterval = 8;

 private:
  std::array<IntegerField, 4> Fields();
  bool ReadFields();
  void WriteFields();
  void CheckCode(int fieldId);
};

}  // namespace kv::logic::pages
