// The floor of the redraw benchmark, and of the memory figure.
//
//   tilvera_bench_floor frames [COUNT [WARMUP]]
//     The least that a plain redraw can cost: the same sphere compiled into
//     display list 1 by the viewer's drawing code, the decoded 2048 photo as
//     the texture, the viewer's start projection, and per frame only the
//     sphere's transform, the replay of the list and the buffer swap, turning
//     by the same step as the tour's first turning block, so both sides draw
//     the same pictures.
//   tilvera_bench_floor clear [SECONDS]
//     Its own window and context, and nothing but glClear and SwapBuffers,
//     until F10, a close, or SECONDS (120 unless given).
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "assets/resource_ids.h"
#include "bench/arguments.h"
#include "bench/bench_clock.h"
#include "bench/bench_surface.h"
#include "bench/frame_run.h"
#include "runtime/win/picture.h"
#include "viewer/gl/drawing.h"
#include "viewer/gl/gl_api.h"
#include "viewer/gl/texture.h"
#include "viewer/logic/view_state.h"

namespace {

constexpr const char* kCaption = "Tilvera bench floor";
constexpr double kTurnPerFrame = -0.2;  // degrees of Yaw, as in the tour's first turning block

tilvera::ViewState StartView() {
  tilvera::ViewState view;
  view.FieldOfView = tilvera::view_start::kFieldOfView;
  view.SphereScale = tilvera::view_start::kSphereScale;
  view.EyePosition = tilvera::view_start::kEyePosition;
  return view;
}

int RunFrames(int count, int warmup) {
  bench::BenchSurface surface;
  if (!surface.Open(kCaption)) {
    std::fprintf(stderr, "floor: no window or GL context\n");
    return 1;
  }
  tilvera::gl::SetInitialState();
  std::int32_t texture_names[2] = {0, 0};
  {
    const rt::Picture photo = rt::DecodeJpegResource(IDR_PANORAMA_LARGE);
    if (photo.empty()) {
      std::fprintf(stderr, "floor: the 2048 photo did not decode\n");
      return 1;
    }
    // The decoded rows are padded to 4 bytes, which 2048 x 3 bytes already is.
    tilvera::gl::CreatePanoramaTexture(texture_names, photo.width, photo.height, photo.bits.data());
  }
  tilvera::ViewState view = StartView();
  tilvera::gl::Pohled(view, surface);
  tilvera::gl::PaintSurface(surface);  // compiles display list 1

  const bench::Sample per_frame = bench::TimePerFrame(warmup, count, [&] {
    view.Yaw = static_cast<float>(static_cast<double>(view.Yaw) + kTurnPerFrame);
    tilvera::gl::PlainRedraw(view, surface);  // model-view, replay of list 1, swap
  });
  bench::PrintFrameFigures(per_frame, count);
  return 0;
}

int RunClearLoop(int seconds) {
  bench::BenchSurface surface;
  if (!surface.Open(kCaption)) {
    std::fprintf(stderr, "floor: no window or GL context\n");
    return 1;
  }
  const double until_ms = bench::Now().wall_ms + seconds * 1000.0;
  while (!bench::EndRequested() && bench::Now().wall_ms < until_ms) {
    bench::PumpMessages();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    surface.SwapSurfaceBuffers();
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const char* mode = argc > 1 ? argv[1] : "";
  if (std::strcmp(mode, "frames") == 0) {
    return RunFrames(bench::ArgumentOr(argc, argv, 2, 300, 1, 1000000),
                     bench::ArgumentOr(argc, argv, 3, 30, 0, 1000000));
  }
  if (std::strcmp(mode, "clear") == 0) {
    return RunClearLoop(bench::ArgumentOr(argc, argv, 2, 120, 1, 3600));
  }
  std::fprintf(stderr, "usage: tilvera_bench_floor frames [COUNT [WARMUP]] | clear [SECONDS]\n");
  return 2;
}
