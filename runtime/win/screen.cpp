#include "runtime/win/screen.h"

#include <windows.h>

namespace rt {
namespace Screen {
namespace {

double TwipsPerPixel(int axis) {
  HDC dc = ::GetDC(nullptr);
  const int dpi = dc != nullptr ? ::GetDeviceCaps(dc, axis) : 0;
  if (dc != nullptr) ::ReleaseDC(nullptr, dc);
  return dpi > 0 ? 1440.0 / dpi : 15.0;
}

}  // namespace

int Width() { return ::GetSystemMetrics(SM_CXSCREEN); }
int Height() { return ::GetSystemMetrics(SM_CYSCREEN); }
double TwipsPerPixelX() { return TwipsPerPixel(LOGPIXELSX); }
double TwipsPerPixelY() { return TwipsPerPixel(LOGPIXELSY); }

}  // namespace Screen
}  // namespace rt
