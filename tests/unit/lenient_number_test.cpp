#include "runtime/portable/lenient_number.h"

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct Case {
  std::string text;
  double expected;
};

void ExpectReadings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    const double value = ReadNumberLeniently(c.text);
    EXPECT_EQ(value, c.expected) << "text: \"" << c.text.substr(0, 60) << "\"";
    EXPECT_FALSE(std::signbit(value) && value == 0.0) << "negative zero for \"" << c.text << "\"";
  }
}

TEST(ReadNumberLeniently, ReadsDecimalNumbersAndStopsAtTheFirstForeignCharacter) {
  ExpectReadings({
      {"1234", 1234}, {"1234xyz", 1234}, {"12:34", 12}, {":1234", 0},   {"12.5", 12.5}, {".5", 0.5},
      {"5.", 5},      {"1.2.3", 1.2},    {"0012", 12},  {"0.05", 0.05}, {"0.1", 0.1},   {"1,5", 1},
      {"-12", -12},   {"+7", 7},         {"-0", 0},     {"-0.0", 0},    {"--5", 0},     {"+-5", 0},
      {"1-2", 1},     {"0x1F", 0},       {"1D2", 1},  // D is no exponent letter
  });
}

TEST(ReadNumberLeniently, SkipsBlanksTabsAndLineBreaksWhereverTheyStand) {
  ExpectReadings({
      {"  1234", 1234},
      {"12 34", 1234},
      {"1\t2\n3\r4", 1234},
      {"- 12", -12},
      {"1 . 5", 1.5},
      {"1 E 2", 100},
      {"1e - 2", 0.01},
      {"& H 1F", 31},
      {"12 34 x 5", 1234},
      {"1\xA0"
       "2",
       1},  // a non-breaking space is not a blank
      {std::string("12\0 34", 6), 12},
  });
}

TEST(ReadNumberLeniently, ReadsExponents) {
  ExpectReadings({
      {"1.5E3", 1500},
      {"1.5e3", 1500},
      {"2E-2", 0.02},
      {"2e+2", 200},
      {"7e", 7},
      {"7e+", 7},
      {"7ex", 7},
      {"1e2e3", 100},
      {"1e2.5", 100},
      {".5e1", 5},
      {"1e300", 1e300},
  });
}

TEST(ReadNumberLeniently, ReadsHexadecimalAndOctalWholeNumbers) {
  ExpectReadings({
      {"&H1F", 31},
      {"&hff", 255},
      {"&HfF", 255},
      {"&H1E", 30},  // E is a digit here, not an exponent
      {"&H1.5", 1},
      {"&H1G", 1},
      {"&HFFFFFFFF", 4294967295.0},  // a magnitude, not a 32-bit pattern
      {"&H100000000000000000000", std::ldexp(1.0, 80)},
      {"&O17", 15},
      {"&o17", 15},
      {"&O18", 1},
      {"&H", 0},
      {"&HG", 0},
      {"&O8", 0},
      {"&", 0},
      {"&X1", 0},
      {"&17", 0},
      {"-&H10", 0},
      {"&H-1", 0},
  });
}

TEST(ReadNumberLeniently, TextWithoutANumberReadsZero) {
  ExpectReadings({
      {"", 0},
      {"   ", 0},
      {"\t\n", 0},
      {"xyz", 0},
      {"-", 0},
      {"+", 0},
      {".", 0},
      {"-.", 0},
      {"e5", 0},
      {"E", 0},
      {"/p", 0},
      {"\xB2", 0},
  });
}

TEST(ReadNumberLeniently, HugeAndTinyNumbersNeitherOverflowNorCrash) {
  const std::string digits400 = "1" + std::string(399, '0');
  const std::string zeros500 = std::string(500, '0');
  ExpectReadings({
      {digits400, kInf},
      {"-" + digits400, -kInf},
      {"1e400", kInf},
      {"-1e400", -kInf},
      {"1e-400", 0},
      {"-1e-400", 0},
      {"1e99999999999999999999999", kInf},
      {"1e-99999999999999999999999", 0},
      {"0." + zeros500 + "1e501", 1},
      {"1" + zeros500 + "e-500", 1},
      {zeros500 + "7", 7},
      {digits400 + "e-399", 1},
      {"123456789012345678901234567890", 123456789012345678901234567890.0},
      {"&H" + std::string(300, 'F'), kInf},
      {"&O" + std::string(400, '7'), kInf},
  });
}

}  // namespace
}  // namespace tilvera
