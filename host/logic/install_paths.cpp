#include "host/logic/install_paths.h"

namespace tilvera {
namespace {

std::string PathInFolder(std::string_view folder, std::string_view exeName,
                         std::string_view extension) {
  std::string path(folder);
  if (!path.empty() && path.back() != '\\' && path.back() != '/') path += '\\';
  path += exeName;
  path += extension;
  return path;
}

}  // namespace

std::optional<std::string> SystemFolderFromResult(const char* buffer, std::size_t bufferSize,
                                                  std::uint32_t returnedLength) {
  if (buffer == nullptr || returnedLength == 0 || returnedLength >= bufferSize) {
    return std::nullopt;
  }
  return std::string(buffer, returnedLength);
}

InstallPaths ScreenSaverInstallPaths(std::string_view systemFolder, std::string_view appFolder,
                                     std::string_view exeName) {
  return InstallPaths{PathInFolder(appFolder, exeName, ".exe"),
                      PathInFolder(systemFolder, exeName, ".scr")};
}

}  // namespace tilvera
