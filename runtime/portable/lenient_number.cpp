#include "runtime/portable/lenient_number.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

namespace tilvera {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Exponent digits beyond this add nothing: any value is already out of the
// double range. Keeps the exponent's arithmetic free of overflow.
constexpr std::int64_t kExponentCap = 1'000'000'000'000;

// Decimal orders of magnitude beyond these are certainly outside the double
// range (about 1.8e308 down to 4.9e-324), so no conversion is needed.
constexpr std::int64_t kOverflowOrder = 400;
constexpr std::int64_t kUnderflowOrder = -400;

bool IsSkipped(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The digit's value in `base` (8, 10 or 16), or -1 when it is none.
int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') {
    value = c - '0';
  } else if (c >= 'a' && c <= 'f') {
    value = c - 'a' + 10;
  } else if (c >= 'A' && c <= 'F') {
    value = c - 'A' + 10;
  }
  return value < base ? value : -1;
}

// Walks the text and steps over the skipped characters before each look.
class Reader {
 public:
  explicit Reader(std::string_view text) : text_(text) {}

  // The next character that counts, or '\0' at the end (a NUL in the text
  // stops the number just as the end does).
  char Peek() {
    while (pos_ < text_.size() && IsSkipped(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }

  void Advance() { ++pos_; }

  bool Take(char lower) {
    const char c = Peek();
    if (c != lower && c != lower - ('a' - 'A')) return false;
    Advance();
    return true;
  }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

double ReadWholeNumber(Reader& reader, int base) {
  double value = 0.0;
  for (int digit = DigitValue(reader.Peek(), base); digit >= 0;
       digit = DigitValue(reader.Peek(), base)) {
    value = value * base + digit;  // grows to infinity at worst, never NaN
    reader.Advance();
  }
  return value;
}

bool IsDecimalDigit(char c) { return c >= '0' && c <= '9'; }

// The significant digits without leading or trailing zeros; the value is
// digits x 10^exponent10.
struct DecimalDigits {
  std::string digits;
  std::int64_t exponent10 = 0;
  bool any = false;  // whether a digit stood in the text at all
};

void ReadMantissa(Reader& reader, DecimalDigits& number) {
  for (char c = reader.Peek(); IsDecimalDigit(c); c = reader.Peek()) {
    number.any = true;
    if (c != '0' || !number.digits.empty()) number.digits.push_back(c);
    reader.Advance();
  }
  if (reader.Peek() != '.') return;
  reader.Advance();
  for (char c = reader.Peek(); IsDecimalDigit(c); c = reader.Peek()) {
    number.any = true;
    if (c != '0' || !number.digits.empty()) number.digits.push_back(c);
    --number.exponent10;
    reader.Advance();
  }
}

std::int64_t ReadExponent(Reader& reader) {
  if (!reader.Take('e')) return 0;
  bool negative = false;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    negative = reader.Peek() == '-';
    reader.Advance();
  }
  std::int64_t exponent = 0;
  for (char c = reader.Peek(); IsDecimalDigit(c); c = reader.Peek()) {
    if (exponent < kExponentCap) exponent = exponent * 10 + (c - '0');
    reader.Advance();
  }
  return negative ? -exponent : exponent;
}

// Converts digits x 10^exponent10 with correct rounding, without any
// dependence on the C locale's decimal point.
double ConvertDecimal(DecimalDigits& number) {
  while (!number.digits.empty() && number.digits.back() == '0') {
    number.digits.pop_back();
    ++number.exponent10;
  }
  if (number.digits.empty()) return 0.0;
  const std::int64_t order =
      static_cast<std::int64_t>(number.digits.size()) - 1 + number.exponent10;
  if (order > kOverflowOrder) return kInfinity;
  if (order < kUnderflowOrder) return 0.0;

  std::string text = number.digits;
  text += 'e';
  text += std::to_string(number.exponent10);
  double value = 0.0;
  const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
  if (result.ec == std::errc()) return value;
  return order > 0 ? kInfinity : 0.0;
}

double ReadDecimalNumber(Reader& reader) {
  bool negative = false;
  if (reader.Peek() == '+' || reader.Peek() == '-') {
    negative = reader.Peek() == '-';
    reader.Advance();
  }
  DecimalDigits number;
  ReadMantissa(reader, number);
  if (!number.any) return 0.0;  // a lone sign or a lone point
  number.exponent10 += ReadExponent(reader);
  const double magnitude = ConvertDecimal(number);
  return negative ? -magnitude : magnitude;
}

}  // namespace

double ReadNumberLeniently(std::string_view text) {
  Reader reader(text);
  double value = 0.0;
  if (reader.Peek() == '&') {
    reader.Advance();
    if (reader.Take('h')) {
      value = ReadWholeNumber(reader, 16);
    } else if (reader.Take('o')) {
      value = ReadWholeNumber(reader, 8);
    }
  } else {
    value = ReadDecimalNumber(reader);
  }
  return value == 0.0 ? 0.0 : value;  // no negative zero
}

}  // namespace tilvera
