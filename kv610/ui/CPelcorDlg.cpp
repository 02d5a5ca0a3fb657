/*
 * Runs the KV610 main window: it holds the radio settings, the packet mode, the packet diagram and
 * eight settings pages shown through a tab control, and it answers the menus and scroll bars. The
 * constructor wires every handler. OnInitDialog then records the client size in measured_, creates
 * the pages, fills the start values of the window and of each page, and draws the start diagram,
 * in that order. Layout calls scale design coordinates against measured_ and the current scroll
 * offset. pageOfTab_ and currentTab_ link tab items to pages, and previousNetwork_ links the
 * matching network to the TX power list.
 */
#include "kv610/ui/CPelcorDlg.h"

#include <QCoreApplication>
#include <QLabel>

#include "kv610/logic/PacketModes.h"
#include "kv610/core/Kv610Settings.h"
#include "kv610/core/RateDeviation.h"
#include "kv610/logic/RadioRules.h"
#include "kv610/ui/Diagram.h"
#include "kv610/ui/Kv610About.h"
#include "kv610/ui/ListFill.h"
#include "kv610/ui/MainIds.h"
#include "kv610/ui/NumberFields.h"
#include "kv610/ui/Pages.h"
#include "kv610/ui/burn/BurnCommand.h"
#include "kv610/ui/headerfile/HeaderCommands.h"
#include "shared/text/TextNumbers.h"
#include "toolui/ExitQuestion.h"
#include "platform/MessageBox.h"
#include "platform/ModalLoop.h"
#include "platform/NumberText.h"
#include "platform/TabControl.h"

namespace kv::kv610 {

using namespace id;

namespace {

// The tallest the window may be made.
constexpr int kMaximumHeight = 1000;

}  // namespace

// Delegates to the template constructor with the main template.
CPelcorDlg::CPelcorDlg(QWidget* parent, CatalogueOpener openCatalogue)
    : CPelcorDlg(MainTemplate(), parent, std::move(openCatalogue)) {}

CPelcorDlg::CPelcorDlg(platform::DialogTemplate tpl, QWidget* parent, CatalogueOpener openCatalogue)
    : platform::Dialog(std::move(tpl), parent), openCatalogue_(std::move(openCatalogue)) {
  // Together with the empty OnOK and OnCancel, Enter and Esc never close the window.
  SwallowEnterEsc(true);
  // Fixed in size (no sizing border, no maximise box); on a screen smaller
  // than the window it is fitted to the screen and its client scrolls.
  SetFitToScreen(true);
  WireHandlers();
}

// lastBurn_ is a QPointer, so data() is null once the burn dialog is gone, and deleting null does
// nothing.
CPelcorDlg::~CPelcorDlg() {
  // The burn dialog is a window of its own: it, and an exchange it runs,
  // end before this window does.
  delete lastBurn_.data();
}

void CPelcorDlg::WireHandlers() {
  using platform::Notify;
  On(kMatchingNetwork, Notify::SelChange, [this] { OnCbnSelchangeMatchingNetwork(); });
  On(kBuckDcdc, Notify::SelChange, [this] { OnCbnSelchangeBuckDcdc(); });
  On(kModulation, Notify::SelChange, [this] { OnCbnSelchangeModulation(); });
  On(kPacketMode, Notify::SelChange, [this] { OnCbnSelchangePacketMode(); });
  On(kTab, Notify::TabChange, [this] { OnTcnSelchangeTab(); });
  On(kDataRate, Notify::Change, [this] { OnEnChangeDataRate(); });
  On(kDataRate, Notify::KillFocus, [this] { OnEnKillfocusDataRate(); });
  On(kXtal, Notify::KillFocus, [this] { OnEnKillfocusXtal(); });
  OnCommand(kExportButton, [this] { ExportHeader(*this); });
  OnCommand(kImportButton, [this] { ImportHeader(*this); });
  // Each diagram button captures its own id, so a single handler can map any of them to its tab.
  for (int button : {kPreambleButton, kSyncButton, kLengthButton, kAddressButton, kSeqnumButton,
                     kFcs2Button, kDataButton, kCrcButton}) {
    OnCommand(button, [this, button] { SelectTabByButton(button); });
  }
  OnCommand(kCmdCatalogue, [this] { OnMenuCatalogue(); });
  OnCommand(kCmdClose, [this] { OnClose(); });
  OnCommand(kCmdImport, [this] { ImportHeader(*this); });
  OnCommand(kCmdAbout, [this] { OnMenuAbout(); });
  OnCommand(kCmdBurn, [this] { OnMenuBurn(); });
  OnCommand(kCmdExport, [this] { ExportHeader(*this); });
}

// ---- start-up ----

void CPelcorDlg::OnInitDialog() {
  // measured_ is taken before any resize and is the base for every later scaling: tab items, page
  // rectangles, design placement, bars and scroll ranges.
  const QSize size = ClientSize();
  measured_ = {size.width(), size.height()};
  setMaximumHeight(kMaximumHeight);
  setWindowIcon(Kv610Icon());
  // The diagram's texts stay on one line, centred on their blocks.
  for (int text : {kPreambleLengthText, kPreambleValueText, kSyncManchesterText, kSyncValueText, kLengthText,
                   kAddressText, kSeqnumText, kDataText, kCrcText, kWhitenText, kPayloadCrcText, kDataCrcText,
                   kTxPinText, kRxPinText}) {
    if (auto* label = ControlAs<QLabel>(text)) label->setWordWrap(false);
  }
  SetFitTextsToFont(true);
  // The pages must exist before the loops below and the page3_ and page7_ calls use them.
  InitTabPages();
  for (int n = 0; n < kPageCount; ++n) Page(n).SetFitTextsToFont(true);
  // These controls start disabled whatever the packet mode.
  for (int i : {1119, 1117, 1061, 1051, 1050}) page3_->Enable(i, false);
  for (int i : {1077, 1145}) page7_->Enable(i, false);
  hostDirectory_ = QCoreApplication::applicationDirPath().toStdString() + "/";
  SetStartValues();
  // The window's own start values come first, then each page's, and only then is the diagram drawn
  // over them.
  for (int n = 0; n < kPageCount; ++n) Page(n).SetStartValues();
  DrawStartDiagram();
}

void CPelcorDlg::InitTabPages() {
  auto* tab = ControlAs<platform::TabControl>(kTab);
  // The pages are created only after the tab item size is set from measured_.
  const PixelPoint item = TabItemSize(measured_);
  tab->SetItemSize(item.x, item.y);
  page0_ = std::make_unique<CDlgPage0>(*this, tab);
  page1_ = std::make_unique<CDlgPage1>(*this, tab);
  page2_ = std::make_unique<CDlgPage2>(*this, tab);
  page3_ = std::make_unique<CDlgPage3>(*this, tab);
  page4_ = std::make_unique<CDlgPage4>(*this, tab);
  page5_ = std::make_unique<CDlgPage5>(*this, tab);
  page6_ = std::make_unique<CDlgPage6>(*this, tab);
  page7_ = std::make_unique<CDlgPage7>(*this, tab);
  // Every page is created hidden. Only the pages in the row of packet mode 2, the mode
  // SetStartValues selects, get a tab and a place.
  for (int n = 0; n < kPageCount; ++n) {
    Page(n).Create();
    Page(n).hide();
  }
  const std::vector<int> pages = PagesOfMode(kModePacket2);
  for (std::size_t i = 0; i < pages.size(); ++i) {
    tab->InsertTab(static_cast<int>(i), kPageTabTexts[static_cast<std::size_t>(pages[i])]);
  }
  const QRect rect = PageRect();
  for (int n : pages) Page(n).PlaceAt(rect);
  page0_->show();
  // The map is cleared first, so tab slots past the current row stay null and PageOfTab returns
  // null for them.
  pageOfTab_.fill(nullptr);
  for (std::size_t i = 0; i < pages.size(); ++i) pageOfTab_[i] = &Page(pages[i]);
  tab->SetCurSel(0);
  currentTab_ = 0;
}

void CPelcorDlg::SetStartValues() {
  SetText(kFrequency, "433.92");
  SetText(kXtal, "30.000000");
  FillList(*this, kPaRamp, {"Disable", "Enable"}, 0);
  FillList(*this, kModulation, {"GFSK", "FSK", "OOK"}, 0);
  SetText(kDataRate, "10.00");
  SetText(kDeviation, "20.00");
  FillList(*this, kMatchingNetwork, {"+13 dBm", "+18 dBm"}, 0);
  FillList(*this, kAfc, {"Disable", "Enable"}, 1);
  FillList(*this, kAgc, {"Disable", "Enable"}, 1);
  FillList(*this, kBuckDcdc, {"Disable", "Enable", "ByPass"}, 0);
  // The current list starts on its second NA item and the voltage list on its first, though both
  // are disabled until DC-DC is enabled.
  FillList(*this, kBuckCurrent, {"NA", "NA"}, 1);
  FillList(*this, kBuckVoltage, {"NA", "NA", "NA", "NA"}, 0);
  for (int i : {kBuckCurrent, kBuckVoltage, kBuckCurrentLabel, kBuckVoltageLabel}) Enable(i, false);
  // The TX power list is filled for network 0 to match the matching network's selection 0.
  FillList(*this, kTxPower, TxPowerItems(0), 0);
  std::vector<std::string> modes(kPacketModeItems.begin(), kPacketModeItems.end());
  FillList(*this, kPacketMode, modes, kModePacket2);
  // previousNetwork_ must equal the matching network's selection. Otherwise the first change would
  // shift the TX power index from the wrong list.
  previousNetwork_ = 0;
}

void CPelcorDlg::DrawStartDiagram() {
  HideDiagram(*this);
  ShowPreambleBlock(*this);
  ShowSyncwordBlock(*this);
  ShowControls(*this, {kSyncManchesterText, kSyncBoxAbove}, false);
  ShowControls(*this, {kDataBox, kDataButton, kDataText, kCrcBox, kCrcButton, kCrcText, kLengthBox,
                       kLengthButton, kLengthText},
               true);
  // These are design coordinates of the mode 2 layout, with blocks placed left to right along y
  // 294. The whiten and payload CRC bars start at x 420, where the length block begins.
  const int y = 294;
  PlacePreambleBlock(*this, 150, y);
  PlaceSyncwordBlock(*this, 266, y);
  PlaceLengthBlock(*this, 420, y);
  PlaceDataBlock(*this, 535, y);
  PlaceCrcBlock(*this, 725, y);
  SetText(kDataText, "128 Bytes");
  SizeBar(kWhitenBar, 421, 60);
  ShowWhitenBar(*this, 420, 235);
  SizeBar(kPayloadCrcBar, 306, 33);
  ShowPayloadCrcBar(*this, 420, 262);
  PlaceDesign(kWhitenText, 540, 227);
  PlaceDesign(kPayloadCrcText, 520, 254);
}

// ---- pages and tabs ----

KvPage& CPelcorDlg::Page(int n) const {
  // Any n outside 0..6, negatives included, yields page 7.
  switch (n) {
    case 0: return *page0_;
    case 1: return *page1_;
    case 2: return *page2_;
    case 3: return *page3_;
    case 4: return *page4_;
    case 5: return *page5_;
    case 6: return *page6_;
    default: return *page7_;
  }
}

KvPage* CPelcorDlg::PageOfTab(int tab) const {
  auto* control = ControlAs<platform::TabControl>(kTab);
  // Tabs beyond the tab control's current count are refused as well, so a shorter tab row hides
  // stale map entries.
  if (tab < 0 || tab >= static_cast<int>(pageOfTab_.size()) || control == nullptr ||
      tab >= control->TabCount()) {
    return nullptr;
  }
  return pageOfTab_[static_cast<std::size_t>(tab)];
}

QRect CPelcorDlg::PageRect() const {
  const QRect tabRect = ControlRect(kTab);
  const PixelRect r = PageRectIn({0, 0, tabRect.width(), tabRect.height()}, measured_);
  // PixelRect's right and bottom are exclusive while QRect's corner constructor is inclusive, so 1
  // is subtracted. For example, left 0 and right 100 keep a width of 100.
  return QRect(QPoint(r.left, r.top), QPoint(r.right - 1, r.bottom - 1));
}

void CPelcorDlg::ShowPageOfTab(int tab, bool show) {
  if (KvPage* page = PageOfTab(tab)) page->setVisible(show);
}

void CPelcorDlg::OnTcnSelchangeTab() {
  // The old page is hidden before currentTab_ moves, so exactly the selected tab's page stays
  // visible.
  ShowPageOfTab(currentTab_, false);
  currentTab_ = ControlAs<platform::TabControl>(kTab)->CurSel();
  ShowPageOfTab(currentTab_, true);
}

void CPelcorDlg::ShowPage(const KvPage& page) {
  // A page that is not in the current tab row matches no tab, and nothing happens.
  for (int tab = 0; tab < kPageCount; ++tab) {
    if (PageOfTab(tab) == &page) {
      if (tab != currentTab_) ControlAs<platform::TabControl>(kTab)->FocusItem(tab);
      return;
    }
  }
}

void CPelcorDlg::SelectTabByButton(int buttonId) {
  const int tab = TabOfDiagramButton(buttonId, CurSel(kPacketMode));
  // A negative tab means the button has no page in the current packet mode.
  if (tab >= 0) ControlAs<platform::TabControl>(kTab)->FocusItem(tab);
}

// ---- design space ----

ScrollOffset CPelcorDlg::Scroll() const { return {GetHScrollInfo().pos, GetScrollInfo().pos}; }

void CPelcorDlg::PlaceDesign(int id, int x, int y) {
  const QRect now = ControlRect(id);
  // The control keeps its current size; only its top-left is mapped through measured_ and the
  // scroll offset.
  const PixelPoint at = PlaceInDesign(x, y, measured_, Scroll());
  MoveControl(id, QRect(QPoint(at.x, at.y), now.size()));
}

void CPelcorDlg::SizeBar(int id, int w, int h) {
  const PixelPoint size = ScaleSize(w, h, measured_);
  MoveControl(id, QRect(0, 0, size.x, size.y));
}

// ---- radio settings ----

void CPelcorDlg::OnEnChangeDataRate() {
  const double r = kv::text::ParseDecimal(Text(kDataRate));
  lastDataRate_ = r;
  // The deviation is factor × rate / 2. With a factor of 4, a rate of 10 gives 20, written
  // "20.00". A text without a number still passes through ParseDecimal here; the range check waits
  // for leaving the field.
  computedDeviation_ = static_cast<float>(SelectRateParams(r).factor * r * 0.5);
  deviationText_ = platform::FormatFixed(static_cast<double>(computedDeviation_), 2);
  // Under OOK the deviation field keeps "NA", but the computed values are stored anyway.
  if (Text(kModulation) != "OOK") {
    SetText(kDeviation, "");
    SetText(kDeviation, deviationText_);
  }
}

void CPelcorDlg::OnCbnSelchangeModulation() {
  if (CurSel(kModulation) < 0) return;
  // The defaults written here, 10.00 and 1.00, are the same texts DataRateReset restores for each
  // modulation.
  if (Text(kModulation) != "OOK") {
    SetText(kDataRateLabel, "Data Rate (0.1-300Kbps)");
    SetText(kDataRate, "10.00");
    Enable(kDeviation, true);
  } else {
    SetText(kDataRateLabel, "Data Rate (0.1-40Kbps)");
    SetText(kDataRate, "1.00");
    SetText(kDeviation, "NA");
    Enable(kDeviation, false);
  }
}

namespace {
// An OK-only error box owned by the given window.
void RangeBox(QWidget* owner, const std::string& text) {
  platform::MessageBoxRequest request;
  request.text = text;
  request.caption = "错误";
  request.buttons = platform::BoxButtons::Ok;
  request.ownerChoice = platform::BoxOwner::Given;
  request.owner = owner;
  platform::ShowMessageBox(request);
}
}  // namespace

void CPelcorDlg::OnEnKillfocusDataRate() {
  // A text without a number is out of range too, not a silent 0.
  const auto reset = DataRateReset(Text(kDataRate), Text(kModulation) == "OOK");
  // For example, "500" under GFSK is reset to "10.00", and "50" under OOK to "1.00".
  if (!reset) return;
  RangeBox(this, "数值超过范围!");
  SetText(kDataRate, *reset);
}

bool CPelcorDlg::ReadNumberMembers(bool withDeviation) {
  struct Field {
    int id;
    float* member;
  };
  // The order is fixed and deviation comes last, so the break in the loop skips only the deviation
  // field.
  const Field fields[] = {{kXtal, &xtal_}, {kFrequency, &frequency_}, {kDataRate, &dataRate_},
                          {kDeviation, &deviation_}};
  for (const Field& f : fields) {
    if (f.id == kDeviation && !withDeviation) break;
    // A failure stops the loop: the fields before it are already updated and the later ones keep
    // their old values.
    if (!ReadFloatControl(*this, f.id, *f.member)) return false;
  }
  return true;
}

void CPelcorDlg::OnEnKillfocusXtal() {
  // Under OOK the deviation field holds "NA": it is neither read nor checked.
  const bool ook = Text(kModulation) == "OOK";
  // The result is ignored; members whose fields held no number keep their last values for the
  // checks below.
  ReadNumberMembers(!ook);
  // Both "26" and "26.000000" read as exactly 26.0F, so the exact comparison holds for either
  // text.
  if (xtal_ != 26.0F) return;
  if (dataRate_ > 150) {
    SetText(kDataRate, "150");
    RangeBox(this, "数据率超过范围");
  }
  if (ook) return;
  // The deviation is clamped to 75..100: 120 becomes "100" and 50 becomes "75".
  if (deviation_ > 100 || deviation_ < 75) {
    RangeBox(this, "发射频偏超过范围");
    SetText(kDeviation, deviation_ > 100 ? "100" : "75");
  }
}

void CPelcorDlg::OnCbnSelchangeMatchingNetwork() {
  const int n = CurSel(kMatchingNetwork);
  // Reselecting the same network, or having no selection, leaves the power list as it is.
  if (n < 0 || n == previousNetwork_) return;
  const int t = CurSel(kTxPower);
  // Moving to +18 dBm shifts the index up 5, so 2 becomes 7. Moving back shifts it down 5 with a
  // floor of 0, so 3 becomes 0. No selection (-1) becomes 0.
  const int index = TxPowerIndexAfterNetworkChange(t, previousNetwork_, n);
  FillList(*this, kTxPower, TxPowerItems(n), index);
  previousNetwork_ = n;
}

void CPelcorDlg::OnCbnSelchangeBuckDcdc() {
  if (CurSel(kBuckDcdc) < 0) return;
  // Only "Enable" turns the buck controls on; "Disable" and "ByPass" both show NA lists.
  const bool on = Text(kBuckDcdc) == "Enable";
  for (int i : {kBuckCurrent, kBuckVoltage, kBuckCurrentLabel, kBuckVoltageLabel}) Enable(i, on);
  if (on) {
    RefillList(*this, kBuckCurrent, {"Min", "Max"});
    RefillList(*this, kBuckVoltage, {"1.7V", "1.6V", "1.5V", "1.4V"});
  } else {
    RefillList(*this, kBuckCurrent, {"NA", "NA"});
    RefillList(*this, kBuckVoltage, {"NA", "NA", "NA", "NA"});
  }
}

// ---- size and scrolling ----

void CPelcorDlg::OnSize(int width, int) {
  // A very wide window gets fixed ranges scaled from measured_, and fittedScroll_ tells OnHScroll
  // to use those ranges.
  if (width > 1800) {
    SetHScrollInfo({0, measured_.width * 50 / kDesignWidth, measured_.width * 20 / kDesignWidth, 0});
    SetScrollInfo({0, measured_.height * 90 / kDesignHeight, measured_.height * 30 / kDesignHeight, 0});
    fittedScroll_ = false;
    return;
  }
  // A client smaller than the window it was laid out in (a small screen)
  // scrolls far enough to show that window's edges; one that holds it all
  // has no bars.
  const PixelPoint moved = ScrolledPixels(Scroll());
  // The content is first moved back by what it was scrolled, so the new ranges start from the
  // unscrolled layout.
  if (moved.x != 0 || moved.y != 0) ScrollClient(moved.x, moved.y);
  // Judged on the room without bars, so that bars shown before do not keep
  // each other up.
  const platform::ClientFit fit = FitClient(QSize(measured_.width, measured_.height));
  const FittedScroll fitted = FittedScrollFor({fit.client.width(), fit.client.height()}, measured_);
  fittedScroll_ = true;
  SetHScrollInfo({0, fitted.horizontalMax, fitted.horizontalPage, 0});
  SetScrollInfo({0, fitted.verticalMax, fitted.verticalPage, 0});
}

// The radio edits are left alone here: reading them back and writing them in
// six digits would round a frequency such as 868.3125.
void CPelcorDlg::OnVScroll(platform::ScrollCode code, int thumbPos) {
  using platform::ScrollCode;
  const ScrollInfo info = GetScrollInfo();
  const int p = info.pos;
  switch (code) {
    case ScrollCode::LineUp:
      // Each position is 3 pixels, and a page step is 5 positions, or 15 pixels.
      if (p - 1 >= info.min) {
        SetScrollPos(p - 1);
        ScrollClient(0, 3);
      }
      break;
    case ScrollCode::LineDown:
      // With max 90, page 30 and pos 60, a line down needs 61 + 30 ≤ 90, which fails, so nothing
      // moves.
      if (p + 1 + info.page <= info.max) {
        SetScrollPos(p + 1);
        ScrollClient(0, -3);
      }
      break;
    case ScrollCode::PageUp:
      // The comparison is strict: from pos 5 with min 0, p - 5 equals min and Page Up does
      // nothing.
      if (p - 5 > info.min) {
        SetScrollPos(p - 5);
        ScrollClient(0, 15);
      }
      break;
    case ScrollCode::PageDown:
      if (p + 5 + info.page < info.max) {
        SetScrollPos(p + 5);
        ScrollClient(0, -15);
      }
      break;
    case ScrollCode::ThumbTrack:
      // The content moves by the thumb's distance times 3 before the position is updated, because
      // p is the old position.
      ScrollClient(0, (p - thumbPos) * 3);
      SetScrollPos(thumbPos);
      break;
    default: break;
  }
}

void CPelcorDlg::OnHScroll(platform::ScrollCode code, int thumbPos) {
  using platform::ScrollCode;
  const ScrollInfo info = GetHScrollInfo();
  const int p = info.pos;
  // The wide window's range ends at its maximum, the page aside; a fitted
  // one where its bar ends, at the design's right edge.
  const int last = fittedScroll_ ? info.max - info.page + 1 : info.max;
  int target = p;
  switch (code) {
    case ScrollCode::LineUp: target = p - 1; break;
    case ScrollCode::LineDown: target = p + 1; break;
    case ScrollCode::PageUp: target = p - 5; break;
    case ScrollCode::PageDown: target = p + 5; break;
    case ScrollCode::Top: target = info.min; break;
    case ScrollCode::Bottom: target = last; break;
    case ScrollCode::ThumbTrack: target = thumbPos; break;
    default: return;
  }
  // Thumb tracking skips the bounds check and trusts the position the bar gives.
  if (code != ScrollCode::ThumbTrack && (target < info.min || target > last)) return;
  // The content moves opposite to the position, kHScrollPixels per step.
  ScrollClient((p - target) * kHScrollPixels, 0);
  SetHScrollPos(target);
}

void CPelcorDlg::OnPaint(QPainter& painter) { DrawAntennas(*this, painter); }

// ---- menu, exit ----

void CPelcorDlg::OnClose() { toolui::ConfirmExit(*this, platform::BoxOwner::None, false); }

void CPelcorDlg::OnMenuCatalogue() {
  // Without an opener, or when it returns null, this window stays shown.
  QWidget* catalogue = openCatalogue_ ? openCatalogue_(this) : nullptr;
  if (catalogue == nullptr) return;
  // The QPointer becomes null by itself once the catalogue is destroyed.
  lastCatalogue_ = catalogue;
  hide();
}

void CPelcorDlg::OnMenuAbout() {
  CAboutDlg about(this);
  // The About box runs modally and is gone when this returns.
  about.DoModal();
}

void CPelcorDlg::OnMenuBurn() {
  // Only the last burn dialog is kept; the one before it is closed by now.
  delete lastBurn_.data();
  lastBurn_ = OpenBurnDialog(*this);
}

}  // namespace kv::kv610
