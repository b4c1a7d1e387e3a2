// The window that the GL context draws on, as the drawing code needs it.
// The Win32 shell implements it on the picture box; tests on an offscreen
// buffer.
#pragma once

namespace tilvera::gl {

class DrawingSurface {
 public:
  virtual double ScaleWidth() const = 0;   // inner width, pixels
  virtual double ScaleHeight() const = 0;  // inner height, pixels
  virtual void SwapSurfaceBuffers() = 0;   // present the frame; the result is not looked at

 protected:
  ~DrawingSurface() = default;
};

}  // namespace tilvera::gl
