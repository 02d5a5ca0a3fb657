/*
 * Builds the COM groups' message texts, reads the ports present now, refills a port list and shows
 * system-modal warnings.
 */
#include "ConnectTexts.h"

#include <cstdio>

#include "platform/MessageBox.h"

namespace kv::ui {

std::string OpenFailedText(const std::string& port) { return "Open [" + port + "] failed!"; }

std::string ViewOpenFailedText(const std::string& port) {
  return "Failed to open the serial port[" + port + "]!";
}

std::string CrcLabelText(std::uint16_t crc) {
  char digits[8];
  // %04X pads to four upper-case digits: crc 0x1A gives "CRC: 0x001A"; eight bytes hold the four
  // digits and the terminator.
  std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(crc));
  return std::string("CRC: 0x") + digits;
}

std::vector<std::string> PresentPorts(const serial::PortListSources& sources) {
  std::vector<std::string> ports;
  serial::EnumSerialPorts(ports, sources);
  return ports;
}

void RefillPortList(platform::Dialog& dlg, int listId, const std::vector<std::string>& names) {
  dlg.ResetContent(listId);
  for (const std::string& name : names) dlg.AddString(listId, name);
  // Selecting -1 leaves no entry chosen, so Connect keeps warning until a port is picked.
  dlg.SetCurSel(listId, -1);
}

void ShowWarning(std::string_view text, QWidget* owner) {
  platform::MessageBoxRequest box;
  box.text = std::string(text);
  box.caption = std::string(kWarning);
  box.icon = platform::BoxIcon::Warning;
  box.systemModal = true;
  if (owner != nullptr) {
    box.ownerChoice = platform::BoxOwner::Given;
    box.owner = owner;
  }
  platform::ShowMessageBox(box);
}

}  // namespace kv::ui
