#include "bench/arguments.h"

#include <algorithm>
#include <cstdlib>

namespace bench {

int ArgumentOr(int argc, char** argv, int index, int fallback, int low, int high) {
  if (index < 0 || index >= argc || argv[index] == nullptr) return fallback;
  char* end = nullptr;
  const long value = std::strtol(argv[index], &end, 10);
  if (end == argv[index] || *end != '\0') return fallback;
  return static_cast<int>(std::clamp<long>(value, low, high));
}

}  // namespace bench
