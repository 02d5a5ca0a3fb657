#pragma once
// Texts and small helpers of the COM groups of the main dialog and the
// register view.
#include <QWidget>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shared/serial/PortList.h"
#include "platform/Dialog.h"

namespace kv::ui {

inline constexpr std::string_view kSelectPortText = "Please select serial port!";
inline constexpr std::string_view kBurnerNotFoundText = "Can not find RF Burner!";
inline constexpr std::string_view kPortRemovedText =
    "The serial port has been removed. Please insert the serial port and try again!";
inline constexpr std::string_view kWarning = "Warning";
inline constexpr std::string_view kConnectText = "Connect";
inline constexpr std::string_view kConnectingText = "Connecting";
inline constexpr std::string_view kDisconnectText = "Disconnect";

// "Open [name] failed!" (main dialog) and "Failed to open the serial port[name]!" (register view).
std::string OpenFailedText(const std::string& port);
std::string ViewOpenFailedText(const std::string& port);

// "CRC: 0x" and four upper-case hexadecimal digits.
std::string CrcLabelText(std::uint16_t crc);

// The ports present now (none when the list cannot be read).
std::vector<std::string> PresentPorts(const serial::PortListSources& sources);
// Empties the list and fills it with names, in order, selecting none.
void RefillPortList(platform::Dialog& dlg, int listId, const std::vector<std::string>& names);

// System-modal warning with OK; owner null: the window under the cursor.
void ShowWarning(std::string_view text, QWidget* owner = nullptr);

}  // namespace kv::ui
