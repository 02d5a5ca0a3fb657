/*
 * Runs the Key Value page for one model's key table. The Button Mode selection picks a
 * core::KeyMode by index, and that mode's rule decides which controls show, the default data size,
 * and whether the key-code edits appear. Nothing is drawn here: PicturesToPaint returns which
 * pictures go where, from the rule, the ON/OFF choice and the client size W×H taken in
 * OnInitDialog, so OnInitDialog must run before any paint. The data size and button mode are
 * mirrored into the owner dialog's summary.
 */
#include "Cdialogkeyvalue.h"

#include <cstdio>

#include "PageIds.h"
#include "modeltool/core/SettingLists.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::logic::pages {

namespace {
// These values are compared with static_cast<int>(KeyRule) in KeyPagePictures. kSingle is the
// ON/OFF combo index that selects the single-button pictures.
constexpr int kNormal = 0, kMatrix = 1, kToggle = 2, kPwm = 3, kScan = 4;
constexpr int kSingle = 0;
using core::KeyRule;

std::string EntryText(core::SettingList list, int index) {
  const auto entries = core::FixedListEntries(list);
  // An index outside the list gives an empty text, and the caller then appends " bit" to it.
  if (index < 0 || static_cast<std::size_t>(index) >= entries.size()) return {};
  return std::string(entries[static_cast<std::size_t>(index)]);
}
}  // namespace

std::vector<PlacedPicture> KeyPagePictures(int rule, int onOffButtons, int w, int h,
                                           const PixelRect& a, const PixelRect& b) {
  // Positions are fractions of the client size over 996 and 349: w=1992 and h=698 put the pins at
  // (960, 60). Their size is taken unchanged from the picture frame a.
  const PixelRect pins{w * 480 / 996, h * 30 / 349, a.width, a.height};
  const bool single = onOffButtons == kSingle;
  switch (rule) {
    case kNormal:
      return {{KeyPicture::NormalPins, pins}};
    case kMatrix:
      return {{KeyPicture::MatrixPins, pins}};
    case kToggle:
      return {{single ? KeyPicture::ToggleSinglePins : KeyPicture::ToggleSeparatedPins, pins}};
    case kPwm:
      // PWM draws two pictures, the command table first, sized like the key grid frame b.
      return {{KeyPicture::PwmCommandTable, {w * 15 / 996, h * 190 / 349, b.width, b.height}},
              {single ? KeyPicture::PwmSinglePins : KeyPicture::PwmSeparatedPins, pins}};
    case kScan:
      // The scan keyboard is scaled in both position and size instead of being sized from a frame.
      return {{KeyPicture::ScanKeyboard,
               {w * 450 / 996, h * 60 / 349, w * 380 / 996, h * 190 / 349}}};
    default:
      // Unknown rules, including -1 for no mode, draw nothing.
      return {};
  }
}

const core::KeyMode* Cdialogkeyvalue::ModeAt(int index) const {
  // Negative or too large indices give nullptr, which the callers treat as no mode.
  if (index < 0 || static_cast<std::size_t>(index) >= keys_.modes.size()) return nullptr;
  return &keys_.modes[static_cast<std::size_t>(index)];
}

std::vector<PlacedPicture> TwoKeyPagePictures(int rule, int w, int h, const PixelRect& a) {
  // Scan gets the three-key picture; any other rule of 0 or more gets the two-key pins.
  if (rule == static_cast<int>(KeyRule::Scan)) {
    return {{KeyPicture::ThreeKeyScan, {w * 460 / 996, h * 40 / 349, a.width, a.height}}};
  }
  if (rule < 0) return {};
  return {{KeyPicture::TwoKeyPins, {w * 510 / 996, h * 50 / 349, w * 230 / 996, h * 200 / 349}}};
}

void Cdialogkeyvalue::OnInitDialog() {
  // W and H are set only here, so later paints keep the size from set-up.
  const auto [width, height] = page_.ClientSize();
  W = width;
  H = height;
  const core::KeyMode* first = ModeAt(0);
  page_.SetCurSel(id::kButtonMode, 0);
  page_.SetCurSel(id::kOnOffButtons, 1);  // "Separated "
  // The data size default comes from the first mode; with an empty mode table it falls back to
  // index 0.
  page_.SetCurSel(id::kDataSize, first != nullptr ? first->dataSize : 0);
  page_.SetCurSel(id::kKeyInv, 0);        // "Reverse "
  page_.Show(id::kKeyInv, false);
  page_.Show(id::kKeyInvLabel, false);
  page_.SetCurSel(id::kDataInv, 0);       // "No Reverse "
  page_.SetCurSel(id::kScanWaitTime, 1);  // "4 "
  page_.Show(id::kScanWaitTime, false);
  page_.Show(id::kScanWaitTimeLabel, false);
  page_.Show(id::kScanWaitTimeUnit, false);
  page_.Show(id::kOnOffButtons, false);
  page_.Show(id::kOnOffButtonsLabel, false);
  for (int k = 0; k < 15; ++k) {
    char text[3];
    // Each code is k+1 as two hex digits, "01" to "0F". Three bytes hold the two digits and the
    // terminator.
    std::snprintf(text, sizeof text, "%02X", k + 1);
    // No length limit: the send-time check judges the number a text is
    // ("001" and "0x01" are 1), a limit would cut it to another one.
    page_.SetText(id::kKeyCodeEdit[k], text);
  }
  // The grid shows only if a first mode exists and its rule takes typed key codes.
  ShowKeyGrid(first != nullptr && core::KeyCodesTyped(first->rule));
}

std::vector<Binding> Cdialogkeyvalue::Bindings() {
  return {
      {id::kButtonMode, Event::SelChange, [this] { OnCbnSelchangeButtonMode(); }},
      {id::kOnOffButtons, Event::SelChange, [this] { OnCbnSelchangeOnOff(); }},
      {id::kDataSize, Event::SelChange, [this] { OnCbnSelchangeDataSize(); }},
  };
}

// The model's keys are the first edits; the others never show.
void Cdialogkeyvalue::ShowKeyGrid(bool show) {
  const std::size_t keys = keys_.keyRegisters.size();
  for (int k = 0; k < 15; ++k) {
    // With 5 key registers, edits 0..4 follow show and edits 5..14 stay hidden.
    const bool shown = show && static_cast<std::size_t>(k) < keys;
    page_.Show(id::kKeyCodeEdit[k], shown);
    page_.Show(id::kKeyCodeLabelFirst + k, shown);
    page_.Show(id::kKeyCodePrefixFirst + k, shown);
  }
}

void Cdialogkeyvalue::OnCbnSelchangeButtonMode() {
  const core::KeyMode* mode = ModeAt(page_.CurSel(id::kButtonMode));
  if (mode == nullptr) return;
  const KeyRule rule = mode->rule;
  // ON/OFF buttons show only for Toggle and Pwm, data inversion for every rule but Scan, and scan
  // wait only for Scan.
  const bool onOff = rule == KeyRule::Toggle || rule == KeyRule::Pwm;
  const bool dataInv = rule != KeyRule::Scan;
  const bool scanWait = rule == KeyRule::Scan;
  page_.Show(id::kOnOffButtons, onOff);
  page_.Show(id::kOnOffButtonsLabel, onOff);
  page_.Show(id::kDataInv, dataInv);
  page_.Show(id::kDataInvLabel, dataInv);
  page_.Show(id::kScanWaitTime, scanWait);
  page_.Show(id::kScanWaitTimeLabel, scanWait);
  page_.Show(id::kScanWaitTimeUnit, scanWait);
  ShowKeyGrid(core::KeyCodesTyped(rule));
  // The mode's default data size replaces the user's choice on every mode change.
  page_.SetCurSel(id::kDataSize, mode->dataSize);
  // Redrawing makes the pictures follow the new rule.
  page_.Redraw();
  SetOwnerText(logic::id::kSumButtonMode, mode->text);
  // This is called directly so the summary matches the data size set just above.
  OnCbnSelchangeDataSize();
}

void Cdialogkeyvalue::OnCbnSelchangeDataSize() {
  const int size = page_.CurSel(id::kDataSize);
  // Size 0 means disabled: the summary reads "Disable", and the button-mode summary and the key
  // frame are hidden.
  if (size == 0) {
    SetOwnerText(logic::id::kSumDataSize, "Disable");
    ShowOwner(logic::id::kSumButtonMode, false);
    ShowOwner(strip::kKeyFrame, false);
    return;
  }
  SetOwnerText(logic::id::kSumDataSize, EntryText(core::SettingList::DataSize, size) + " bit");
  ShowOwner(logic::id::kSumButtonMode, true);
  ShowOwner(strip::kKeyFrame, true);
}

// This only repaints, because the ON/OFF choice decides whether KeyPagePictures returns the single
// or the separated pictures.
void Cdialogkeyvalue::OnCbnSelchangeOnOff() { page_.Redraw(); }

std::vector<PlacedPicture> Cdialogkeyvalue::PicturesToPaint() const {
  const core::KeyMode* mode = ModeAt(page_.CurSel(id::kButtonMode));
  const int rule = mode != nullptr ? static_cast<int>(mode->rule) : -1;
  // The look's picture set chooses between the two-key layout and the full key page.
  if (look_->keyPictures == KeyPictureSet::TwoKeyPins) {
    return TwoKeyPagePictures(rule, W, H, page_.ControlRect(id::kPictureArea));
  }
  return KeyPagePictures(rule, page_.CurSel(id::kOnOffButtons), W, H,
                         page_.ControlRect(id::kPictureArea), page_.ControlRect(id::kKeyGridArea));
}

void Cdialogkeyvalue::ReadSettings(core::S_RadioSettings& s) const {
  s.buttonMode = page_.CurSel(id::kButtonMode);
  s.dataSize = page_.CurSel(id::kDataSize);
  s.dataInv = page_.CurSel(id::kDataInv);
  s.keyInv = page_.CurSel(id::kKeyInv);
  s.onOffButtons = page_.CurSel(id::kOnOffButtons);
  s.scanWaitTime = page_.CurSel(id::kScanWaitTime);
  // These are the raw texts of the first kKeyCount edits, hidden ones included.
  for (std::size_t k = 0; k < core::kKeyCount; ++k) s.keyCode[k] = page_.Text(id::kKeyCodeEdit[k]);
}

}  // namespace kv::logic::pages
