#include "runtime/portable/rounding.h"

#include <cfenv>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

struct Case {
  double value;
  double expected;
};

constexpr Case kCases[] = {
    {0.5, 0.0},
    {1.5, 2.0},
    {2.5, 2.0},
    {3.5, 4.0},
    {-0.5, 0.0},
    {-1.5, -2.0},
    {-2.5, -2.0},
    {12.5, 12.0},
    {13.5, 14.0},
    {14.999, 15.0},
    {14.49999, 14.0},
    {-14.51, -15.0},
    {0.49999999999999994, 0.0},                // the largest double below 0.5
    {4503599627370497.0, 4503599627370497.0},  // 2^52 + 1: adding 0.5 would round it away
    {-4503599627370497.0, -4503599627370497.0},
    {9007199254740993.0, 9007199254740993.0},
    {2147483647.5, 2147483648.0},
    {-2147483648.5, -2147483648.0},
    {1e300, 1e300},
    {-1e300, -1e300},
};

TEST(RoundHalfEven, RoundsToTheNearestWholeNumberHalvesToEven) {
  for (const Case& c : kCases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.expected) << "value " << c.value;
  }
}

TEST(RoundHalfEven, DoesNotDependOnTheRoundingMode) {
  const int saved = std::fegetround();
  for (int mode : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    std::fesetround(mode);
    for (const Case& c : kCases) {
      volatile double value = c.value;
      EXPECT_EQ(RoundHalfEven(value), c.expected) << "value " << c.value << ", mode " << mode;
    }
  }
  std::fesetround(saved);
}

TEST(RoundHalfEven, PassesInfinityAndNaNThrough) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(RoundHalfEven(inf), inf);
  EXPECT_EQ(RoundHalfEven(-inf), -inf);
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));
}

}  // namespace
}  // namespace tilvera
