// What the screen shows over a window's client area.
//
// NOTE: under Wine a window that another process has put into one of ours
// draws into a surface of its own, which only the screen as a whole shows:
// PrintWindow and a device context of that window read nothing of it
// (GetPixel answers CLR_INVALID). The screen's device context reads the
// composed screen, as the user sees it.
#pragma once

#include <windows.h>

#include <vector>

namespace hosttest {

struct ScreenCapture {
  int width = 0;
  int height = 0;
  std::vector<COLORREF> pixels;  // 0x00BBGGRR, row by row from the top

  COLORREF At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  // Whether a pixel of `color` lies in the rectangle [left, right) x [top, bottom).
  bool Contains(COLORREF color, const RECT& area) const;
};

// The client area of `window` as the screen shows it now.
ScreenCapture CaptureClientArea(HWND window);

}  // namespace hosttest
