// The registry reader and the desktop's password setting.
#include <cstring>

#include "host/logic/registry_text.h"
#include "host/win/ekran_koru_yordam.h"

namespace EkranKoruYordam {
namespace {

// A predefined key as a handle: the 32-bit value sign-extended, as the
// system's headers define HKEY_CURRENT_USER and its siblings on 64-bit builds.
HKEY RootKeyHandle(std::int32_t rootKey) {
  return reinterpret_cast<HKEY>(static_cast<LONG_PTR>(rootKey));
}

}  // namespace

std::string ReadRegistryValue(const std::int32_t& rootKey, const std::string& subKey,
                              const std::string& valueName) {
  if (!tilvera::IsPredefinedRootKey(rootKey)) return std::string();
  HKEY key = nullptr;
  if (::RegOpenKeyExA(RootKeyHandle(rootKey), subKey.c_str(), 0, tilvera::kRegistryKeyRead, &key) !=
      ERROR_SUCCESS) {
    return std::string();
  }
  unsigned char data[tilvera::kRegistryBufferSize];
  std::memset(data, ' ', sizeof data);
  DWORD type = 0;
  DWORD byte_count = tilvera::kRegistryBufferSize;
  std::string text;
  // A value that does not fit the 255 bytes answers ERROR_MORE_DATA and
  // reads as the empty text, like every other failure.
  if (::RegQueryValueExA(key, valueName.c_str(), nullptr, &type, data, &byte_count) ==
      ERROR_SUCCESS) {
    text = tilvera::RegistryValueText(type, data, byte_count);
  }
  ::RegCloseKey(key);
  return text;
}

bool UsesPassword() {
  return tilvera::UsesPasswordFromText(
      ReadRegistryValue(tilvera::kCurrentUserRootKey, std::string(tilvera::kDesktopSubkey),
                        std::string(tilvera::kUsePasswordValueName)));
}

}  // namespace EkranKoruYordam
