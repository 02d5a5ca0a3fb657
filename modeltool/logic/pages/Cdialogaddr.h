#pragma once
// ID/ADDR page (tab "ID/ADDR"): length and value of the ID field, and how an
// offline download changes the ID from chip to chip (unchanged, stepped, or
// from a list file). The step mode, step value and list path live in the
// register store, so they outlive the page.
#include <string_view>

#include "PacketPage.h"
#include "modeltool/core/RegisterStore.h"

namespace kv::logic::pages {

// File filter of the ID list file.
inline constexpr std::string_view kIdListFilter =
    "H(*.h)|*.h|TXT(*.txt)|*.txt|ALLSUPORTFILE(*.*)|*.*||";

class Cdialogaddr : public PacketPage {
 public:
  Cdialogaddr(WindowControls& page, WindowControls* owner, core::S_RegisterStore& store)
      : PacketPage(page, owner), store_(store) {}

  void OnInitDialog() override;
  std::vector<Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnEnKillfocusAddrLength();
  void OnEnChangeAddrLength();
  void OnBnClickedStep();
  void OnBnClickedCustom();
  void OnBnClickedNoChange();
  void OnBnClickedImportIdList();
  void OnEnChangeAddrValue();
  void OnEnKillfocusAddrValue();
  void OnEnKillfocusStepValue();
  // Whether the Step Value field holds a whole number 0..4294967295.
  bool StepValueIsWhole() const;

  // The ID twin of the Head/Sync value check ("ADDR Value out of range!").
  void CheckAddrRange(int labelId, int valueFieldId, std::string_view lengthText,
                      std::string_view valueText);

  // The three radios as they are checked, into the store's idMode.
  std::int32_t ReadIdModeRadios();
  // What a choice in the main dialog's working-mode list does to the page:
  // the radios, step value and list button are disabled; in Offline the
  // radios are enabled again, read into idMode, and the step value (Step) or
  // the list button (Custom) follows.
  void ApplyWorkingMode(int workingMode);
  // Progress of the custom ID list in percent.
  void SetIdProgress(int percent);

  int idLength = 32;
  // The last step value taken from the Step Value field (0..4294967295).
  std::uint32_t stepValue = 1;

 private:
  core::S_RegisterStore& store_;
};

// Lets the user pick the ID list file; a chosen file becomes the store's list
// path and is shown on the page. Cancelling keeps the previous path and its
// display.
void ChooseIdListFile(core::S_RegisterStore& store, WindowControls& page);

}  // namespace kv::logic::pages
