#include "bench/bench_clock.h"

#include <windows.h>

#include <algorithm>

namespace bench {
namespace {

// FILETIME counts 100-nanosecond steps.
double Milliseconds(const FILETIME& time) {
  ULARGE_INTEGER value;
  value.LowPart = time.dwLowDateTime;
  value.HighPart = time.dwHighDateTime;
  return static_cast<double>(value.QuadPart) / 10000.0;
}

double WallMilliseconds() {
  static const double ticks_per_ms = [] {
    LARGE_INTEGER frequency{};
    ::QueryPerformanceFrequency(&frequency);
    return static_cast<double>(frequency.QuadPart) / 1000.0;
  }();
  LARGE_INTEGER now{};
  ::QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / ticks_per_ms;
}

}  // namespace

Sample Now() {
  Sample sample;
  FILETIME created{}, exited{}, kernel{}, user{};
  if (::GetProcessTimes(::GetCurrentProcess(), &created, &exited, &kernel, &user)) {
    sample.cpu_ms = Milliseconds(kernel) + Milliseconds(user);
  }
  sample.wall_ms = WallMilliseconds();
  return sample;
}

Sample Elapsed(const Sample& from, const Sample& to) {
  return Sample{to.cpu_ms - from.cpu_ms, to.wall_ms - from.wall_ms};
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0.0;
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  if (values.size() % 2 == 1) return values[middle];
  return (values[middle - 1] + values[middle]) / 2.0;
}

}  // namespace bench
