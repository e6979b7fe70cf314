// The filler's log2, loaded from the maths library on first use, against the library's own, and
// the fallback of plain arithmetic against both.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "fill/Log2.h"

namespace gridel::fill {
namespace {

TEST(Log2, TheLibrarysOwnAndCloseToTheLastBitWithout) {
  // Counts of words as the filler takes them, and values between.
  std::vector<double> values = {1, 2, 3, 1023, 1024, 1025, 1e6, 4294967296.0, 1e300, 0.5, 0.1};
  for (double x = 1; x < 200000; x = x * 1.013 + 1) values.push_back(std::floor(x));
  for (double x : values) {
    EXPECT_EQ(Log2(x), std::log2(x)) << x;
    EXPECT_NEAR(PlainLog2(x), std::log2(x), 4e-16 * std::max(1.0, std::fabs(std::log2(x)))) << x;
  }
  EXPECT_EQ(PlainLog2(1), 0);
  EXPECT_EQ(PlainLog2(65536), 16);
  EXPECT_EQ(PlainLog2(0), -std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace gridel::fill
