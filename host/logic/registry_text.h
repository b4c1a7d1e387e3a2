// Rules of the registry reader: which root keys it touches, and the text that
// a queried value becomes. Portable: no windows.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tilvera {

// The predefined root keys as the reader takes them: signed 32-bit values,
// 0x80000000 (HKEY_CLASSES_ROOT) to 0x80000006 (HKEY_DYN_DATA), all negative.
constexpr std::int32_t kFirstPredefinedRootKey = -2147483647 - 1;  // 0x80000000
constexpr std::int32_t kLastPredefinedRootKey = -2147483642;       // 0x80000006
constexpr std::int32_t kCurrentUserRootKey = -2147483647;          // 0x80000001

// Where the desktop keeps its screen-saver password setting.
constexpr std::string_view kDesktopSubkey = "Control Panel\\Desktop";
constexpr std::string_view kUsePasswordValueName = "ScreenSaveUsePassword";

constexpr std::uint32_t kRegistryKeyRead = 0x20019;  // KEY_READ
constexpr std::uint32_t kRegistryDwordType = 4;      // REG_DWORD

// The data buffer handed to the query, and its byte count (255, not 256).
constexpr std::size_t kRegistryBufferSize = 255;

bool IsPredefinedRootKey(std::int32_t rootKey);

// A 32-bit number in decimal, whole and exact, padded with leading zeros to
// at least three digits: 0 -> "000", 1 -> "001", 1234 -> "1234".
std::string RegistryDwordText(std::uint32_t value);

// The text of a value that the query answered with `type` and `byteCount`
// bytes in `data` (at most the buffer's 255 are looked at):
// - REG_DWORD: RegistryDwordText of its bytes, least significant first. A
//   value of fewer than four bytes counts its missing high bytes as 0.
// - any other type: the first byteCount - 1 bytes as characters, which for a
//   text is the text without its terminating zero byte.
// No data (byteCount 0, or null data) gives the empty text.
std::string RegistryValueText(std::uint32_t type, const unsigned char* data,
                              std::uint32_t byteCount);

// Whether the password setting's text reads as a number other than 0, read
// leniently and not rounded: "1" and "001" do, "000", "0" and "" do not.
bool UsesPasswordFromText(std::string_view text);

}  // namespace tilvera
