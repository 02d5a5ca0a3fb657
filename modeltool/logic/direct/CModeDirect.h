#pragma once
// Direct-mode panel: sleep, wake-up and synchronous settings, the clock pin it
// reserves in the main dialog, the package picture and the sleep-time label.
#include <string>
#include <string_view>

#include "modeltool/logic/pages/PacketPage.h"

namespace kv::logic::direct {

using logic::pages::PixelRect;

// The package pictures of the panel.
enum class DirectPicture {
  Asynchronous,     // DATA input
  ClockOnGpio0,     // DATA input, GPIO0 clock output
  ClockOnGpio1,     // DATA input, GPIO1 clock output
};

DirectPicture DirectPictureFor(int directModeSync, int clockPin);
// The picture's place for the panel's client size at set-up, in the shared
// template's place.
PixelRect DirectPictureRect(int width, int height);
// "[ Sleep Time: 0.40ms]" for the typed data rate and the time-to-sleep entry
// text; a rate of 0, a text without a number or a result that is not finite
// gives the label without a number.
std::string SleepTimeLabel(std::string_view dataRateText, std::string_view timeToSleepText);

class CModeDirect : public logic::pages::PacketPage {
 public:
  // owner: the main dialog (its data-rate edit is read, WM_CLOCK_PIN sent to it).
  using PacketPage::PacketPage;

  void OnInitDialog() override;
  std::vector<logic::pages::Binding> Bindings() override;
  void ReadSettings(core::S_RadioSettings& settings) const override;

  void OnCbnSelchangeDirectMode();
  void OnCbnSelchangeClock();
  void OnCbnSelchangeTimeToSleep();
  // WM_UPDATE_SLEEP_TIME.
  void OnUpdateSleepTime();

  DirectPicture PictureToPaint() const;
  PixelRect PictureRect() const;

  int w = 0, h = 0;  // client size at set-up

 private:
  void SendClockPin(std::uintptr_t clockGpio, std::intptr_t synchronous);
};

}  // namespace kv::logic::direct
