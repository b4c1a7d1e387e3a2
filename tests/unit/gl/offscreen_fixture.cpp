#include "tests/unit/gl/offscreen_fixture.h"

#include <cstddef>

namespace tilvera::gl::test {

Frame Frame::ReadCurrent() {
  Frame frame;
  frame.pixels_.assign(static_cast<std::size_t>(kBufferWidth) * kBufferHeight * 4, 0);
  glFinish();
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, kBufferWidth, kBufferHeight, GL_RGBA, GL_UNSIGNED_BYTE, frame.pixels_.data());
  return frame;
}

Rgba Frame::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= kBufferWidth || y >= kBufferHeight) return {-1, -1, -1, -1};
  const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * kBufferWidth + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

OffscreenContext::OffscreenContext()
    : buffer_(static_cast<std::size_t>(kBufferWidth) * kBufferHeight * 4, 0) {
  context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 0, 0, nullptr);
  if (context_ == nullptr) return;
  current_ = OSMesaMakeCurrent(context_, buffer_.data(), GL_UNSIGNED_BYTE, kBufferWidth,
                               kBufferHeight) == GL_TRUE;
}

OffscreenContext::~OffscreenContext() {
  if (context_ != nullptr) OSMesaDestroyContext(context_);
}

ViewState StartView() {
  ViewState view;
  view.FieldOfView = view_start::kFieldOfView;
  view.SphereScale = view_start::kSphereScale;
  view.EyePosition = view_start::kEyePosition;
  return view;
}

}  // namespace tilvera::gl::test
