// File and folder operations with ANSI paths. Each reports success instead of
// raising: callers that must skip a failing step simply go on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace rt {

bool Kill(const std::string& path);                                   // deletes a file
bool MkDir(const std::string& path);                                  // makes a folder
bool RmDir(const std::string& path);                                  // removes an empty folder
bool FileCopy(const std::string& source, const std::string& target);  // replaces the target
bool FileExists(const std::string& path);
bool FolderExists(const std::string& path);

// A file opened for raw byte access.
class RawFile {
 public:
  RawFile() = default;
  ~RawFile();
  RawFile(const RawFile&) = delete;
  RawFile& operator=(const RawFile&) = delete;

  bool Open(const std::string& path);  // for reading
  bool IsOpen() const;
  std::uint64_t Size() const;
  // Reads up to count bytes at the current position; returns the count read.
  std::size_t Read(void* buffer, std::size_t count);
  void Close();

 private:
  void* handle_ = nullptr;
};

}  // namespace rt
