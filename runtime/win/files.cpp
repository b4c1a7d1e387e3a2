#include "runtime/win/files.h"

#include <windows.h>

#include <algorithm>

namespace rt {

bool Kill(const std::string& path) { return ::DeleteFileA(path.c_str()) != 0; }
bool MkDir(const std::string& path) { return ::CreateDirectoryA(path.c_str(), nullptr) != 0; }
bool RmDir(const std::string& path) { return ::RemoveDirectoryA(path.c_str()) != 0; }

bool FileCopy(const std::string& source, const std::string& target) {
  return ::CopyFileA(source.c_str(), target.c_str(), FALSE) != 0;
}

bool FileExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool FolderExists(const std::string& path) {
  const DWORD attributes = ::GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

RawFile::~RawFile() { Close(); }

bool RawFile::Open(const std::string& path) {
  Close();
  HANDLE file = ::CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL | FILE_FLAG_SEQUENTIAL_SCAN, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  handle_ = file;
  return true;
}

bool RawFile::IsOpen() const { return handle_ != nullptr; }

std::uint64_t RawFile::Size() const {
  LARGE_INTEGER size{};
  if (handle_ == nullptr || !::GetFileSizeEx(handle_, &size)) return 0;
  return static_cast<std::uint64_t>(size.QuadPart);
}

std::size_t RawFile::Read(void* buffer, std::size_t count) {
  if (handle_ == nullptr) return 0;
  std::size_t total = 0;
  auto* out = static_cast<unsigned char*>(buffer);
  while (total < count) {
    const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(count - total, 1u << 30));
    DWORD got = 0;
    if (!::ReadFile(handle_, out + total, chunk, &got, nullptr) || got == 0) break;
    total += got;
  }
  return total;
}

void RawFile::Close() {
  if (handle_ != nullptr) ::CloseHandle(handle_);
  handle_ = nullptr;
}

}  // namespace rt
