#pragma once
// The register view a board operation runs on, as the windows implement it
// (and tests record). Calls come from the operation's thread.
#include <array>
#include <string>

#include "modeltool/core/RegisterImage.h"

namespace kv::protocol {

// The register view an operation runs on: a 13 x 10 table whose odd columns
// hold the values of registers 5 * row + (column - 1) / 2.
class RegisterView {
 public:
  virtual ~RegisterView() = default;
  // Copies the table into the view's name and value texts.
  virtual void ReadListBack() = 0;
  // The value texts as last read back or edited (hex digits, as typed).
  virtual std::array<std::string, core::kRegisterCount> Values() = 0;
  // True when the view's own mode list shows "Burn".
  virtual bool ModeListShowsBurn() = 0;
  // True when the main dialog handed the view the working mode Burn.
  virtual bool BurnFlag() = 0;
  virtual void SetRegisterCell(int row, int column, const std::string& text) = 0;
  // Keeps the CRC text in the view and shows it in the view's CRC label.
  virtual void ShowCrc(const std::string& text) = 0;
};

// The view is in Burn when its mode list shows "Burn" or its burn flag is set.
inline bool IsInBurn(RegisterView& view) { return view.ModeListShowsBurn() || view.BurnFlag(); }

}  // namespace kv::protocol
