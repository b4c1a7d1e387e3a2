// The tour left running for tens of thousands of ticks, with a storm of keys
// and mouse moves in the middle: the view follows the schedule tick for tick
// and the process's memory stays flat.
#include <windows.h>
#include <psapi.h>

#include <cmath>
#include <cstdint>
#include <cstdio>

#include <gtest/gtest.h>

#include "tests/windows/viewer/viewer_fixture.h"
#include "viewer/logic/tour.h"

namespace {

using viewer_test::g_ends;

// The tour as the window runs it, on a copy of the view state.
class CountingRedraws final : public tilvera::RedrawSink {
 public:
  void PlainRedraw() override { ++plain; }
  void FullRedraw() override { ++full; }
  long plain = 0;
  long full = 0;
};

void ModelTicks(tilvera::ViewState& view, CountingRedraws& redraws, int ticks) {
  for (int i = 0; i < ticks; ++i) {
    tilvera::CountTourTick(view);
    tilvera::RunTourSchedule(view, redraws);
    tilvera::WrapTourCounter(view);
  }
}

struct Memory {
  std::size_t private_bytes = 0;
  std::size_t working_set = 0;
};

Memory MemoryNow() {
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  ::GetProcessMemoryInfo(::GetCurrentProcess(),
                         reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return Memory{counters.PrivateUsage, counters.WorkingSetSize};
}

double MiB(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

// Dispatches what is queued except the clocks' ticks: the test runs the tour
// itself. While the tour is left alone, input is dropped too (the recentring
// of the storm's mouse moves can leave pointer messages behind).
void PumpWithoutTicks(bool dispatch_input) {
  MSG msg;
  const auto pump_range = [&](UINT first, UINT last) {
    while (::PeekMessageA(&msg, nullptr, first, last, PM_REMOVE)) {
      const bool input = (msg.message >= WM_KEYFIRST && msg.message <= WM_KEYLAST) ||
                         (msg.message >= WM_MOUSEFIRST && msg.message <= WM_MOUSELAST);
      if (input && !dispatch_input) continue;
      ::TranslateMessage(&msg);
      ::DispatchMessageA(&msg);
    }
  };
  pump_range(0, WM_TIMER - 1);
  pump_range(WM_TIMER + 1, 0xFFFFFFFF);
}

// Runs `ticks` ticks of the window's tour, left alone, and the same on a copy
// of its view state; both must agree exactly.
void ExpectTicksFollowTheSchedule(Form1& form, int ticks, CountingRedraws& redraws) {
  tilvera::ViewState model = form.View;
  ModelTicks(model, redraws, ticks);
  for (int i = 0; i < ticks; ++i) {
    form.TourTick();
    if (i % 100 == 0) PumpWithoutTicks(false);
  }
  EXPECT_EQ(form.View.TourCounter, model.TourCounter);
  EXPECT_EQ(form.View.FieldOfView, model.FieldOfView);
  EXPECT_EQ(form.View.Yaw, model.Yaw);
  EXPECT_EQ(form.View.Pitch, model.Pitch);
}

class SoakTest : public viewer_test::ViewerTest {};

TEST_F(SoakTest, TheTourRunsTwentyThousandTicksOnScheduleWithFlatMemory) {
  Form1& form = ShowViewer();
  ASSERT_EQ(::GetActiveWindow(), form.hWnd());
  // A small window keeps each frame cheap for the software renderer; the
  // schedule and the memory a frame takes do not hang on the size.
  form.Move(0, 0, 320, 240);
  const Memory at_start = MemoryNow();
  const DWORD started = ::GetTickCount();
  CountingRedraws redraws;

  // The first run from the start values: the zoom swing, then the turns and
  // tilts up to the counter's 3500, which end at the sums of their steps.
  ExpectTicksFollowTheSchedule(form, 3500, redraws);
  EXPECT_EQ(form.View.FieldOfView, 94);
  EXPECT_NEAR(form.View.Yaw, 300.5973, 5e-4);
  EXPECT_NEAR(form.View.Pitch, 49.8995, 5e-4);
  EXPECT_EQ(form.View.TourCounter, 300);
  const Memory before = MemoryNow();

  ExpectTicksFollowTheSchedule(form, 6500, redraws);

  // The storm: key-downs that are no command, arrows and mouse moves, posted
  // to the drawing surface between ticks.
  const WPARAM keys[] = {'A',     VK_SPACE, VK_RETURN, '7',    VK_SHIFT,
                         VK_LEFT, VK_RIGHT, VK_UP,     VK_DOWN};
  constexpr int kStorm = 6000;
  for (int i = 0; i < kStorm; ++i) {
    HWND surface = form.Picture1.hWnd();
    ::PostMessageA(surface, WM_KEYDOWN, keys[i % (sizeof keys / sizeof keys[0])], 1);
    ::PostMessageA(surface, WM_MOUSEMOVE, 0, MAKELPARAM(i % 1024, i % 768));
    form.TourTick();
    if (i % 50 == 49) PumpWithoutTicks(true);
  }
  PumpWithoutTicks(true);
  EXPECT_LT(form.View.TourCounter, 50) << "every key and mouse move restarts the tour";
  EXPECT_TRUE(std::isfinite(form.View.Yaw) && std::isfinite(form.View.Pitch));

  ExpectTicksFollowTheSchedule(form, 10000, redraws);
  const Memory after = MemoryNow();
  const DWORD elapsed = ::GetTickCount() - started;

  std::printf("soak: %d ticks and %d keys and mouse moves in %lu ms\n", 20000 + kStorm, 2 * kStorm,
              static_cast<unsigned long>(elapsed));
  std::printf("soak: schedule's redraws %ld plain, %ld full\n", redraws.plain, redraws.full);
  std::printf("soak: private %.1f MiB at start, %.1f before, %.1f after\n",
              MiB(at_start.private_bytes), MiB(before.private_bytes), MiB(after.private_bytes));
  std::printf("soak: working set %.1f MiB at start, %.1f before, %.1f after\n",
              MiB(at_start.working_set), MiB(before.working_set), MiB(after.working_set));

  constexpr std::size_t kFlat = 16u << 20;
  EXPECT_LE(after.private_bytes, before.private_bytes + kFlat);
  EXPECT_LE(after.working_set, before.working_set + kFlat);
  EXPECT_TRUE(g_ends.empty());
  EXPECT_EQ(viewer_test::CursorDisplayCount(), cursor_before_load_ - 1);
}

}  // namespace
