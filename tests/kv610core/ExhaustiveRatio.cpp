#include "ExhaustiveRatio.h"

#include <cmath>
#include <cstdlib>

namespace kv::kv610::testing {

S_Ratio ExhaustiveRatio(double a, double b) {
  const double t = b / a;
  int bestN = 1;
  int bestD = 1;
  // The distance of the best pair is the same double every time it would be
  // recomputed, so it is kept instead.
  double l = std::fabs(1.0 / 1.0 - t);
  for (int n = 1; n <= 1023; ++n) {
    const double dn = n;
    for (int d = 1; d <= 65535; ++d) {
      const double h = std::fabs(dn / static_cast<double>(d) - t);
      if (h < l) {
        l = h;
        bestN = n;
        bestD = d;
      }
    }
  }
  return {bestN, std::abs(bestD - bestN)};
}

}  // namespace kv::kv610::testing
