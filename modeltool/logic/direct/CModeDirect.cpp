/*
 * Logic of the Direct-mode panel. OnInitDialog puts each list on its first entry, hides the clock
 * list until synchronous mode is chosen and fills the sleep label. Changes to the mode or clock
 * list send WM_CLOCK_PIN to the owner and then redraw, so that PictureToPaint picks the matching
 * package picture. The sleep label combines the owner's data-rate text with the chosen
 * time-to-sleep entry. It is recomputed when that list changes and on OnUpdateSleepTime.
 * ReadSettings copies the five list selections into the settings record.
 */
#include "CModeDirect.h"

#include <charconv>
#include <cmath>

#include "DirectIds.h"
#include "modeltool/core/SettingLists.h"
#include "shared/text/TextNumbers.h"
#include "modeltool/logic/MainDialogIds.h"

namespace kv::logic::direct {

namespace {
constexpr int kSynchronous = 1;
constexpr std::string_view kSleepPrefix = "[ Sleep Time: ";
}  // namespace

DirectPicture DirectPictureFor(int directModeSync, int clockPin) {
  // Any index but 1, including -1 for no selection, counts as asynchronous; a clock of 1 picks
  // GPIO1, any other value GPIO0.
  if (directModeSync != kSynchronous) return DirectPicture::Asynchronous;
  return clockPin == 1 ? DirectPicture::ClockOnGpio1 : DirectPicture::ClockOnGpio0;
}

PixelRect DirectPictureRect(int width, int height) {
  // Uses a default place and an empty frame, unlike PictureRect, which uses the model's look.
  return logic::pages::PlacePicture(logic::pages::PicturePlace{}, width, height, {});
}

std::string SleepTimeLabel(std::string_view dataRateText, std::string_view timeToSleepText) {
  const double rate = kv::text::ParseDecimal(dataRateText);
  const int symbols = kv::text::ParseInteger(timeToSleepText);
  std::string label(kSleepPrefix);
  // Sleep is symbols divided by rate: rate "2.5" and entry "1" give 0.4, shown as "[ Sleep Time:
  // 0.40ms]". A zero rate skips the division.
  const double sleep = rate != 0.0 ? (1.0 / rate) * symbols : 0.0;
  if (rate != 0.0 && std::isfinite(sleep)) {
    // "%.2f" without the user's locale.
    char digits[400];
    const auto result =
        std::to_chars(digits, digits + sizeof digits, sleep, std::chars_format::fixed, 2);
    if (result.ec == std::errc{}) label.append(digits, result.ptr);
  }
  label += "ms]";
  return label;
}

void CModeDirect::OnInitDialog() {
  const auto [width, height] = page_.ClientSize();
  w = width;
  h = height;
  page_.SetCurSel(id::kDirectMode, 0);  // "Asynchronous "
  page_.SetCurSel(id::kTimeToSleep, 0);
  page_.SetCurSel(id::kWayToEnterSleep, 0);
  page_.SetCurSel(id::kWakeUpEdge, 0);
  // The mode starts asynchronous, so the clock list and its label start hidden.
  page_.Show(id::kClock, false);
  page_.Show(id::kClockLabel, false);
  page_.SetCurSel(id::kClock, 0);  // "GPIO0 "
  // An id of 0 in the look means there is no frame to hide.
  if (look_->direct.frameHiddenAtStart != 0) page_.Show(look_->direct.frameHiddenAtStart, false);
  OnUpdateSleepTime();
}

std::vector<logic::pages::Binding> CModeDirect::Bindings() {
  using logic::pages::Event;
  return {
      {id::kDirectMode, Event::SelChange, [this] { OnCbnSelchangeDirectMode(); }},
      {id::kClock, Event::SelChange, [this] { OnCbnSelchangeClock(); }},
      {id::kTimeToSleep, Event::SelChange, [this] { OnCbnSelchangeTimeToSleep(); }},
  };
}

void CModeDirect::SendClockPin(std::uintptr_t clockGpio, std::intptr_t synchronous) {
  if (owner_ != nullptr) owner_->Send(id::WM_CLOCK_PIN, clockGpio, synchronous);
}

void CModeDirect::OnCbnSelchangeDirectMode() {
  const bool synchronous = page_.CurSel(id::kDirectMode) == kSynchronous;
  page_.Show(id::kClock, synchronous);
  page_.Show(id::kClockLabel, synchronous);
  if (synchronous) {
    const int clock = page_.CurSel(id::kClock);
    // With no clock selected, GPIO0 is reported.
    SendClockPin(static_cast<std::uintptr_t>(clock < 0 ? 0 : clock), 1);
  } else {
    SendClockPin(0, 0);
  }
  // Repaints the package picture for the new mode.
  page_.Redraw();
}

void CModeDirect::OnCbnSelchangeClock() {
  const int clock = page_.CurSel(id::kClock);
  SendClockPin(static_cast<std::uintptr_t>(clock < 0 ? 0 : clock), 1);
  page_.Redraw();
}

void CModeDirect::OnCbnSelchangeTimeToSleep() { OnUpdateSleepTime(); }

void CModeDirect::OnUpdateSleepTime() {
  // With no owner the rate text is empty, so the label shows no number.
  const std::string rate = owner_ != nullptr ? owner_->Text(logic::id::kDataRate) : std::string();
  const auto entries = core::FixedListEntries(core::SettingList::TimeToSleep);
  const int index = page_.CurSel(id::kTimeToSleep);
  // An index of -1 or one past the fixed entries gives empty text.
  const std::string_view symbols =
      index >= 0 && static_cast<std::size_t>(index) < entries.size()
          ? entries[static_cast<std::size_t>(index)]
          : std::string_view{};
  // The label's id comes from the model's look, not from the panel's ids.
  page_.SetText(look_->direct.sleepLabelId, SleepTimeLabel(rate, symbols));
}

PixelRect CModeDirect::PictureRect() const {
  const logic::pages::PicturePlace& place = look_->direct.picture;
  const PixelRect frame = place.sizeFrame != 0 ? page_.ControlRect(place.sizeFrame) : PixelRect{};
  // Relies on w and h stored by OnInitDialog.
  return logic::pages::PlacePicture(place, w, h, frame);
}

DirectPicture CModeDirect::PictureToPaint() const {
  return DirectPictureFor(page_.CurSel(id::kDirectMode), page_.CurSel(id::kClock));
}

// These are raw list indices, -1 where nothing is selected.
void CModeDirect::ReadSettings(core::S_RadioSettings& s) const {
  s.timeToSleep = page_.CurSel(id::kTimeToSleep);
  s.wayToEnterSleep = page_.CurSel(id::kWayToEnterSleep);
  s.wakeUpEdge = page_.CurSel(id::kWakeUpEdge);
  s.directModeSync = page_.CurSel(id::kDirectMode);
  s.clockPin = page_.CurSel(id::kClock);
}

}  // namespace kv::logic::direct
