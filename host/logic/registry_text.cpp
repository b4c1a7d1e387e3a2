#include "host/logic/registry_text.h"

#include <algorithm>

#include "runtime/portable/lenient_number.h"

namespace tilvera {
namespace {

constexpr std::size_t kMinDwordDigits = 3;
constexpr std::uint32_t kDwordBytes = 4;

}  // namespace

bool IsPredefinedRootKey(std::int32_t rootKey) {
  return rootKey >= kFirstPredefinedRootKey && rootKey <= kLastPredefinedRootKey;
}

std::string RegistryDwordText(std::uint32_t value) {
  std::string digits = std::to_string(value);
  if (digits.size() < kMinDwordDigits) digits.insert(0, kMinDwordDigits - digits.size(), '0');
  return digits;
}

std::string RegistryValueText(std::uint32_t type, const unsigned char* data,
                              std::uint32_t byteCount) {
  const std::size_t count = std::min<std::size_t>(byteCount, kRegistryBufferSize);
  if (data == nullptr || count == 0) return std::string();
  if (type == kRegistryDwordType) {
    std::uint32_t value = 0;
    const std::size_t used = std::min<std::size_t>(count, kDwordBytes);
    for (std::size_t i = 0; i < used; ++i) value |= static_cast<std::uint32_t>(data[i]) << (8 * i);
    return RegistryDwordText(value);
  }
  return std::string(reinterpret_cast<const char*>(data), count - 1);
}

bool UsesPasswordFromText(std::string_view text) { return ReadNumberLeniently(text) != 0.0; }

}  // namespace tilvera
