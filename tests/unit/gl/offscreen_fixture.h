// An OSMesa context over a small RGBA buffer, a drawing surface on it that
// keeps every frame it presents, and a fixture that makes one per test.
#pragma once

#include <GL/osmesa.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "viewer/gl/surface.h"
#include "viewer/logic/view_state.h"

namespace tilvera::gl::test {

// Odd sizes put the centre of a pixel on the centre of the picture.
constexpr int kBufferWidth = 257;
constexpr int kBufferHeight = 193;
constexpr int kCentreX = kBufferWidth / 2;
constexpr int kCentreY = kBufferHeight / 2;

struct Rgba {
  int r, g, b, a;
};

// A frame as glReadPixels gives it: x to the right, y upward from row 0.
class Frame {
 public:
  static Frame ReadCurrent();
  Rgba At(int x, int y) const;

 private:
  std::vector<std::uint8_t> pixels_;
};

// The current context over a buffer of its own, made and destroyed with the
// object.
class OffscreenContext {
 public:
  OffscreenContext();
  ~OffscreenContext();
  OffscreenContext(const OffscreenContext&) = delete;
  OffscreenContext& operator=(const OffscreenContext&) = delete;
  bool current() const { return current_; }

 private:
  std::vector<std::uint8_t> buffer_;
  OSMesaContext context_ = nullptr;
  bool current_ = false;
};

// Reports the size it is given (the buffer's, unless a test says otherwise)
// and reads the whole buffer back at every swap.
class RecordingSurface final : public DrawingSurface {
 public:
  RecordingSurface(double width = kBufferWidth, double height = kBufferHeight)
      : width_(width), height_(height) {}
  double ScaleWidth() const override { return width_; }
  double ScaleHeight() const override { return height_; }
  void SwapSurfaceBuffers() override { frames_.push_back(Frame::ReadCurrent()); }
  const std::vector<Frame>& frames() const { return frames_; }

 private:
  double width_, height_;
  std::vector<Frame> frames_;
};

// The view right after the viewer's start-up.
ViewState StartView();

class OffscreenTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(context_.current()) << "no OSMesa context"; }
  Rgba Pixel(int x, int y) const { return Frame::ReadCurrent().At(x, y); }

  OffscreenContext context_;
  RecordingSurface surface_;
};

}  // namespace tilvera::gl::test
