// A bounded random and mutation run over the command-line reader:
//   command_line_fuzz [--seconds S] [--iterations N] [--seed X]
// stops after S seconds (default 3) or N rounds (default: no limit), whichever
// comes first. Every round checks a mutated text, a generated number and a
// generated command line. Prints what it ran; exits 1 on the first failure.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/unit/fuzz/command_line_properties.h"

namespace {

using tilvera::fuzz::CheckAnyInput;
using tilvera::fuzz::CheckGeneratedCommandLine;
using tilvera::fuzz::CheckGeneratedNumber;

// Characters that matter to the reader, with a few that do not.
constexpr char kAlphabet[] = "0123456789 \t\n\r.+-eEdD&hHoOfF/pPsScCaA:\"xyz\xFF\xA0";

const std::vector<std::string>& Seeds() {
  static const std::vector<std::string> seeds = {
      "/p 1234",
      "/p1234",
      "/p:1234",
      "/p 12 34",
      "/p 1234xyz",
      "/p",
      "/p 12.5",
      "/p 13.5",
      "/a 5678",
      "/s",
      "/c:1234",
      "",
      "&H1F",
      "&hff",
      "&O17",
      "1.5E3",
      "-12",
      "+7",
      "2147483648",
      "-2147483649",
      "1e300",
      ".",
      "-",
      "&H",
      "\"C:\\Program Files\\tilvera.scr\" /p 1234",
      "tilvera.scr /s ",
  };
  return seeds;
}

std::string Mutate(std::string text, std::mt19937_64& rng) {
  const std::size_t steps = 1 + rng() % 4;
  for (std::size_t s = 0; s < steps; ++s) {
    const std::size_t at = text.empty() ? 0 : rng() % (text.size() + 1);
    const char c = kAlphabet[rng() % (sizeof kAlphabet - 1)];
    switch (rng() % 7) {
      case 0:
        text.insert(at, 1, c);
        break;
      case 1:
        if (at < text.size()) text.erase(at, 1);
        break;
      case 2:
        if (at < text.size()) text[at] = c;
        break;
      case 3:
        if (at < text.size()) text.insert(at, text.substr(at, rng() % 8));
        break;
      case 4:
        text.insert(at, std::string(rng() % 400, "09F7"[rng() % 4]));
        break;
      case 5:
        text += Seeds()[rng() % Seeds().size()];
        break;
      default:  // any byte at all
        if (at < text.size()) text[at] = static_cast<char>(rng());
        break;
    }
  }
  return text;
}

struct Options {
  double seconds = 3.0;
  std::uint64_t iterations = 0;  // 0: no limit
  std::uint64_t seed = 1;
};

bool ParseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const char* value = argv[i + 1];
    if (std::strcmp(argv[i], "--seconds") == 0) {
      options.seconds = std::strtod(value, nullptr);
    } else if (std::strcmp(argv[i], "--iterations") == 0) {
      options.iterations = std::strtoull(value, nullptr, 10);
    } else if (std::strcmp(argv[i], "--seed") == 0) {
      options.seed = std::strtoull(value, nullptr, 10);
    } else {
      return false;
    }
  }
  return argc % 2 == 1;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) {
    std::fprintf(stderr, "usage: %s [--seconds S] [--iterations N] [--seed X]\n", argv[0]);
    return 2;
  }
  std::mt19937_64 rng(options.seed);
  const auto start = std::chrono::steady_clock::now();
  const auto elapsed = [&] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };

  std::uint64_t rounds = 0;
  while ((options.iterations == 0 || rounds < options.iterations) &&
         (rounds % 256 != 0 || elapsed() < options.seconds)) {
    std::string input = Seeds()[rng() % Seeds().size()];
    if (rng() % 8 != 0) input = Mutate(input, rng);
    std::string failure = CheckAnyInput(input, rng);
    if (failure.empty()) failure = CheckGeneratedNumber(rng);
    if (failure.empty()) failure = CheckGeneratedCommandLine(rng);
    ++rounds;
    if (!failure.empty()) {
      std::printf("FAILED after %llu rounds (seed %llu): %s\n",
                  static_cast<unsigned long long>(rounds),
                  static_cast<unsigned long long>(options.seed), failure.c_str());
      return 1;
    }
  }
  std::printf("command_line_fuzz: %llu rounds (%llu inputs) in %.1f s, seed %llu, no failure\n",
              static_cast<unsigned long long>(rounds), static_cast<unsigned long long>(rounds * 3),
              elapsed(), static_cast<unsigned long long>(options.seed));
  return 0;
}
