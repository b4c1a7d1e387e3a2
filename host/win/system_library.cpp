#include "host/win/system_library.h"

#include <string>

namespace host {
namespace {
constexpr DWORD kSearchSystem32 = 0x00000800;  // LOAD_LIBRARY_SEARCH_SYSTEM32
}

HMODULE LoadSystemLibrary(const char* file_name) {
  // Systems that know the search flag take it; older ones refuse it, and
  // then the full path from the system folder is used.
  HMODULE module = ::LoadLibraryExA(file_name, nullptr, kSearchSystem32);
  if (module != nullptr) return module;
  char folder[MAX_PATH + 1] = {};
  const UINT length = ::GetSystemDirectoryA(folder, MAX_PATH);
  if (length == 0 || length >= MAX_PATH) return nullptr;
  const std::string path = std::string(folder, length) + "\\" + file_name;
  return ::LoadLibraryExA(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace host
