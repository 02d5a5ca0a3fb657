// "SyncWord Settings", "Payload Settings" and "Address Settings".
#include <array>

#include "kv610/logic/PacketModes.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/Diagram.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/Pages.h"
#include "shared/text/TextNumbers.h"
#include "platform/NumberText.h"

namespace kv::kv610 {

using platform::Notify;

namespace {

// Index 0 is "Disable" and index 1 is "Enable". Fill(..., 1) in SetStartValues relies on this
// order.
const std::vector<std::string> kOffOn = {"Disable", "Enable"};
const std::vector<std::string> kBitOrders = {"LSB", "MSB"};
// Only meaningful for a 2-byte payload length. With 1 byte the list is disabled and shows "NA".
const std::vector<std::string> kByteOrders = {"Low Byte First", "High Byte First"};

// A caption text and a default hex value for one length choice. The value has 2 * (i + 1) digits
// for row i.
struct LengthRow {
  const char* label;
  const char* value;
};

// By selection index of the sync-word length (i + 1 bytes).
constexpr std::array<LengthRow, 8> kSyncLengths = {{
    {"Value(0~0xFF)", "A7"},
    {"Value(0~0xFFFF)", "A7A7"},
    {"Value(0~0xFFFFFF)", "98A7A7"},
    {"Value(0~0xFFFFFFFF)", "F398A7A7"},
    {"Value(0~0xFFFFFFFFFF)", "98F398A7A7"},
    {"Value(0~0xFFFFFFFFFFFF)", "F398F398A7A7"},
    {"Value(0~0xFFFFFFFFFFFFFF)", "98F398F398A7A7"},
    {"Value(0~0xFFFFFFFFFFFFFFFF)", "F398F398F398A7A7"},
}};

// By selection index of the address data length (i + 1 bytes).
constexpr std::array<LengthRow, 4> kAddressLengths = {{
    {"Init(0~0xFF)", "A4"},
    {"Init(0~0xFFFF)", "A3A4"},
    {"Init(0~0xFFFFFF)", "A2A3A4"},
    {"Init(0~0xFFFFFFFF)", "A1A2A3A4"},
}};

// Returns "1".."count", so list index i stands for i + 1. A count of 0 or less gives an empty
// list.
std::vector<std::string> Numbers(int count) {
  std::vector<std::string> items;
  for (int i = 1; i <= count; ++i) items.push_back(std::to_string(i));
  return items;
}

}  // namespace

// ---- CDlgPage2 ----

CDlgPage2::CDlgPage2(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(2), parent) {
  On(kSyncWord, Notify::SelChange, [this] { OnCbnSelchangeSyncWord(); });
  On(kLength, Notify::SelChange, [this] { OnCbnSelchangeSyncLength(); });
  On(kManchester, Notify::SelChange, [this] { OnCbnSelchangeSyncManchester(); });
  On(kValue, Notify::Change, [this] { OnEnChangeSyncValue(); });
}

// Length index 3 means "4" bytes. This matches the 8-digit start value "F398A7A7" and row 3 of
// kSyncLengths.
void CDlgPage2::SetStartValues() {
  Fill(kSyncWord, kOffOn, 1);
  Fill(kLength, Numbers(8), 3);
  Fill(kBitOrder, kBitOrders, 0);
  Fill(kManchester, kOffOn, 0);
  SetLimitText(kValue, 8);
  SetText(kValue, "F398A7A7");
  Fill(kIrq, kOffOn, 0);
}

// The length handler runs twice: once before the refill, using the index kept by FillNa, and once
// after it with real entries. Each run resets the value to the row default.
void CDlgPage2::OnCbnSelchangeSyncWord() {
  if (Is(kSyncWord, "Enable")) {
    OnCbnSelchangeSyncLength();
    EnableAll({1111, kLength, 1150, 1113, kBitOrder, 1112, kManchester, kValueLabel, kValue, 1004, 1165, kIrq},
              true);
    Refill(kLength, Numbers(8));
    Refill(kBitOrder, kBitOrders);
    Refill(kManchester, kOffOn);
    Refill(kIrq, kOffOn);
    OnCbnSelchangeSyncLength();
    // The whole sync block is shown first, then the Manchester parts are hidden again unless
    // Manchester reads "Enable".
    ShowSyncwordBlock(Main());
    if (!Is(kManchester, "Enable")) {
      ShowControls(Main(), {id::kSyncBoxAbove, id::kSyncManchesterText}, false);
    }
    OnEnChangeSyncValue();
  } else {
    EnableAll({1111, kLength, 1150, 1113, kBitOrder, 1112, kManchester, kValueLabel, kValue, 1004, 1165, kIrq},
              false);
    // FillNa counts match each list's item count, so the kept indices still point at real entries
    // after re-enabling.
    FillNa(kLength, 8);
    FillNa(kBitOrder, 2);
    FillNa(kManchester, 2);
    FillNa(kIrq, 2);
    ShowControls(Main(), {id::kSyncBoxAbove, id::kSyncManchesterText}, false);
    Main().SetText(id::kSyncValueText, "Disable");
  }
}

// Rebuilds the Enable/Disable list for the packet mode, then lets the field handler follow the new
// state.
void CDlgPage2::ApplyPacketMode() {
  RefillOrNa(kSyncWord, kOffOn);
  OnCbnSelchangeSyncWord();
}

// For example, i = 5 ("6" bytes) sets "Value(0~0xFFFFFFFFFFFF)", "F398F398A7A7" and a limit of 12.
// An index outside 0..7 changes nothing.
void CDlgPage2::OnCbnSelchangeSyncLength() {
  const int i = CurSel(kLength);
  if (i < 0 || i >= static_cast<int>(kSyncLengths.size())) return;
  const LengthRow& row = kSyncLengths[static_cast<std::size_t>(i)];
  SetText(kValueLabel, row.label);
  SetText(kValue, row.value);
  SetLimitText(kValue, 2 * (i + 1));
}

// An "NA" selection matches neither text and leaves the diagram unchanged.
void CDlgPage2::OnCbnSelchangeSyncManchester() {
  if (Is(kManchester, "Enable")) {
    ShowSyncwordBlock(Main());
  } else if (Is(kManchester, "Disable")) {
    ShowControls(Main(), {id::kSyncBoxAbove, id::kSyncManchesterText}, false);
  }
}

// Mirrors every edit into the main window as "0x " plus the text.
void CDlgPage2::OnEnChangeSyncValue() { Main().SetText(id::kSyncValueText, "0x " + Text(kValue)); }

// ---- CDlgPage3 ----

CDlgPage3::CDlgPage3(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(3), parent) {
  On(kPayloadLength, Notify::SelChange, [this] { OnCbnSelchangePayloadLength(); });
  On(kLengthEn, Notify::SelChange, [this] { OnCbnSelchangeLengthEn(); });
  On(kValue, Notify::Change, [this] { OnEnChangePayloadValue(); });
}

// Byte Order holds a single "NA" because the start length is 1 byte. The value "0E" with a limit
// of 2 matches that length.
void CDlgPage3::SetStartValues() {
  Fill(kLengthEn, kOffOn, 1);
  Fill(kPayloadLength, {"1", "2"}, 0);
  SetLimitText(kValue, 2);
  SetText(kValue, "0E");
  Fill(kBitOrder, kBitOrders, 0);
  Fill(kByteOrder, {"NA"}, 0);
}

// In kModePacket2 the value controls are disabled and neither label nor value is reset. Otherwise
// "1" or "2" picks the range, default and digit limit, and enables Byte Order only for 2 bytes.
void CDlgPage3::OnCbnSelchangePayloadLength() {
  if (Main().CurSel(id::kPacketMode) == kModePacket2) {
    EnableAll({kValueLabel, 1061, kValue}, false);
  } else if (Is(kPayloadLength, "1")) {
    SetText(kValueLabel, "Init(0~0xFF)");
    SetText(kValue, "0E");
    SetLimitText(kValue, 2);
    EnableAll({kByteOrder, 1119}, false);
  } else if (Is(kPayloadLength, "2")) {
    SetText(kValueLabel, "Init(0~0xFFFF)");
    SetText(kValue, "000E");
    SetLimitText(kValue, 4);
    EnableAll({kByteOrder, 1119}, true);
  }
  // Runs after Byte Order has been enabled or disabled, so it ends up with the two orders or a
  // single "NA" to match.
  RefillOrNa(kByteOrder, kByteOrders);
  if (Is(kPayloadLength, "1")) Main().SetText(id::kLengthText, "1 Byte");
  if (Is(kPayloadLength, "2")) Main().SetText(id::kLengthText, "2 Bytes");
}

// Only packet modes 1 and 3 write the data size. Text that does not scan as hex counts as 0; for
// example, "0E" gives "14 Bytes" and "000E" gives the same.
void CDlgPage3::OnEnChangePayloadValue() {
  const int mode = Main().CurSel(id::kPacketMode);
  if (mode != kModePacket1 && mode != kModePacket3) return;
  const auto value = static_cast<std::int32_t>(kv::text::ScanHex(Text(kValue)).value_or(0u));
  Main().SetText(id::kDataText, platform::FormatInt(value) + " Bytes");
}

// Enable re-enables the fields and rebuilds them through ApplyPacketMode. Disable fills three
// lists with "NA", writes "Disable" and hides the data box and text.
void CDlgPage3::OnCbnSelchangeLengthEn() {
  const std::initializer_list<int> fields = {kPayloadLength, 1116, 1151, kBitOrder, 1118,
                                             kByteOrder,     1119, kValue, 1061,     kValueLabel};
  if (Is(kLengthEn, "Enable")) {
    EnableAll(fields, true);
    ApplyPacketMode();
    ShowControls(Main(), {id::kDataBox, id::kDataText}, true);
  } else if (Is(kLengthEn, "Disable")) {
    EnableAll(fields, false);
    FillNa(kPayloadLength, 2);
    FillNa(kByteOrder, 2);
    FillNa(kBitOrder, 2);
    Main().SetText(id::kLengthText, "Disable");
    ShowControls(Main(), {id::kDataBox, id::kDataText}, false);
  }
}

// Whether the length list is enabled decides between the real entries, with the value updated by
// the length handler, and a single "NA". The two order lists follow their own enabled state.
void CDlgPage3::ApplyPacketMode() {
  if (IsEnabled(kPayloadLength)) {
    Refill(kPayloadLength, {"1", "2"});
    OnCbnSelchangePayloadLength();
  } else {
    Fill(kPayloadLength, {"NA"}, 0);
  }
  RefillOrNa(kByteOrder, kByteOrders);
  RefillOrNa(kBitOrder, kBitOrders);
}

// ---- CDlgPage4 ----

CDlgPage4::CDlgPage4(CPelcorDlg& main, QWidget* parent) : KvPage(main, PageTemplate(4), parent) {
  On(kDataLength, Notify::SelChange, [this] { OnCbnSelchangeAddrDataLength(); });
  On(kAddressField, Notify::SelChange, [this] { OnCbnSelchangeAddressField(); });
  On(kPositionSelect, Notify::SelChange, [this] { OnCbnSelchangePositionSelect(); });
  On(kValue, Notify::Change, [this] { OnEnChangeAddressValue(); });
}

// Data length index 3 means "4" bytes, matching "A1A2A3A4" with a limit of 8. The mask starts at
// all zeros.
void CDlgPage4::SetStartValues() {
  Fill(kAddressField, kOffOn, 1);
  Fill(kPositionSelect, {"Length First", "Address First"}, 0);
  Fill(kDataLength, Numbers(4), 3);
  Fill(kExchange, kOffOn, 0);
  SetLimitText(kValue, 8);
  SetText(kValue, "A1A2A3A4");
  SetText(kBitsMask, "00000000");
}

// Same pattern as the sync page: the length handler runs first by kept index, then the lists are
// refilled, the diagram is shown and placed, and the address text is updated.
void CDlgPage4::OnCbnSelchangeAddressField() {
  const std::initializer_list<int> fields = {1122, 1123, 1124, kPositionSelect, kDataLength, kExchange,
                                             kValueLabel, kValue, 1167, 1168, 1127, kBitsMask};
  if (Is(kAddressField, "Enable")) {
    OnCbnSelchangeAddrDataLength();
    EnableAll(fields, true);
    Refill(kPositionSelect, {"Length First", "Address First"});
    Refill(kDataLength, Numbers(4));
    Refill(kExchange, kOffOn);
    ShowControls(Main(), {id::kAddressBox, id::kAddressButton, id::kAddressText}, true);
    OnCbnSelchangePositionSelect();
    OnEnChangeAddressValue();
  } else {
    EnableAll(fields, false);
    // The NA counts match the real counts (4, 2, 2), so each index survives until Enable refills
    // the lists.
    FillNa(kDataLength, 4);
    FillNa(kPositionSelect, 2);
    FillNa(kExchange, 2);
    Main().SetText(id::kAddressText, "Disable");
  }
}

// Rebuilds Enable/Disable for the packet mode, then applies it to the dependent controls.
void CDlgPage4::ApplyPacketMode() {
  RefillOrNa(kAddressField, kOffOn);
  OnCbnSelchangeAddressField();
}

// For example, i = 1 ("2" bytes) sets "Init(0~0xFFFF)", "A3A4" and a limit of 4. An index outside
// 0..3 changes nothing.
void CDlgPage4::OnCbnSelchangeAddrDataLength() {
  const int i = CurSel(kDataLength);
  if (i < 0 || i >= static_cast<int>(kAddressLengths.size())) return;
  const LengthRow& row = kAddressLengths[static_cast<std::size_t>(i)];
  SetText(kValueLabel, row.label);
  SetText(kValue, row.value);
  SetLimitText(kValue, 2 * (i + 1));
}

// Swaps the address and length blocks between the slots at x = 290 and x = 405, shifted by twice
// the scroll offset. For example, horizontal 10 and vertical 5 give y = 284 and slots at 270 and
// 385.
void CDlgPage4::OnCbnSelchangePositionSelect() {
  const ScrollOffset scroll = Main().Scroll();
  const int hs = 2 * scroll.horizontal;
  const int y = 294 - 2 * scroll.vertical;
  if (Is(kPositionSelect, "Address First")) {
    PlaceAddressBlock(Main(), 290 - hs, y);
    PlaceLengthBlock(Main(), 405 - hs, y);
  } else if (Is(kPositionSelect, "Length First")) {
    PlaceLengthBlock(Main(), 290 - hs, y);
    PlaceAddressBlock(Main(), 405 - hs, y);
  }
}

// Mirrors the address value into the main window as "0x " plus the text.
void CDlgPage4::OnEnChangeAddressValue() { Main().SetText(id::kAddressText, "0x " + Text(kValue)); }

}  // namespace kv::kv610
