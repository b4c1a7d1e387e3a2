// The floor's drawing surface: a borderless, topmost window over the whole
// screen holding one child window of the same size that carries the GL
// context. It is made like the viewer's drawing surface (a child window with
// a device context of its own that clips its siblings and children, and the
// viewer's pixel format), so both present their frames through the same path
// of the window system.
#pragma once

#include <windows.h>

#include "viewer/gl/surface.h"

namespace bench {

class BenchSurface final : public tilvera::gl::DrawingSurface {
 public:
  BenchSurface() = default;
  ~BenchSurface();
  BenchSurface(const BenchSurface&) = delete;
  BenchSurface& operator=(const BenchSurface&) = delete;

  // Shows the window at the screen's size with the keyboard focus on the
  // surface, sets the pixel format and makes a new GL context current.
  // False when a step fails.
  bool Open(const char* caption);

  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  void SwapSurfaceBuffers() override;

 private:
  HWND frame_ = nullptr;
  HWND surface_ = nullptr;
  HDC dc_ = nullptr;
  HGLRC context_ = nullptr;
  int width_ = 0;   // pixels
  int height_ = 0;  // pixels
};

// Dispatches the messages already queued for this thread, then returns.
void PumpMessages();

// True once F10 or a close has reached a bench window.
bool EndRequested();

}  // namespace bench
