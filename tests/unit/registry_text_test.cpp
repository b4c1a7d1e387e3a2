#include "host/logic/registry_text.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

// The signed 32-bit value of a key as Windows headers write it (0x80000001).
constexpr std::int32_t RootKey(std::uint32_t bits) {
  return bits <= 0x7FFFFFFFu ? static_cast<std::int32_t>(bits)
                             : -static_cast<std::int32_t>(~bits) - 1;
}

constexpr std::uint32_t kText = 1;        // REG_SZ
constexpr std::uint32_t kExpandText = 2;  // REG_EXPAND_SZ
constexpr std::uint32_t kBinary = 3;      // REG_BINARY
constexpr std::uint32_t kDword = 4;       // REG_DWORD
constexpr std::uint32_t kBigEndian = 5;   // REG_DWORD_BIG_ENDIAN
constexpr std::uint32_t kMultiText = 7;   // REG_MULTI_SZ

TEST(IsPredefinedRootKey, TakesTheSevenKeysFromClassesRootToDynData) {
  struct Case {
    std::uint32_t bits;
    bool predefined;
  };
  const Case cases[] = {
      {0x80000000, true},  {0x80000001, true},  {0x80000005, true}, {0x80000006, true},
      {0x80000007, false}, {0x7FFFFFFF, false}, {0, false},         {1, false},
      {0xFFFFFFFF, false}, {0x90000000, false},
  };
  EXPECT_EQ(kCurrentUserRootKey, RootKey(0x80000001));
  for (const Case& c : cases) {
    EXPECT_EQ(IsPredefinedRootKey(RootKey(c.bits)), c.predefined) << std::hex << c.bits;
  }
}

TEST(RegistryDwordText, IsTheWholeNumberWithAtLeastThreeDigits) {
  struct Case {
    std::uint32_t value;
    std::string text;
  };
  const Case cases[] = {
      {0, "000"},
      {1, "001"},
      {42, "042"},
      {999, "999"},
      {1000, "1000"},
      {1234, "1234"},
      {16777217, "16777217"},  // 2^24 + 1: single precision would lose the 1
      {4294967295, "4294967295"},
  };
  for (const Case& c : cases) EXPECT_EQ(RegistryDwordText(c.value), c.text) << c.value;
}

TEST(RegistryValueText, FollowsTheValueTypeAndTheReturnedByteCount) {
  struct Case {
    std::string what;
    std::uint32_t type;
    std::vector<unsigned char> data;
    std::uint32_t byteCount;
    std::string text;
  };
  const std::string text254(254, 'x');
  std::vector<unsigned char> full(text254.begin(), text254.end());
  full.push_back(0);
  const Case cases[] = {
      {"text \"1\"", kText, {'1', 0}, 2, "1"},
      {"empty text", kText, {0}, 1, ""},
      {"254 characters fill the buffer", kText, full, 255, text254},
      {"text without a terminating zero loses its last byte", kText, {'a', 'b'}, 2, "a"},
      {"expandable text", kExpandText, {'%', 'X', '%', 0}, 4, "%X%"},
      {"multi-text keeps its inner zeros",
       kMultiText,
       {'a', 0, 'b', 0, 0},
       5,
       std::string("a\0b\0", 4)},
      {"binary data, less the last byte", kBinary, {'A', 'B', 'C'}, 3, "AB"},
      {"no data at all", kText, {'z'}, 0, ""},
      {"dword 0", kDword, {0, 0, 0, 0}, 4, "000"},
      {"dword 1", kDword, {1, 0, 0, 0}, 4, "001"},
      {"dword 1234", kDword, {0xD2, 0x04, 0, 0}, 4, "1234"},
      {"dword high byte", kDword, {0, 0, 0, 1}, 4, "16777216"},
      {"dword all ones", kDword, {0xFF, 0xFF, 0xFF, 0xFF}, 4, "4294967295"},
      {"dword of eight bytes takes the first four", kDword, {5, 0, 0, 0, 9, 9, 9, 9}, 8, "005"},
      {"dword of two bytes", kDword, {0x01, 0x02}, 2, "513"},
      {"dword of one byte", kDword, {7}, 1, "007"},
      {"dword without data", kDword, {1, 0, 0, 0}, 0, ""},
      {"big-endian dword is just bytes", kBigEndian, {'1', '2', '3', '4'}, 4, "123"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RegistryValueText(c.type, c.data.data(), c.byteCount), c.text) << c.what;
  }
}

TEST(RegistryValueText, NeverReadsPastTheBuffer) {
  // A count above the buffer's 255 bytes (the query refuses such values, but
  // the text must not depend on it) reads the buffer and no further.
  const std::vector<unsigned char> buffer(kRegistryBufferSize, 'q');
  EXPECT_EQ(RegistryValueText(kText, buffer.data(), 300), std::string(254, 'q'));
  EXPECT_EQ(RegistryValueText(kText, buffer.data(), 0xFFFFFFFF), std::string(254, 'q'));
  EXPECT_EQ(RegistryValueText(kText, nullptr, 10), "");
  EXPECT_EQ(RegistryValueText(kDword, nullptr, 4), "");
}

TEST(UsesPasswordFromText, IsTrueForAnyNumberButZero) {
  struct Case {
    std::string text;
    bool uses;
  };
  const Case cases[] = {
      {"001", true},  {"1", true},    {" 1", true},   {"-1", true}, {"0.5", true},  // not rounded
      {"&H1", true},  {"1234", true}, {"000", false}, {"0", false}, {"", false},
      {"abc", false}, {"0x1", false}, {"0.0", false},
  };
  for (const Case& c : cases) EXPECT_EQ(UsesPasswordFromText(c.text), c.uses) << c.text;
}

TEST(UsesPasswordFromText, ReadsTheTextsOfDwordValues) {
  const unsigned char one[] = {1, 0, 0, 0};
  const unsigned char zero[] = {0, 0, 0, 0};
  const unsigned char thousand[] = {0xE8, 0x03, 0, 0};
  EXPECT_TRUE(UsesPasswordFromText(RegistryValueText(kDword, one, 4)));
  EXPECT_FALSE(UsesPasswordFromText(RegistryValueText(kDword, zero, 4)));
  EXPECT_TRUE(UsesPasswordFromText(RegistryValueText(kDword, thousand, 4)));
  EXPECT_FALSE(UsesPasswordFromText(RegistryValueText(kDword, one, 0)));  // the empty text
}

}  // namespace
}  // namespace tilvera
