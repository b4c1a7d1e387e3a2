#include "host/logic/command_line.h"

#include <cmath>
#include <cstddef>

#include "runtime/portable/lenient_number.h"
#include "runtime/portable/rounding.h"

namespace tilvera {
namespace {

constexpr std::size_t kSwitchLength = 2;

bool IsSeparator(char c) { return c == ' ' || c == '\t'; }

char AsciiUpper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::string_view ArgumentText(std::string_view commandLine) {
  std::size_t pos = 0;
  while (pos < commandLine.size() && IsSeparator(commandLine[pos])) ++pos;
  bool quoted = false;
  for (; pos < commandLine.size(); ++pos) {
    const char c = commandLine[pos];
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && IsSeparator(c)) {
      break;
    }
  }
  while (pos < commandLine.size() && IsSeparator(commandLine[pos])) ++pos;
  return commandLine.substr(pos);
}

std::string ArgumentSwitch(std::string_view argumentText) {
  if (argumentText.empty()) return "/S";
  std::string result(argumentText.substr(0, kSwitchLength));
  for (char& c : result) c = AsciiUpper(c);
  return result;
}

StartMode ModeOfSwitch(std::string_view argumentSwitch) {
  if (argumentSwitch == "/C") return StartMode::Settings;
  if (argumentSwitch == "/S") return StartMode::Viewer;
  if (argumentSwitch == "/P") return StartMode::Preview;
  if (argumentSwitch == "/A") return StartMode::ChangePassword;
  return StartMode::None;
}

StartMode ModeOfArgumentText(std::string_view argumentText) {
  return ModeOfSwitch(ArgumentSwitch(argumentText));
}

std::int32_t HandleFromArgumentText(std::string_view argumentText) {
  if (argumentText.size() <= kSwitchLength) return 0;
  const double handle = RoundHalfEven(ReadNumberLeniently(argumentText.substr(kSwitchLength)));
  if (!std::isfinite(handle) || handle < -2147483648.0 || handle > 2147483647.0) return 0;
  return static_cast<std::int32_t>(handle);
}

}  // namespace tilvera
