// Paths of the installer that copies the program into the system folder as a
// screen saver. Texts are ANSI bytes. Portable: no windows.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tilvera {

// The buffer handed to the system-folder query, and its length (145, not the
// usual path limit of 260).
constexpr std::size_t kSystemFolderBufferSize = 145;

struct InstallPaths {
  std::string source;  // the program's .exe in its own folder
  std::string target;  // the .scr of the same name in the system folder
};

// The system folder from the query's answer: the first `returnedLength`
// characters of `buffer`. No folder when the query failed (0) or the folder
// did not fit (a length of bufferSize or more is the size that it would need),
// or when buffer is null.
std::optional<std::string> SystemFolderFromResult(const char* buffer, std::size_t bufferSize,
                                                  std::uint32_t returnedLength);

// source = appFolder\exeName.exe, target = systemFolder\exeName.scr. A folder
// that already ends in a backslash or a slash (a drive root such as "C:\") gets
// no second one; an empty folder leaves the bare file name.
InstallPaths ScreenSaverInstallPaths(std::string_view systemFolder, std::string_view appFolder,
                                     std::string_view exeName);

}  // namespace tilvera
