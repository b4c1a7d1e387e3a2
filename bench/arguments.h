// The benchmark programs' command-line numbers.
#pragma once

namespace bench {

// The whole number in argv[index], kept within [low, high]; `fallback` when
// it is missing or no number.
int ArgumentOr(int argc, char** argv, int index, int fallback, int low, int high);

}  // namespace bench
