#include "viewer/logic/layout.h"

#include <cmath>
#include <limits>

#include "runtime/portable/rounding.h"

namespace tilvera {

namespace {

constexpr std::int32_t kBannerWidth = 610;
constexpr std::int32_t kBannerHeight = 80;
constexpr std::int32_t kKeyHelpWidth = 650;
constexpr std::int32_t kKeyHelpHeight = 290;

// The sizes are all even, so their halves are whole.
PixelRect CentredRect(double areaWidth, double areaHeight, std::int32_t width,
                      std::int32_t height) {
  return PixelRect{WholePixels(areaWidth / 2 - width / 2), WholePixels(areaHeight / 2 - height / 2),
                   width, height};
}

}  // namespace

std::int32_t WholePixels(double pixels) {
  if (std::isnan(pixels)) return 0;
  const double whole = RoundHalfEven(pixels);
  if (whole <= std::numeric_limits<std::int32_t>::min()) {
    return std::numeric_limits<std::int32_t>::min();
  }
  if (whole >= std::numeric_limits<std::int32_t>::max()) {
    return std::numeric_limits<std::int32_t>::max();
  }
  return static_cast<std::int32_t>(whole);
}

PixelRect BannerRect(double innerWidth, double innerHeight) {
  return CentredRect(innerWidth, innerHeight, kBannerWidth, kBannerHeight);
}

PixelRect KeyHelpRect(double scaleWidth, double scaleHeight) {
  return CentredRect(scaleWidth, scaleHeight, kKeyHelpWidth, kKeyHelpHeight);
}

}  // namespace tilvera
