/*
 * Maps a Packet Mode selection to the pages its tabs show, and a diagram button id to a tab index
 * in that mode. An unknown mode gives an empty list, and an unknown button gives -1.
 */
#include "kv610/logic/PacketModes.h"

namespace kv::kv610 {

std::vector<int> PagesOfMode(int mode) {
  switch (mode) {
    case kModeDirect: return {0};
    case kModePacket0: return {0, 1, 2, 3};
    case kModePacket1:
    case kModePacket2: return {0, 1, 2, 3, 7};
    case kModePacket3: return {0, 1, 2, 3, 4, 5, 6, 7};
    default: return {};
  }
}

int TabOfDiagramButton(int buttonId, int mode) {
  switch (buttonId) {
    case 1067: return 1;  // Preamble
    case 1070: return 2;  // Syncword
    case 1071: return 3;  // Length
    case 1072: return 4;  // Address
    case 1073: return 5;  // Seqnum
    case 1074: return 6;  // FCS2
    case 1075:            // Data
      // Data and CRC follow where the mode's tab row puts their page: Packet Mode 1 shows pages 0,
      // 1, 2, 3, 7, so CRC is its tab 4.
      if (mode == kModePacket0 || mode == kModePacket2) return 0;
      if (mode == kModePacket1 || mode == kModePacket3) return 3;
      return -1;
    case 1076:  // CRC
      if (mode == kModePacket1 || mode == kModePacket2) return 4;
      if (mode == kModePacket3) return 7;
      return -1;
    default: return -1;
  }
}

}  // namespace kv::kv610
