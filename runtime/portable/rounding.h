// Rounding of a fraction to a whole number, a half going to the even
// neighbour (0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0, -1.5 -> -2). This is the
// rule wherever a fraction is stored into a whole-number variable.
#pragma once

#include <cmath>

namespace tilvera {

// Returns the nearest whole number as a double; halves go to the even
// neighbour whatever the floating-point environment's rounding mode is.
inline double RoundHalfEven(double value) {
  if (!std::isfinite(value)) return value;
  const double floor_value = std::floor(value);
  const double fraction = value - floor_value;
  if (fraction < 0.5) return floor_value;
  if (fraction > 0.5) return floor_value + 1.0;
  return std::fmod(floor_value, 2.0) == 0.0 ? floor_value : floor_value + 1.0;
}

}  // namespace tilvera
