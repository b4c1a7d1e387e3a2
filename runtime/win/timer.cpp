#include "runtime/win/timer.h"

namespace rt {
namespace {
UINT_PTR g_next_timer_id = 1;
}

Timer::Timer(Window& owner, unsigned interval_ms, bool enabled)
    : owner_(owner), interval_ms_(interval_ms), enabled_(enabled), id_(g_next_timer_id++) {
  owner_.AddTimer(this);
}

void Timer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (enabled) {
    Start();
  } else {
    Stop();
  }
}

void Timer::Start() {
  // Enabling a running clock changes nothing: it keeps its rhythm.
  if (!enabled_ || running_ || !owner_.IsCreated()) return;
  running_ = ::SetTimer(owner_.hWnd(), id_, interval_ms_, nullptr) != 0;
}

void Timer::Stop() {
  if (running_ && owner_.IsCreated()) ::KillTimer(owner_.hWnd(), id_);
  running_ = false;
}

void Timer::Fire() {
  if (enabled_ && OnTimer) OnTimer();
}

}  // namespace rt
