#include "host/logic/install_paths.h"

#include <optional>
#include <string>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

TEST(SystemFolderFromResult, TakesTheReturnedLengthOnlyWhenTheFolderFitted) {
  std::string buffer(kSystemFolderBufferSize, '\0');
  const std::string folder = "C:\\WINDOWS\\SYSTEM";
  buffer.replace(0, folder.size(), folder);
  std::string longest(kSystemFolderBufferSize, '\0');
  longest.replace(0, 144, std::string(144, 'd'));

  struct Case {
    std::string what;
    const std::string* buffer;
    std::uint32_t length;
    std::optional<std::string> folder;
  };
  const Case cases[] = {
      {"the folder", &buffer, 17, folder},
      {"the first characters only", &buffer, 3, "C:\\"},
      {"the longest folder that fits", &longest, 144, std::string(144, 'd')},
      {"the query failed", &buffer, 0, std::nullopt},
      {"the size it would need, 145", &buffer, 145, std::nullopt},
      {"the size it would need, 260", &buffer, 260, std::nullopt},
      {"a length beyond anything", &buffer, 0xFFFFFFFF, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SystemFolderFromResult(c.buffer->data(), kSystemFolderBufferSize, c.length), c.folder)
        << c.what;
  }
  EXPECT_EQ(SystemFolderFromResult(nullptr, kSystemFolderBufferSize, 17), std::nullopt);
}

TEST(ScreenSaverInstallPaths, CopiesTheExeOfTheProgramsNameToAScrInTheSystemFolder) {
  struct Case {
    std::string systemFolder, appFolder, exeName;
    std::string source, target;
  };
  const Case cases[] = {
      {R"(C:\WINDOWS\SYSTEM)", R"(C:\Tilvera)", "tilvera",  //
       R"(C:\Tilvera\tilvera.exe)", R"(C:\WINDOWS\SYSTEM\tilvera.scr)"},
      {R"(C:\WINDOWS\SYSTEM)", R"(C:\)", "tilvera",  // a drive root keeps one backslash
       R"(C:\tilvera.exe)", R"(C:\WINDOWS\SYSTEM\tilvera.scr)"},
      {R"(C:\WINDOWS\system32\)", R"(D:\a b)", "Tilvera Ekran",  //
       R"(D:\a b\Tilvera Ekran.exe)", R"(C:\WINDOWS\system32\Tilvera Ekran.scr)"},
      {R"(C:\WINDOWS\SYSTEM)", R"(\\server\share)", "t",  //
       R"(\\server\share\t.exe)", R"(C:\WINDOWS\SYSTEM\t.scr)"},
      {"C:/WINDOWS/SYSTEM/", "C:/x/", "t",  //
       "C:/x/t.exe", "C:/WINDOWS/SYSTEM/t.scr"},
      {R"(C:\WINDOWS\SYSTEM)", "", "t",  // no folder: the bare name
       "t.exe", R"(C:\WINDOWS\SYSTEM\t.scr)"},
  };
  for (const Case& c : cases) {
    const InstallPaths paths = ScreenSaverInstallPaths(c.systemFolder, c.appFolder, c.exeName);
    EXPECT_EQ(paths.source, c.source) << c.appFolder;
    EXPECT_EQ(paths.target, c.target) << c.systemFolder;
  }
}

}  // namespace
}  // namespace tilvera
