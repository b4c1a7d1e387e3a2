// The benchmark's clocks: the process's CPU time and the wall clock, in
// milliseconds. The CPU time is user plus kernel time of every thread of the
// process, so the render threads of a software GL driver count as well.
#pragma once

#include <vector>

namespace bench {

struct Sample {
  double cpu_ms = 0.0;
  double wall_ms = 0.0;
};

Sample Now();
Sample Elapsed(const Sample& from, const Sample& to);

// The middle value (the mean of the two middle ones for an even count); 0
// for no values.
double Median(std::vector<double> values);

}  // namespace bench
