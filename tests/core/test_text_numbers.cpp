#include <gtest/gtest.h>

#include "modeltool/core/TextNumbers.h"

TEST(TextNumbers, Placeholder) { EXPECT_EQ(kv::core::ParseDecimal("NA"), 0.0); }
