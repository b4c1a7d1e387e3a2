#include "viewer/logic/layout.h"

#include <cstdint>
#include <limits>
#include <ostream>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

struct PlaceCase {
  double width, height;
  std::int32_t left, top;
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.width << " x " << c.height; }

class Banner : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(Banner, IsCentred610x80) {
  const PlaceCase& c = GetParam();
  const PixelRect rect = BannerRect(c.width, c.height);
  EXPECT_EQ(rect.left, c.left) << c.width << " x " << c.height;
  EXPECT_EQ(rect.top, c.top) << c.width << " x " << c.height;
  EXPECT_EQ(rect.width, 610);
  EXPECT_EQ(rect.height, 80);
}

INSTANTIATE_TEST_SUITE_P(
    CommonScreens, Banner,
    ::testing::Values(PlaceCase{1024, 768, 207, 344}, PlaceCase{1366, 768, 378, 344},
                      PlaceCase{640, 480, 15, 200},
                      // Half pixels go to the even neighbour.
                      PlaceCase{1025, 769, 208, 344}, PlaceCase{1027, 771, 208, 346},
                      // Smaller than the banner: it hangs over the left and top.
                      PlaceCase{0, 0, -305, -40}));

class KeyHelp : public ::testing::TestWithParam<PlaceCase> {};

TEST_P(KeyHelp, IsCentred650x290) {
  const PlaceCase& c = GetParam();
  const PixelRect rect = KeyHelpRect(c.width, c.height);
  EXPECT_EQ(rect.left, c.left) << c.width << " x " << c.height;
  EXPECT_EQ(rect.top, c.top) << c.width << " x " << c.height;
  EXPECT_EQ(rect.width, 650);
  EXPECT_EQ(rect.height, 290);
}

INSTANTIATE_TEST_SUITE_P(CommonScreens, KeyHelp,
                         ::testing::Values(PlaceCase{1024, 768, 187, 239},
                                           PlaceCase{1025, 769, 188, 240},
                                           PlaceCase{1027, 771, 188, 240}));

TEST(WholePixels, RoundsHalvesToEvenAndSaturates) {
  struct Case {
    double pixels;
    std::int32_t whole;
  };
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  for (const Case c : {Case{207.5, 208}, Case{208.5, 208}, Case{-0.5, 0}, Case{-1.5, -2},
                       Case{12.4999, 12}, Case{12.5001, 13}, Case{1e300, kMax}, Case{-1e300, kMin},
                       Case{std::numeric_limits<double>::infinity(), kMax},
                       Case{std::numeric_limits<double>::quiet_NaN(), 0}}) {
    EXPECT_EQ(WholePixels(c.pixels), c.whole) << c.pixels;
  }
}

}  // namespace
}  // namespace tilvera
