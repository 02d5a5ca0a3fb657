#pragma once
// What each packet mode offers: its tab row and which tab a diagram button
// opens. The mode change itself (which controls it enables, the page refreshes
// it runs) lives with the window, in the order the pages rely on.
#include <array>
#include <string_view>
#include <vector>

#include "kv610/core/Kv610Settings.h"  // the mode indexes

namespace kv::kv610 {

// Selection index of the Packet Mode list: kModeDirect .. kModePacket3.
inline constexpr int kModeCount = 5;

inline constexpr std::array<std::string_view, kModeCount> kPacketModeItems = {
    "Direct", "Packet Mode 0", "Packet Mode 1", "Packet Mode 2", "Packet Mode 3"};

// Page n (0..7) and the tab text that shows it.
inline constexpr int kPageCount = 8;
inline constexpr std::array<std::string_view, kPageCount> kPageTabTexts = {
    "Basic Settings",  "Preamble Settings", "SyncWord Settings", "Payload Settings",
    "Address Settings", "Seqnum Settings",   "FCS2 Settings",     "CRC Settings"};

// The pages behind the tab items of a mode, in tab order.
std::vector<int> PagesOfMode(int mode);

// The tab item a diagram button selects in a mode (the field buttons use fixed
// tab numbers whatever the mode shows); -1: the button does nothing.
int TabOfDiagramButton(int buttonId, int mode);

}  // namespace kv::kv610
