/*
 * Carries the main window's Export and Import between its controls and the header code. Export
 * leaves the focused field, reads the window and its eight pages into one settings record, stops
 * at a refused typed field, asks for a save path, composes the header and writes it; each failure
 * ends in a message box owned by the window. Import leaves the focused field, asks for a file,
 * reads and judges it, and hands accepted texts to the apply step through WindowTarget, which
 * routes each page-tagged control to its window and runs the named handler.
 */
#include "kv610/ui/headerfile/HeaderCommands.h"

#include <new>

#include "kv610/core/Kv610Export.h"
#include "kv610/core/TypedFields.h"
#include "kv610/ui/CPelcorDlg.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/Pages.h"
#include "shared/files/HeaderDate.h"
#include "shared/files/HeaderFile.h"
#include "platform/FileDialog.h"
#include "platform/MessageBox.h"
#include "platform/WindowFocus.h"
#include "toolui/TypoWarning.h"

namespace kv::kv610 {
namespace {

// Every message box of these commands is built here, with the main window given as its owner.
void Box(CPelcorDlg& dlg, const std::string& text, std::string_view caption) {
  platform::MessageBoxRequest box;
  box.text = text;
  box.caption = std::string(caption);
  box.ownerChoice = platform::BoxOwner::Given;
  box.owner = &dlg;
  platform::ShowMessageBox(box);
}

// Routes a page tag to the window that holds the control: Main to dlg itself, Basic to Page0 and
// so on up to Crc at Page7. The ids in a Kv610Control mean something only in that window.
platform::Dialog& Window(CPelcorDlg& dlg, Kv610Page page) {
  switch (page) {
    case Kv610Page::Main: return dlg;
    case Kv610Page::Basic: return dlg.Page0();
    case Kv610Page::Preamble: return dlg.Page1();
    case Kv610Page::SyncWord: return dlg.Page2();
    case Kv610Page::Payload: return dlg.Page3();
    case Kv610Page::Address: return dlg.Page4();
    case Kv610Page::Seqnum: return dlg.Page5();
    case Kv610Page::Fcs2: return dlg.Page6();
    case Kv610Page::Crc: return dlg.Page7();
  }
  // A value outside the named cases falls back to the main window instead of leaving without a
  // return.
  return dlg;
}

// The window as the import's apply step sees it.
class WindowTarget : public Kv610ImportTarget {
 public:
  explicit WindowTarget(CPelcorDlg& dlg) : dlg_(dlg) {}

  // Looks up the text among the list's entries, selects that index and returns it, so the apply
  // step can tell what was chosen. Whatever FindListEntry gives on no match is selected and
  // returned as is.
  int Select(Kv610Control list, std::string_view text) override {
    platform::Dialog& w = Window(dlg_, list.page);
    const int index = FindListEntry(w.Items(list.id), text);
    w.SetCurSel(list.id, index);
    return index;
  }
  int Selection(Kv610Control list) override { return Window(dlg_, list.page).CurSel(list.id); }
  // Setting an edit's text runs its change rule, as typing would.
  void SetText(Kv610Control edit, std::string_view text) override { Window(dlg_, edit.page).SetText(edit.id, text); }
  void SetCheck(Kv610Control box, bool checked) override { Window(dlg_, box.page).SetCheck(box.id, checked); }

  // Calls the handler a user's change would run. The main window's four lists run on dlg itself
  // and the rest on the page that holds them. PayloadValue is an edit's change handler; the others
  // are list-selection handlers.
  void Run(Kv610Handler handler) override {
    switch (handler) {
      case Kv610Handler::Modulation: dlg_.OnCbnSelchangeModulation(); break;
      case Kv610Handler::MatchingNetwork: dlg_.OnCbnSelchangeMatchingNetwork(); break;
      case Kv610Handler::BuckDcdc: dlg_.OnCbnSelchangeBuckDcdc(); break;
      case Kv610Handler::PacketMode: dlg_.OnCbnSelchangePacketMode(); break;
      case Kv610Handler::DirectMode: dlg_.Page0().OnCbnSelchangeDirectMode(); break;
      case Kv610Handler::TxPin: dlg_.Page0().OnCbnSelchangeTxPin(); break;
      case Kv610Handler::RxPin: dlg_.Page0().OnCbnSelchangeRxPin(); break;
      case Kv610Handler::DataWhitening: dlg_.Page0().OnCbnSelchangeDataWhitening(); break;
      case Kv610Handler::PktEncType: dlg_.Page0().OnCbnSelchangePktEncType(); break;
      case Kv610Handler::FecType: dlg_.Page0().OnCbnSelchangeFecType(); break;
      case Kv610Handler::Preamble: dlg_.Page1().OnCbnSelchangePreamble(); break;
      case Kv610Handler::SyncWord: dlg_.Page2().OnCbnSelchangeSyncWord(); break;
      case Kv610Handler::SyncLength: dlg_.Page2().OnCbnSelchangeSyncLength(); break;
      case Kv610Handler::LengthEn: dlg_.Page3().OnCbnSelchangeLengthEn(); break;
      case Kv610Handler::PayloadLength: dlg_.Page3().OnCbnSelchangePayloadLength(); break;
      case Kv610Handler::PayloadValue: dlg_.Page3().OnEnChangePayloadValue(); break;
      case Kv610Handler::AddressField: dlg_.Page4().OnCbnSelchangeAddressField(); break;
      case Kv610Handler::AddrDataLength: dlg_.Page4().OnCbnSelchangeAddrDataLength(); break;
      case Kv610Handler::SeqnumField: dlg_.Page5().OnCbnSelchangeSeqnumField(); break;
      case Kv610Handler::AutoIncrease: dlg_.Page5().OnCbnSelchangeAutoIncrease(); break;
      case Kv610Handler::SeqnumDataLength: dlg_.Page5().OnCbnSelchangeSeqnumDataLength(); break;
      case Kv610Handler::Fcs2Field: dlg_.Page6().OnCbnSelchangeFcs2Field(); break;
      case Kv610Handler::CrcFunction: dlg_.Page7().OnCbnSelchangeCrcFunction(); break;
      case Kv610Handler::CrcLength: dlg_.Page7().OnCbnSelchangeCrcLength(); break;
      case Kv610Handler::CrcPolynomial: dlg_.Page7().OnCbnSelchangeCrcPolynomial(); break;
    }
  }

 private:
  CPelcorDlg& dlg_;
};

// The field that holds the keyboard is left first, as a click elsewhere
// would leave it: its check may correct other fields (the crystal's) or
// refuse its text. A box from it ends the command; the engineer sees the
// correction before anything is read.
bool FocusedFieldLeft(CPelcorDlg& dlg) { return platform::FocusedFieldLeftQuietly(&dlg); }

// Each step returns early on refusal or cancel, so nothing is composed before the fields pass, and
// nothing is written before there is a path and a complete header.
void ExportToChosenFile(CPelcorDlg& dlg) {
  if (!FocusedFieldLeft(dlg)) return;
  // One snapshot of the controls serves both the typed-field check and the composing, so the file
  // holds exactly what was checked.
  const S_Kv610Settings settings = ReadKv610Settings(dlg);
  // A typed field is judged as its focus-loss check would, whether or not
  // it was left: a typo is named, kept, and given the keyboard, before a
  // file chooser takes it.
  if (const std::optional<TypedFieldRefusal> refusal = CheckTypedFields(settings)) {
    // After the warning, the refused control's window is found and, where it is a page, shown, so
    // the control that takes the keyboard is on the visible page.
    toolui::WarnTypedText(dlg, refusal->message);
    platform::Dialog& window = Window(dlg, refusal->control.page);
    // For a window that is not a KvPage the cast gives null, and only the focus moves.
    if (auto* page = dynamic_cast<KvPage*>(&window)) dlg.ShowPage(*page);
    window.SetFocusTo(refusal->control.id);
    return;
  }
  // A save chooser owned by the window, limited to .h files or all files, proposing rfconfig.h
  // with h as the default extension.
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Save;
  request.filter = "Supported Files(*.h)|*.h|All Files(*.*)|*.*||";
  request.defaultName = "rfconfig.h";
  request.defaultExtension = "h";
  request.owner = &dlg;
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  // No path means the chooser was closed; the command ends with nothing composed or written.
  if (!path) return;

  // Nothing is written unless every row has its value.
  const S_Kv610Export exported =
      ComposeKv610Header(settings, kv::files::LocalTimeNow(), dlg.HostDirectory() + "config/txpower");
  // A failed compose shows the error's own text and caption and returns before the writer runs, so
  // a file already at the path stays as it was.
  if (!exported.ok) {
    Box(dlg, exported.error.message, exported.error.caption);
    return;
  }
  // Code page 936 with CR LF line ends, as the model tools write theirs.
  const kv::files::S_FileResult written = kv::files::WriteConfigHeader(*path, exported.text);
  // A write failure shows the writer's message under the shared error caption; nothing is retried.
  if (!written.ok) Box(dlg, written.message, kErrorCaption);
}

}  // namespace

// Copies each control into one record: edits as text, lists as their selected index, and the four
// node boxes as bools. It only reads, which is why the window is const.
S_Kv610Settings ReadKv610Settings(const CPelcorDlg& dlg) {
  S_Kv610Settings s;
  s.frequency = dlg.Text(id::kFrequency);
  s.xtalFrequency = dlg.Text(id::kXtal);
  s.dataRate = dlg.Text(id::kDataRate);
  s.deviation = dlg.Text(id::kDeviation);
  s.modulation = dlg.CurSel(id::kModulation);
  s.paRamp = dlg.CurSel(id::kPaRamp);
  s.agc = dlg.CurSel(id::kAgc);
  s.matchingNetwork = dlg.CurSel(id::kMatchingNetwork);
  s.txPower = dlg.CurSel(id::kTxPower);
  s.buckDcdc = dlg.CurSel(id::kBuckDcdc);
  s.buckCur = dlg.CurSel(id::kBuckCurrent);
  s.buckVol = dlg.CurSel(id::kBuckVoltage);
  s.packetMode = dlg.CurSel(id::kPacketMode);

  // Each page is taken once and its ids are qualified by its class, since names like kLength recur
  // on pages 1, 2 and 7.
  const CDlgPage0& basic = dlg.Page0();
  s.fifoLengthType = basic.CurSel(CDlgPage0::kFifoLengthType);
  s.dataWhitening = basic.CurSel(CDlgPage0::kDataWhitening);
  s.pktEncType = basic.CurSel(CDlgPage0::kPktEncType);
  s.manchesterInv = basic.CurSel(CDlgPage0::kManchesterInv);
  s.fecType = basic.CurSel(CDlgPage0::kFecType);
  s.scrambleInit = basic.Text(CDlgPage0::kScrambleInit);
  s.scrambleLength = basic.CurSel(CDlgPage0::kScrambleLength);
  s.scrambleOrder = basic.CurSel(CDlgPage0::kScrambleOrder);
  s.interruptSignal = basic.CurSel(CDlgPage0::kInterruptSignal);
  s.directMode = basic.CurSel(CDlgPage0::kDirectMode);
  s.txPin = basic.CurSel(CDlgPage0::kTxPin);
  s.rxPin = basic.CurSel(CDlgPage0::kRxPin);

  const CDlgPage1& preamble = dlg.Page1();
  s.preambleEnable = preamble.CurSel(CDlgPage1::kPreamble);
  s.preambleLength = preamble.Text(CDlgPage1::kLength);
  s.preambleValue = preamble.Text(CDlgPage1::kValue);
  s.preambleIrq = preamble.CurSel(CDlgPage1::kIrq);
  s.rxMatchLength = preamble.Text(CDlgPage1::kMatchLength);

  const CDlgPage2& sync = dlg.Page2();
  s.syncWordEnable = sync.CurSel(CDlgPage2::kSyncWord);
  s.syncLength = sync.CurSel(CDlgPage2::kLength);
  s.syncBitOrder = sync.CurSel(CDlgPage2::kBitOrder);
  s.syncManchester = sync.CurSel(CDlgPage2::kManchester);
  s.syncIrq = sync.CurSel(CDlgPage2::kIrq);
  s.syncValue = sync.Text(CDlgPage2::kValue);

  const CDlgPage3& payload = dlg.Page3();
  s.lengthEn = payload.CurSel(CDlgPage3::kLengthEn);
  s.payloadLength = payload.CurSel(CDlgPage3::kPayloadLength);
  s.payloadBitOrder = payload.CurSel(CDlgPage3::kBitOrder);
  s.payloadByteOrder = payload.CurSel(CDlgPage3::kByteOrder);
  s.payloadValue = payload.Text(CDlgPage3::kValue);

  const CDlgPage4& address = dlg.Page4();
  s.addressField = address.CurSel(CDlgPage4::kAddressField);
  s.addressPosition = address.CurSel(CDlgPage4::kPositionSelect);
  s.addressDataLength = address.CurSel(CDlgPage4::kDataLength);
  s.addressExchange = address.CurSel(CDlgPage4::kExchange);
  s.addressValue = address.Text(CDlgPage4::kValue);
  s.addressMask = address.Text(CDlgPage4::kBitsMask);

  const CDlgPage5& seqnum = dlg.Page5();
  s.seqnumField = seqnum.CurSel(CDlgPage5::kSeqnumField);
  s.seqnumDataLength = seqnum.CurSel(CDlgPage5::kDataLength);
  s.seqnumAutoIncrease = seqnum.CurSel(CDlgPage5::kAutoIncrease);
  s.seqnumValue = seqnum.Text(CDlgPage5::kValue);

  const CDlgPage6& fcs2 = dlg.Page6();
  s.fcs2Field = fcs2.CurSel(CDlgPage6::kFcs2Field);
  s.ackRequest = fcs2.CurSel(CDlgPage6::kAckRequest);
  s.autoAck = fcs2.CurSel(CDlgPage6::kAutoAck);
  s.ackPayload = fcs2.CurSel(CDlgPage6::kAckPayload);
  s.ackWaitTime = fcs2.Text(CDlgPage6::kWaitTime);
  // Brace order fills ackNode's members in turn: data length, address, seqnum, FCS2 data.
  // Reordering either side swaps which box feeds which member.
  s.ackNode = {fcs2.IsChecked(CDlgPage6::kNodeDataLength), fcs2.IsChecked(CDlgPage6::kNodeAddress),
               fcs2.IsChecked(CDlgPage6::kNodeSeqnum), fcs2.IsChecked(CDlgPage6::kNodeFcs2Data)};

  const CDlgPage7& crc = dlg.Page7();
  s.crcFunction = crc.CurSel(CDlgPage7::kCrcFunction);
  s.crcBitOrder = crc.CurSel(CDlgPage7::kBitOrder);
  s.crcLength = crc.CurSel(CDlgPage7::kLength);
  s.crcRange = crc.CurSel(CDlgPage7::kRange);
  s.crcInv = crc.CurSel(CDlgPage7::kBitInvert);
  s.crcPolynomial = crc.CurSel(CDlgPage7::kPolynomial);
  s.crcInit = crc.Text(CDlgPage7::kInit);
  return s;
}

// The core apply step reaches the controls and handlers only through this target, which is a local
// and so never outlives the call.
void ApplyImport(CPelcorDlg& dlg, const S_Kv610ImportTexts& texts) {
  WindowTarget target(dlg);
  ApplyKv610Import(texts, target);
}

// Only std::bad_alloc is turned into a message; any other exception passes on to the caller.
void ExportHeader(CPelcorDlg& dlg) {
  try {
    ExportToChosenFile(dlg);
  } catch (const std::bad_alloc&) {
    // Memory ran out on the way: a message, never the end of the tool. The
    // writer touches the file without allocating, so it is as it was.
    Box(dlg, std::string(kv::files::kWriteFailedMessage), kErrorCaption);
  }
}

// Unlike export, no typed-field check runs here. After the focused field is left, the chosen file
// alone decides what the controls receive.
void ImportHeader(CPelcorDlg& dlg) {
  if (!FocusedFieldLeft(dlg)) return;
  platform::FileDialogRequest request;
  request.mode = platform::FileDialogMode::Open;
  request.filter = "H(*.h)|*.h|TXT(*.txt)|*.txt|ALLSUPORTFILE(*.*)|*.*||";
  request.owner = &dlg;
  const std::optional<std::string> path = platform::ShowFileDialog(request);
  if (!path) return;

  const S_Kv610ImportResult result = ReadKv610Header(*path);
  // Only an Accepted file is applied; any other status shows the reader's message and leaves every
  // control as it was.
  if (result.status != Kv610ImportStatus::Accepted) {
    Box(dlg, result.message, kErrorCaption);
    return;
  }
  ApplyImport(dlg, result.texts);
}

}  // namespace kv::kv610
