// The registry reader and the password setting against the real registry
// (of the Wine prefix). Test values live in volatile keys, deleted again.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/win/ekran_koru_yordam.h"

namespace hosttest {
namespace {

using Bytes = std::vector<unsigned char>;
using EkranKoruYordam::ReadRegistryValue;

constexpr const char* kTestSubkey = "Software\\TilveraTests";

// The signed 32-bit number of a root key, as the reader takes it.
std::int32_t RootKeyNumber(HKEY key) {
  return static_cast<std::int32_t>(reinterpret_cast<LONG_PTR>(key));
}

Bytes Text(const std::string& text) {  // with its terminating zero
  Bytes bytes(text.begin(), text.end());
  bytes.push_back(0);
  return bytes;
}

Bytes Dword(std::uint32_t value) {
  return Bytes{static_cast<unsigned char>(value), static_cast<unsigned char>(value >> 8),
               static_cast<unsigned char>(value >> 16), static_cast<unsigned char>(value >> 24)};
}

// A volatile key with one value "Probe", removed when the holder goes.
class ProbeKey {
 public:
  ProbeKey(HKEY root, const std::string& subkey) : root_(root), subkey_(subkey) {
    created_ = ::RegCreateKeyExA(root, subkey.c_str(), 0, nullptr, REG_OPTION_VOLATILE,
                                 KEY_ALL_ACCESS, nullptr, &key_, nullptr) == ERROR_SUCCESS;
  }
  ~ProbeKey() {
    if (!created_) return;
    ::RegCloseKey(key_);
    ::RegDeleteKeyA(root_, subkey_.c_str());
  }
  bool Set(const char* name, DWORD type, const Bytes& data) {
    return created_ && ::RegSetValueExA(key_, name, 0, type, data.empty() ? nullptr : data.data(),
                                        static_cast<DWORD>(data.size())) == ERROR_SUCCESS;
  }
  HKEY key() const { return key_; }

 private:
  HKEY root_;
  std::string subkey_;
  HKEY key_ = nullptr;
  bool created_ = false;
};

TEST(ReadRegistryValueTest, GivesTheTextOfEachKindOfValue) {
  struct Case {
    const char* what;
    DWORD type;
    Bytes data;
    std::string text;
  };
  const Case cases[] = {
      {"dword 0", REG_DWORD, Dword(0), "000"},
      {"dword 1", REG_DWORD, Dword(1), "001"},
      {"dword 999", REG_DWORD, Dword(999), "999"},
      {"dword 1234", REG_DWORD, Dword(1234), "1234"},
      {"dword 0xFFFFFFFF", REG_DWORD, Dword(0xFFFFFFFFu), "4294967295"},
      {"text 1", REG_SZ, Text("1"), "1"},
      {"empty text", REG_SZ, Text(""), ""},
      {"254 bytes", REG_SZ, Text(std::string(253, 'a')), std::string(253, 'a')},
      {"255 bytes", REG_SZ, Text(std::string(254, 'b')), std::string(254, 'b')},
      {"256 bytes: too long", REG_SZ, Text(std::string(255, 'c')), ""},
      {"binary: less its last byte", REG_BINARY, Bytes{'A', 0, 'B', 'C'}, std::string("A\0B", 3)},
      {"binary with no data", REG_BINARY, Bytes{}, ""},
  };
  ProbeKey probe(HKEY_CURRENT_USER, kTestSubkey);
  for (const Case& c : cases) {
    ASSERT_TRUE(probe.Set("Probe", c.type, c.data)) << c.what;
    EXPECT_EQ(ReadRegistryValue(RootKeyNumber(HKEY_CURRENT_USER), kTestSubkey, "Probe"), c.text)
        << c.what;
  }
}

TEST(ReadRegistryValueTest, MissingValueAndMissingSubkeyGiveTheEmptyText) {
  ProbeKey probe(HKEY_CURRENT_USER, kTestSubkey);
  ASSERT_TRUE(probe.Set("Probe", REG_SZ, Text("there")));
  const std::int32_t user = RootKeyNumber(HKEY_CURRENT_USER);
  EXPECT_EQ(ReadRegistryValue(user, kTestSubkey, "Probe"), "there");
  EXPECT_EQ(ReadRegistryValue(user, kTestSubkey, "Absent"), "");
  EXPECT_EQ(ReadRegistryValue(user, "Software\\TilveraTests\\Absent", "Probe"), "");
}

TEST(ReadRegistryValueTest, AsksTheRegistryForTheFirstAndLastPredefinedRootKeys) {
  // NOTE: Wine lets a test make keys under HKEY_CLASSES_ROOT and
  // HKEY_DYN_DATA, so both ends of the range can be read back.
  for (HKEY root : {HKEY_CLASSES_ROOT, HKEY_DYN_DATA}) {
    ProbeKey probe(root, "TilveraTests");
    ASSERT_TRUE(probe.Set("Probe", REG_SZ, Text("found"))) << std::hex << RootKeyNumber(root);
    EXPECT_EQ(ReadRegistryValue(RootKeyNumber(root), "TilveraTests", "Probe"), "found")
        << std::hex << RootKeyNumber(root);
  }
}

TEST(ReadRegistryValueTest, RefusesOtherRootKeysWithoutAskingTheRegistry) {
  // An open key's own handle number is positive and would be answered, with
  // the empty subkey, by the key itself; the reader must not take it.
  ProbeKey probe(HKEY_CURRENT_USER, kTestSubkey);
  ASSERT_TRUE(probe.Set("Probe", REG_SZ, Text("found")));
  const LONG_PTR open_key = reinterpret_cast<LONG_PTR>(probe.key());
  ASSERT_GT(open_key, 0);
  ASSERT_LE(open_key, INT32_MAX);
  HKEY reopened = nullptr;
  ASSERT_EQ(::RegOpenKeyExA(probe.key(), "", 0, KEY_READ, &reopened), ERROR_SUCCESS);
  ::RegCloseKey(reopened);

  struct Case {
    const char* what;
    std::int32_t root_key;
    const char* subkey;
  };
  const Case cases[] = {
      {"0x80000007", static_cast<std::int32_t>(0x80000007u), kTestSubkey},
      {"0", 0, kTestSubkey},
      {"an open key", static_cast<std::int32_t>(open_key), ""},
      {"the largest positive number", INT32_MAX, kTestSubkey},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReadRegistryValue(c.root_key, c.subkey, "Probe"), "") << c.what;
}

// The desktop's real setting, put back as it was after each case.
class UsesPasswordTest : public ::testing::Test {
 protected:
  static constexpr const char* kDesktop = "Control Panel\\Desktop";
  static constexpr const char* kValue = "ScreenSaveUsePassword";

  void SetUp() override {
    ASSERT_EQ(::RegOpenKeyExA(HKEY_CURRENT_USER, kDesktop, 0, KEY_READ | KEY_SET_VALUE, &desktop_),
              ERROR_SUCCESS);
    DWORD type = 0;
    DWORD size = 0;
    if (::RegQueryValueExA(desktop_, kValue, nullptr, &type, nullptr, &size) == ERROR_SUCCESS) {
      Bytes data(size);
      ::RegQueryValueExA(desktop_, kValue, nullptr, &type, data.data(), &size);
      saved_type_ = type;
      saved_ = data;
    }
  }

  void TearDown() override {
    if (desktop_ == nullptr) return;
    if (saved_) {
      ::RegSetValueExA(desktop_, kValue, 0, saved_type_, saved_->data(),
                       static_cast<DWORD>(saved_->size()));
    } else {
      ::RegDeleteValueA(desktop_, kValue);
    }
    ::RegCloseKey(desktop_);
  }

  HKEY desktop_ = nullptr;
  std::optional<Bytes> saved_;
  DWORD saved_type_ = 0;
};

TEST_F(UsesPasswordTest, IsTrueWhenTheSettingReadsAsANumberOtherThanZero) {
  struct Case {
    const char* what;
    std::optional<DWORD> type;  // none: the value is missing
    Bytes data;
    bool uses;
  };
  const Case cases[] = {
      {"text 001", REG_SZ, Text("001"), true},  {"text 1", REG_SZ, Text("1"), true},
      {"text 000", REG_SZ, Text("000"), false}, {"text 0", REG_SZ, Text("0"), false},
      {"empty text", REG_SZ, Text(""), false},  {"dword 1", REG_DWORD, Dword(1), true},
      {"dword 0", REG_DWORD, Dword(0), false},  {"missing", std::nullopt, Bytes{}, false},
  };
  for (const Case& c : cases) {
    if (c.type) {
      ASSERT_EQ(::RegSetValueExA(desktop_, kValue, 0, *c.type, c.data.data(),
                                 static_cast<DWORD>(c.data.size())),
                ERROR_SUCCESS)
          << c.what;
    } else {
      ::RegDeleteValueA(desktop_, kValue);
    }
    EXPECT_EQ(EkranKoruYordam::UsesPassword(), c.uses) << c.what;
  }
}

}  // namespace
}  // namespace hosttest
