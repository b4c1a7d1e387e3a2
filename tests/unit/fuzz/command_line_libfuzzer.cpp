// libFuzzer entry for the command-line reader: every input must keep the
// properties that the bounded run checks. Built only with a compiler that
// offers -fsanitize=fuzzer.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string_view>

#include "tests/unit/fuzz/command_line_properties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::mt19937_64 rng(size);  // the blanks inserted depend on the input only
  const std::string failure = tilvera::fuzz::CheckAnyInput(input, rng);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n", failure.c_str());
    std::abort();
  }
  return 0;
}
