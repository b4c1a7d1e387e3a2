#include "tests/windows/host/screen_capture.h"

#include <algorithm>

namespace hosttest {

bool ScreenCapture::Contains(COLORREF color, const RECT& area) const {
  for (int y = std::max(0, static_cast<int>(area.top)); y < std::min<int>(height, area.bottom);
       ++y) {
    for (int x = std::max(0, static_cast<int>(area.left)); x < std::min<int>(width, area.right);
         ++x) {
      if (At(x, y) == color) return true;
    }
  }
  return false;
}

ScreenCapture CaptureClientArea(HWND window) {
  ScreenCapture capture;
  RECT client{};
  if (!::GetClientRect(window, &client)) return capture;
  POINT origin{0, 0};
  ::ClientToScreen(window, &origin);
  capture.width = client.right;
  capture.height = client.bottom;
  if (capture.width <= 0 || capture.height <= 0) return capture;

  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = capture.width;
  info.bmiHeader.biHeight = -capture.height;  // top-down rows
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HDC screen = ::GetDC(nullptr);
  HDC memory = ::CreateCompatibleDC(screen);
  HBITMAP bitmap = ::CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  if (bitmap == nullptr || bits == nullptr) {
    ::DeleteDC(memory);
    ::ReleaseDC(nullptr, screen);
    return ScreenCapture{};
  }
  HGDIOBJ old = ::SelectObject(memory, bitmap);
  ::BitBlt(memory, 0, 0, capture.width, capture.height, screen, origin.x, origin.y, SRCCOPY);
  ::GdiFlush();
  const auto* bgrx = static_cast<const unsigned char*>(bits);
  capture.pixels.resize(static_cast<size_t>(capture.width) * capture.height);
  for (size_t i = 0; i < capture.pixels.size(); ++i) {
    capture.pixels[i] = RGB(bgrx[4 * i + 2], bgrx[4 * i + 1], bgrx[4 * i]);
  }
  ::SelectObject(memory, old);
  ::DeleteObject(bitmap);
  ::DeleteDC(memory);
  ::ReleaseDC(nullptr, screen);
  return capture;
}

}  // namespace hosttest
