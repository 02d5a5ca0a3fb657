/*
 * Draws random user settings for round-trip tests from one seeded mt19937, so a fixed seed repeats
 * the same sequence of settings. The draw helpers Int, Coin, Decimal and Hex all take from that
 * one engine. MainAndDirect uses them to fill an S_RadioSettings that starts from a model's
 * defaults, writing only the fields the given ModelProfile's rules let the user change. Every draw
 * advances the shared engine, so the order of the calls fixes which values a seed yields.
 */
#pragma once
// Random settings a user could enter, for the round-trip tests.
#include <cstdio>
#include <random>
#include <string>

#include "modeltool/core/ModelProfile.h"
#include "modeltool/core/SettingDefaults.h"
#include "modeltool/core/SettingLists.h"

namespace kv::header::testing {

class RandomSettings {
 public:
  explicit RandomSettings(std::uint32_t seed) : rng_(seed) {}

  // Both bounds are inclusive; Int(0, 3) yields one of four values.
  int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool Coin() { return Int(0, 1) == 1; }

  // A decimal text with 0..3 decimals in [lo, hi].
  std::string Decimal(double lo, double hi) {
    // The decimal count is drawn before the value, so it also uses up one draw; "%.*f" then
    // rounds, e.g. 433.91966 with 3 decimals gives "433.920".
    const int decimals = Int(0, 3);
    const double value = std::uniform_real_distribution<double>(lo, hi)(rng_);
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
  }

  std::string Hex(std::uint32_t maxValue, int digits) {
    const auto value = std::uniform_int_distribution<std::uint32_t>(0, maxValue)(rng_);
    char buffer[16];
    // "%0*X" pads with zeros to the given width, so 255 with 4 digits gives "00FF"; a wider value
    // is written in full.
    std::snprintf(buffer, sizeof buffer, "%0*X", digits, value);
    return buffer;
  }

  // Shifting a 32-bit 1u by 32 or more is undefined, so wide fields get the all-ones mask
  // directly; WidthMax(4) gives 15.
  std::uint32_t WidthMax(int bits) { return bits >= 32 ? 0xFFFFFFFFu : (1u << bits) - 1u; }

  // The main dialog's and the Direct panel's settings the model offers; the
  // settings its tool hides keep their start values, and a model without
  // packet mode stays in Direct mode.
  void MainAndDirect(const core::ModelProfile& p, core::S_RadioSettings& s) {
    const char* crystals[] = {"26", "24", "27.12", "30"};
    s.xtalFrequency = crystals[Int(0, 3)];
    s.frequency = Decimal(200, 960);
    if (p.rules.modulationChoice) s.modulation = Int(0, 2);
    // A model without a modulation choice is treated as OOK, which caps the data rate at 40 and
    // sets the deviation to "NA".
    const bool ook = !p.rules.modulationChoice || s.modulation == core::sel::kOok;
    s.dataRate = ook ? Decimal(0.5, 40) : Decimal(0.5, 300);
    if (p.rules.deviationWord) s.deviation = ook ? "NA" : Decimal(1, 200);
    s.paRamp = Int(0, 1);
    s.paCompensation = Int(0, 1);
    s.trxMatchingNetwork = Int(0, 1);
    // The TX power index is drawn after the network because each network has its own step list;
    // the index stays below that list's size.
    const auto& steps = p.txPower.networks[static_cast<std::size_t>(s.trxMatchingNetwork)];
    s.txPower = Int(0, static_cast<int>(steps.size()) - 1);
    // Models without packet mode always get directMode true, and the others get a coin flip.
    s.directMode = p.rules.packetMode ? Coin() : true;
    s.timeToSleep = Int(0, 7);
    s.wayToEnterSleep = Int(0, 1);
    s.wakeUpEdge = Int(0, 1);
    // The remaining fields are drawn only for models whose header writes the hidden setting lines;
    // other models return with these fields at their start values.
    if (!p.header.hiddenSettingLines) return;
    s.lbdVolt = Int(0, 11);
    s.ledEnable = Int(0, 1);
    s.ledOutputLevel = Int(0, 1);
    s.ledFlickerFrequency = Int(0, 3);
    s.ledCurrentSelection = Int(0, 3);
    s.channelStep = Decimal(0, 1);
    if (p.rules.synchronousDirect) {
      s.directModeSync = Int(0, 1);
      s.clockPin = Int(0, 1);
    }
    if (!p.rules.gpioPins) return;
    // GpioCarriesClock reads directModeSync and clockPin from s, so these draws must come after
    // them; a pin carrying the clock is forced to 0.
    s.gpio0 = core::GpioCarriesClock(s, 0) ? 0 : Int(0, 2);
    s.gpio1 = core::GpioCarriesClock(s, 1) ? 0 : Int(0, 2);
    // The power list is built from s and p, so its length is read only after the other fields are
    // set; levels - 1 is the top index.
    const int levels = static_cast<int>(core::ListEntries(core::SettingList::Power1, s, p).size());
    s.power1 = Int(0, levels - 1);
    s.power2 = Int(0, levels - 1);
    s.power3 = Int(0, levels - 1);
  }

 private:
  std::mt19937 rng_;
};

}  // namespace kv::header::testing
