// The frame loop that both sides of the redraw benchmark share, and the line
// of figures that they print.
#pragma once

#include <functional>

#include "bench/bench_clock.h"

namespace bench {

// Runs `frame` `warmup` times unmeasured, then `count` times measured, with
// the queued messages dispatched before every frame, and returns the time per
// measured frame. GL is finished before each reading, so the rendering of the
// last frames counts too.
Sample TimePerFrame(int warmup, int count, const std::function<void()>& frame);

// "cpu_ms_per_frame=... wall_ms_per_frame=... frames=..." on stdout.
void PrintFrameFigures(const Sample& per_frame, int count);

}  // namespace bench
