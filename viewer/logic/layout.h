// Places of the viewer's centred pictures: the two quality banners and the
// key help. Sizes in pixels of the viewer window's inner area.
// Portable: no windows.h, no GL.
#pragma once

#include <cstdint>

namespace tilvera {

struct PixelRect {
  std::int32_t left;
  std::int32_t top;
  std::int32_t width;
  std::int32_t height;
};

// A fraction of a pixel to a whole pixel: the nearest one, a half going to the
// even neighbour (207.5 -> 208, 208.5 -> 208). Values beyond the 32-bit range
// saturate and a NaN gives 0, so a window of nonsense size places nothing
// dangerously.
std::int32_t WholePixels(double pixels);

// The 610 x 80 banner centred on an inner area of innerWidth x innerHeight
// pixels: left = W / 2 - 305, top = H / 2 - 40. An odd size puts the edge on a
// half pixel, which rounds half-even (1025 wide -> 207.5 -> 208; 1027 wide ->
// 208.5 -> 208).
PixelRect BannerRect(double innerWidth, double innerHeight);

// The 650 x 290 key-help box centred on the window's scale size in pixels:
// left = W / 2 - 325, top = H / 2 - 145; half pixels round half-even.
PixelRect KeyHelpRect(double scaleWidth, double scaleHeight);

}  // namespace tilvera
