// Clocks (SetTimer on their owner window). A clock runs from the moment its
// owner is created; its interval is a lower bound set by the platform's
// timer resolution.
#pragma once

#include <functional>

#include "runtime/win/window.h"

namespace rt {

class Timer {
 public:
  Timer(Window& owner, unsigned interval_ms, bool enabled = true);

  std::function<void()> OnTimer;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  unsigned Interval() const { return interval_ms_; }
  UINT_PTR Id() const { return id_; }

  // Called by the owner window.
  void Start();
  void Stop();
  void Fire();

 private:
  Window& owner_;
  unsigned interval_ms_;
  bool enabled_;
  bool running_ = false;
  UINT_PTR id_;
};

}  // namespace rt
