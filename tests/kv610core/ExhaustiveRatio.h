#pragma once
// The ratio search as a plain scan of every pair: the reference the fast
// search must equal.
#include "kv610/core/RateDeviation.h"

namespace kv::kv610::testing {

S_Ratio ExhaustiveRatio(double a, double b);

}  // namespace kv::kv610::testing
