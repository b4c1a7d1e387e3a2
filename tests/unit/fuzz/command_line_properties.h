// What must hold for any command line, whatever its bytes: shared by the
// bounded random run and the libFuzzer target.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <string_view>

namespace tilvera::fuzz {

// Checks the reading of `input` as a command line, an argument text and a
// number. Returns an empty text when every property holds, otherwise what
// failed. `rng` picks where blanks are inserted for the blank-insensitivity
// check.
std::string CheckAnyInput(std::string_view input, std::mt19937_64& rng);

// Generates a number text of a known value (digits, a point, an exponent, a
// hexadecimal or octal form, blanks between), reads it and compares with a
// simple reference. Returns an empty text when the reading agrees.
std::string CheckGeneratedNumber(std::mt19937_64& rng);

// Generates a program name (quoted or not) and an argument text, and checks
// that the argument text comes back unchanged. Empty text when it does.
std::string CheckGeneratedCommandLine(std::mt19937_64& rng);

// A printable form of arbitrary bytes for failure reports.
std::string Escaped(std::string_view bytes);

}  // namespace tilvera::fuzz
