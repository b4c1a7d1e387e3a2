#include "bench/frame_run.h"

#include <cstdio>

#include "bench/bench_surface.h"
#include "viewer/gl/gl_api.h"

namespace bench {

Sample TimePerFrame(int warmup, int count, const std::function<void()>& frame) {
  for (int i = 0; i < warmup; ++i) {
    PumpMessages();
    frame();
  }
  glFinish();
  const Sample start = Now();
  for (int i = 0; i < count; ++i) {
    PumpMessages();
    frame();
  }
  glFinish();
  const Sample total = Elapsed(start, Now());
  const double frames = count > 0 ? count : 1;
  return Sample{total.cpu_ms / frames, total.wall_ms / frames};
}

void PrintFrameFigures(const Sample& per_frame, int count) {
  std::printf("cpu_ms_per_frame=%.4f wall_ms_per_frame=%.4f frames=%d\n", per_frame.cpu_ms,
              per_frame.wall_ms, count);
  std::fflush(stdout);
}

}  // namespace bench
