// Plain redraws of the real viewer window.
//
//   tilvera_bench_viewer [COUNT [WARMUP]]
//
// Form1 is shown as the screen saver shows it and waited for until it is the
// active window with its texture made. The bench then drives the tour itself:
// before every tick it puts TourCounter to 400, so that the tick (which counts
// to 401) runs the first turning block only: Yaw 0.2 degrees less and exactly
// one plain redraw, with the tick's focus request and active-window test.
#include <windows.h>

#include <cstdio>

#include "bench/arguments.h"
#include "bench/bench_clock.h"
#include "bench/bench_surface.h"
#include "bench/frame_run.h"
#include "runtime/win/app.h"
#include "viewer/win/form1.h"

namespace {

constexpr std::int32_t kTurningTick = 400;  // one tick before a value in 301..599
constexpr double kStartDeadlineMs = 30000.0;

bool g_ended = false;
void NoteEnd() { g_ended = true; }

bool WaitUntilActive(Form1& viewer) {
  const double deadline = bench::Now().wall_ms + kStartDeadlineMs;
  while (bench::Now().wall_ms < deadline) {
    bench::PumpMessages();
    if (::GetActiveWindow() == viewer.hWnd() && viewer.TextureNames[0] != 0) return true;
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  const int count = bench::ArgumentOr(argc, argv, 1, 300, 1, 1000000);
  const int warmup = bench::ArgumentOr(argc, argv, 2, 30, 0, 1000000);

  // An end of the program in mid-run (another window became active, for one)
  // would spoil the figures: it is noted and reported instead.
  rt::SetEndHandlerForTests(&NoteEnd);
  Form1& viewer = Form1::Instance();
  viewer.Show();
  // The viewer's own clocks would add frames of their own. With the banner
  // clock stopped, the banner is hidden here as the clock's tick would.
  viewer.Timer1.SetEnabled(false);
  viewer.Timer2.SetEnabled(false);
  viewer.Foto_Orta_Mesaj.SetVisible(false);
  viewer.Foto_Dusuk_Mesaj.SetVisible(false);

  int result = 0;
  if (!WaitUntilActive(viewer) || g_ended) {
    std::fprintf(stderr, "viewer: the window did not become active with its texture\n");
    result = 1;
  } else {
    const bench::Sample per_frame = bench::TimePerFrame(warmup, count, [&] {
      viewer.View.TourCounter = kTurningTick;
      viewer.TourTick();
    });
    if (g_ended) {
      std::fprintf(stderr, "viewer: the program was ended during the measurement\n");
      result = 1;
    } else {
      bench::PrintFrameFigures(per_frame, count);
    }
  }
  std::fflush(stdout);
  std::fflush(stderr);
  if (result != 0) ::ExitProcess(static_cast<UINT>(result));
  // The regular way out: the hooks back, the cursor shown, the end at once.
  rt::SetEndHandlerForTests(nullptr);
  viewer.RunExitSequence();
  return 0;
}
