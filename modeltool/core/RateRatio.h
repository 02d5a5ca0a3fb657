#pragma once
// The chip's data-rate divider: crystal / (16 x rate) as (numerator + denominator)
// / denominator, both reduced by their common divisor.
#include <string>

namespace kv::core {

class CRate_Deviation {
 public:
  // Fills the four texts from crystal x (MHz) and rate r (kbps); returns the
  // numerator high text. Texts stay empty when x or r is 0, not finite, or too
  // small to give a positive integer term; all are "00" when x or r >= 1000.
  std::string CalcRateRatio(double x, double r);

  std::string denominatorLowText;   // register 0x1A
  std::string denominatorHighText;  // register 0x1B bits 1:0
  std::string numeratorLowText;     // register 0x1C
  std::string numeratorHighText;    // register 0x1D
  double denominator = 0;
  double numerator = 0;
  double numeratorHigh = 0, numeratorInt = 0, denominatorHigh = 0, denominatorInt = 0;
};

}  // namespace kv::core
