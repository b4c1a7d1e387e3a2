#include "tests/unit/fuzz/command_line_properties.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "host/logic/command_line.h"
#include "runtime/portable/lenient_number.h"
#include "runtime/portable/rounding.h"

namespace tilvera::fuzz {
namespace {

constexpr char kBlanks[] = {' ', '\t', '\n', '\r'};

std::size_t Below(std::mt19937_64& rng, std::size_t n) { return n == 0 ? 0 : rng() % n; }
bool OneIn(std::mt19937_64& rng, std::size_t n) { return Below(rng, n) == 0; }

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

std::string WithoutBlanks(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (!IsBlank(c)) out += c;
  }
  return out;
}

// Scatters blanks, tabs and line breaks through the text, one gap in `oneIn`.
std::string WithBlanks(std::string_view text, std::mt19937_64& rng, std::size_t oneIn) {
  std::string out;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    while (OneIn(rng, oneIn)) out += kBlanks[Below(rng, 4)];
    if (i < text.size()) out += text[i];
  }
  return out;
}

std::string DigitsOf(std::mt19937_64& rng, std::size_t count, const char* alphabet,
                     std::size_t alphabetSize) {
  std::string digits;
  for (std::size_t i = 0; i < count; ++i) digits += alphabet[Below(rng, alphabetSize)];
  return digits;
}

bool SameReading(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

std::string Fail(const std::string& what, std::string_view input) {
  return what + " for \"" + Escaped(input) + "\"";
}

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

std::string CheckSwitch(std::string_view input) {
  const std::string sw = ArgumentSwitch(input);
  if (input.empty()) return sw == "/S" ? "" : Fail("empty text does not give /S", input);
  if (sw.size() != std::min<std::size_t>(2, input.size())) return Fail("switch length", input);
  for (std::size_t i = 0; i < sw.size(); ++i) {
    if (sw[i] != AsciiUpper(input[i])) return Fail("switch is not the upper-cased start", input);
  }
  const bool viewer = sw == "/S";
  if ((ModeOfArgumentText(input) == StartMode::Viewer) != viewer) return Fail("viewer mode", input);
  return "";
}

std::string CheckArgumentText(std::string_view input) {
  const std::string_view args = ArgumentText(input);
  const char* end = input.data() + input.size();
  if (args.size() > input.size() || args.data() + args.size() != end) {
    return Fail("argument text is not a suffix", input);
  }
  if (!args.empty() && (args[0] == ' ' || args[0] == '\t')) {
    return Fail("argument text starts with a blank", input);
  }
  return "";
}

std::string CheckReading(std::string_view input, std::mt19937_64& rng) {
  const double value = ReadNumberLeniently(input);
  if (std::isnan(value)) return Fail("NaN", input);
  if (value == 0.0 && std::signbit(value)) return Fail("negative zero", input);
  if (!SameReading(ReadNumberLeniently(WithBlanks(input, rng, 3)), value)) {
    return Fail("inserted blanks change the reading", input);
  }
  if (!SameReading(ReadNumberLeniently(WithoutBlanks(input)), value)) {
    return Fail("removed blanks change the reading", input);
  }
  std::string longer(input);
  longer += ':';
  longer += input;
  if (!SameReading(ReadNumberLeniently(longer), value)) {
    return Fail("text behind a stop changes the reading", input);
  }
  return "";
}

std::string CheckHandle(std::string_view input) {
  const std::int32_t handle = HandleFromArgumentText(input);
  if (input.size() <= 2) return handle == 0 ? "" : Fail("handle without text", input);
  const double reading = ReadNumberLeniently(input.substr(2));
  if (handle != 0 && !(std::fabs(reading - handle) <= 0.5 && RoundHalfEven(reading) == handle)) {
    return Fail("handle " + std::to_string(handle) + " is not the rounded reading", input);
  }
  const double rounded = RoundHalfEven(reading);
  const bool inRange =
      std::isfinite(rounded) && rounded >= -2147483648.0 && rounded <= 2147483647.0;
  if (handle == 0 && inRange && rounded != 0.0) return Fail("in-range handle lost", input);
  return "";
}

// The handle of a sign and decimal digits, by comparing digit strings: no
// floating point at all.
std::int32_t ReferenceHandle(bool negative, const std::string& digits) {
  std::size_t first = digits.find_first_not_of('0');
  if (first == std::string::npos) return 0;
  const std::string significant = digits.substr(first);
  const std::string limit = negative ? "2147483648" : "2147483647";
  if (significant.size() > limit.size() ||
      (significant.size() == limit.size() && significant > limit)) {
    return 0;
  }
  const long long value = std::stoll(significant);
  return static_cast<std::int32_t>(negative ? -value : value);
}

std::string CheckIntegerHandle(std::mt19937_64& rng) {
  const bool negative = OneIn(rng, 3);
  const std::size_t length = 1 + Below(rng, OneIn(rng, 8) ? 40 : 11);
  std::string digits = DigitsOf(rng, length, "0123456789", 10);
  if (OneIn(rng, 4)) digits.insert(0, Below(rng, 6), '0');
  const std::string number = (negative ? "-" : (OneIn(rng, 4) ? "+" : "")) + digits;
  const std::string text = "/p" + WithBlanks(number, rng, 4) + (OneIn(rng, 2) ? "xyz" : "");
  const std::int32_t expected = ReferenceHandle(negative, digits);
  const std::int32_t handle = HandleFromArgumentText(text);
  if (handle != expected) {
    return Fail("handle " + std::to_string(handle) + ", expected " + std::to_string(expected),
                text);
  }
  return "";
}

std::string CheckDecimal(std::mt19937_64& rng) {
  std::string clean;
  if (OneIn(rng, 3)) clean += OneIn(rng, 2) ? '-' : '+';
  const std::size_t longDigits = OneIn(rng, 20) ? 400 : 25;
  const std::size_t intDigits = Below(rng, longDigits);
  std::size_t fracDigits = Below(rng, longDigits);
  const bool point = intDigits == 0 || OneIn(rng, 2);
  if (intDigits == 0 && fracDigits == 0) fracDigits = 1;
  clean += DigitsOf(rng, intDigits, "0123456789", 10);
  if (point) clean += '.' + DigitsOf(rng, fracDigits, "0123456789", 10);
  if (OneIn(rng, 2)) {
    clean += OneIn(rng, 2) ? 'e' : 'E';
    if (OneIn(rng, 2)) clean += OneIn(rng, 2) ? '-' : '+';
    clean += DigitsOf(rng, 1 + Below(rng, OneIn(rng, 20) ? 30 : 4), "0123456789", 10);
  }
  const double expected = std::strtod(clean.c_str(), nullptr);
  const std::string text = WithBlanks(clean, rng, 5) + (OneIn(rng, 2) ? ":9" : "");
  const double value = ReadNumberLeniently(text);
  if (!(value == expected || (value == 0.0 && expected == 0.0))) {
    char buffer[80];
    std::snprintf(buffer, sizeof buffer, "read %.17g, expected %.17g", value, expected);
    return Fail(buffer, text);
  }
  return "";
}

std::string CheckWholeNumber(std::mt19937_64& rng) {
  const bool hex = OneIn(rng, 2);
  const std::string digits = hex ? DigitsOf(rng, Below(rng, 14), "0123456789abcdefABCDEF", 22)
                                 : DigitsOf(rng, Below(rng, 18), "01234567", 8);
  const double expected =
      digits.empty() ? 0.0
                     : static_cast<double>(std::strtoull(digits.c_str(), nullptr, hex ? 16 : 8));
  std::string text = "&";
  text += hex ? (OneIn(rng, 2) ? 'H' : 'h') : (OneIn(rng, 2) ? 'O' : 'o');
  text = WithBlanks(text + digits, rng, 5) + (hex ? "g" : "8");
  const double value = ReadNumberLeniently(text);
  if (value != expected) return Fail("whole number " + std::to_string(value), text);
  return "";
}

}  // namespace

std::string Escaped(std::string_view bytes) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (char c : bytes.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 0x20 && u < 0x7F && c != '\\' && c != '"') {
      out += c;
    } else {
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    }
  }
  if (bytes.size() > 200) out += "... (" + std::to_string(bytes.size()) + " bytes)";
  return out;
}

std::string CheckAnyInput(std::string_view input, std::mt19937_64& rng) {
  std::string failure = CheckSwitch(input);
  if (failure.empty()) failure = CheckArgumentText(input);
  if (failure.empty()) failure = CheckReading(input, rng);
  if (failure.empty()) failure = CheckHandle(input);
  return failure;
}

std::string CheckGeneratedNumber(std::mt19937_64& rng) {
  switch (Below(rng, 3)) {
    case 0:
      return CheckIntegerHandle(rng);
    case 1:
      return CheckDecimal(rng);
    default:
      return CheckWholeNumber(rng);
  }
}

std::string CheckGeneratedCommandLine(std::mt19937_64& rng) {
  static const char kNameChars[] = "C:\\abcXYZ.scr_-~0123\xC7\xFD";
  static const char kQuotedChars[] = "C:\\ Program Files\t.scr\xDD";
  static const char kArgChars[] = "/pPsScC:0123456789 \t\"-&Hx\xFF";
  std::string commandLine(Below(rng, 3), ' ');
  switch (Below(rng, 3)) {
    case 0:
      commandLine += DigitsOf(rng, 1 + Below(rng, 20), kNameChars, sizeof kNameChars - 1);
      break;
    case 1:
      commandLine +=
          '"' + DigitsOf(rng, Below(rng, 20), kQuotedChars, sizeof kQuotedChars - 1) + '"';
      break;
    default:
      commandLine += DigitsOf(rng, Below(rng, 6), kNameChars, sizeof kNameChars - 1) + '"' +
                     DigitsOf(rng, Below(rng, 12), kQuotedChars, sizeof kQuotedChars - 1) + '"' +
                     DigitsOf(rng, Below(rng, 6), kNameChars, sizeof kNameChars - 1);
      break;
  }
  std::string args = DigitsOf(rng, Below(rng, 16), kArgChars, sizeof kArgChars - 1);
  while (!args.empty() && (args[0] == ' ' || args[0] == '\t')) args.erase(0, 1);
  const std::size_t separators = args.empty() ? Below(rng, 3) : 1 + Below(rng, 4);
  for (std::size_t i = 0; i < separators; ++i) commandLine += OneIn(rng, 3) ? '\t' : ' ';
  commandLine += args;
  const std::string_view got = ArgumentText(commandLine);
  if (got != args) return Fail("argument text \"" + Escaped(got) + "\"", commandLine);
  return "";
}

}  // namespace tilvera::fuzz
