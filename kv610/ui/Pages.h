#pragma once
// The eight settings pages of the KV610 main window. Each page is a child
// window inside the main window's tab control; the packet mode enables its
// controls and runs its ApplyPacketMode. Pages write their fields' texts into
// the diagram of the main window that owns them.
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Dialog.h"

namespace kv::kv610 {

class CPelcorDlg;

class KvPage : public platform::Dialog {
 public:
  KvPage(CPelcorDlg& main, platform::DialogTemplate tpl, QWidget* parent);

  CPelcorDlg& Main() const { return main_; }
  // Rebuilds the lists for the current packet mode: an enabled list keeps its
  // entries and selection, a disabled one lists "NA".
  virtual void ApplyPacketMode() = 0;
  // The page's lists and texts as the tool starts.
  virtual void SetStartValues() = 0;

 protected:
  void OnOK() override {}
  void OnCancel() override {}

  // Replaces a list's entries and selects `select` (none when out of range).
  void Fill(int id, const std::vector<std::string>& items, int select);
  // Replaces a list's entries keeping the selected index.
  void Refill(int id, const std::vector<std::string>& items);
  // `items` keeping the index when the list is enabled, else "NA" alone, selected.
  void RefillOrNa(int id, const std::vector<std::string>& items);
  // "NA" `count` times, keeping the index.
  void FillNa(int id, int count);
  void EnableAll(std::initializer_list<int> ids, bool enable);
  bool Is(int id, std::string_view itemText) const { return CurSel(id) >= 0 && Text(id) == itemText; }
  // A range message owned by this page.
  void Message(const std::string& text, const std::string& caption);

 private:
  CPelcorDlg& main_;
};

// "Basic Settings" (template 136).
class CDlgPage0 : public KvPage {
 public:
  static constexpr int kFifoLengthType = 1159, kDataWhitening = 1030, kPktEncType = 1005,
                       kFecType = 1048, kManchesterInv = 1022, kScrambleInit = 1062,
                       kScrambleLength = 1132, kScrambleOrder = 1133, kInterruptSignal = 1028,
                       kDirectMode = 1250, kTxPin = 1011, kRxPin = 1012;
  CDlgPage0(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangeDirectMode();
  void OnCbnSelchangeTxPin();
  void OnCbnSelchangeRxPin();
  void OnCbnSelchangePktEncType();
  void OnCbnSelchangeDataWhitening();
  void OnCbnSelchangeFecType();
  void OnCbnSelchangeFifoLengthType();

 private:
  void WriteWhitenText();
  // The three parts of the whitening-bar text.
  std::string fecPart_ = "No FEC";
  std::string whitenPart_ = "/ Whiten";
  std::string manchesterPart_;
};

// "Preamble Settings" (template 173).
class CDlgPage1 : public KvPage {
 public:
  static constexpr int kPreamble = 1013, kLength = 1014, kValue = 1020, kIrq = 1022,
                       kMatchLength = 1062;
  CDlgPage1(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangePreamble();
  void OnEnChangePreambleLength();
  void OnEnChangePreambleValue();
  void OnEnKillfocusPreambleLength();
  void OnEnKillfocusMatchLength();

 private:
  // Reads both number fields; false when one holds no number (prompted).
  void ReadNumbers();
  void WriteNumbers();
  float length_ = 32;  // the set-up value until a length is accepted
  float matchLength_ = 6;
};

// "SyncWord Settings" (template 133).
class CDlgPage2 : public KvPage {
 public:
  static constexpr int kSyncWord = 1034, kLength = 1035, kBitOrder = 1036, kManchester = 1039,
                       kValue = 1051, kIrq = 1164, kValueLabel = 1114;
  CDlgPage2(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangeSyncWord();
  void OnCbnSelchangeSyncLength();
  void OnCbnSelchangeSyncManchester();
  void OnEnChangeSyncValue();
};

// "Payload Settings" (template 165).
class CDlgPage3 : public KvPage {
 public:
  static constexpr int kLengthEn = 1166, kPayloadLength = 1037, kValue = 1051, kBitOrder = 1038,
                       kByteOrder = 1050, kValueLabel = 1117;
  CDlgPage3(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangePayloadLength();
  void OnEnChangePayloadValue();
  void OnCbnSelchangeLengthEn();
};

// "Address Settings" (template 167).
class CDlgPage4 : public KvPage {
 public:
  static constexpr int kAddressField = 1051, kPositionSelect = 1052, kDataLength = 1053,
                       kExchange = 1054, kValue = 1060, kBitsMask = 1055, kValueLabel = 1125;
  CDlgPage4(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangeAddressField();
  void OnCbnSelchangeAddrDataLength();
  void OnCbnSelchangePositionSelect();
  void OnEnChangeAddressValue();
};

// "Seqnum Settings" (template 169).
class CDlgPage5 : public KvPage {
 public:
  static constexpr int kSeqnumField = 1070, kDataLength = 1021, kAutoIncrease = 1071,
                       kValue = 1062, kValueLabel = 1132;
  CDlgPage5(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangeSeqnumField();
  void OnCbnSelchangeAutoIncrease();
  void OnCbnSelchangeSeqnumDataLength();
  void OnEnChangeSeqnumValue();
};

// "FCS2 Settings" (template 171).
class CDlgPage6 : public KvPage {
 public:
  static constexpr int kFcs2Field = 1061, kAckRequest = 1062, kAutoAck = 1063, kAckPayload = 1064,
                       kWaitTime = 1065, kNodeDataLength = 1066, kNodeAddress = 1067,
                       kNodeSeqnum = 1068, kNodeFcs2Data = 1069;
  CDlgPage6(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangeFcs2Field();
  void OnEnKillfocusAckWaitTime();
};

// "CRC Settings" (template 172).
class CDlgPage7 : public KvPage {
 public:
  static constexpr int kCrcFunction = 1074, kBitOrder = 1075, kLength = 1076, kRange = 1077,
                       kBitInvert = 1078, kPolynomial = 1034, kInit = 1051, kInitLabel = 1149;
  CDlgPage7(CPelcorDlg& main, QWidget* parent);
  void ApplyPacketMode() override;
  void SetStartValues() override;

  void OnCbnSelchangeCrcFunction();
  void OnCbnSelchangeCrcLength();
  void OnCbnSelchangeCrcPolynomial();
  void OnCbnSelchangeCrcRange();
  // Rebuilds the CRC Range list for "Packet Mode 3".
  void RefillCrcRange();
};

// Page templates, by page number 0..7.
platform::DialogTemplate PageTemplate(int page);

}  // namespace kv::kv610
