// The installer copies the program's namesake .exe into the system folder
// under the .scr name. It runs in a probe program copied under the names
// below, since the names and the folder are those of the running file.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "runtime/win/files.h"
#include "tests/windows/host/child_process.h"

namespace hosttest {
namespace {

// The probe's exit codes.
constexpr DWORD kInstalled = 0;
constexpr DWORD kFailed = 3;  // the installer threw

std::string TempFolder() {
  char folder[MAX_PATH + 1] = {};
  ::GetTempPathA(MAX_PATH, folder);
  return folder;  // ends in a backslash
}

std::string SystemFolder() {
  char folder[MAX_PATH + 1] = {};
  ::GetSystemDirectoryA(folder, MAX_PATH);
  return folder;
}

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// What lies beside the running file under its name with ".exe".
enum class ExeBeside { TheRunningFile, OtherBytes, Nothing };

struct InstallCase {
  const char* name;
  const char* file_name;  // the running file's name without extension
  const char* extension;  // the running file's extension
  ExeBeside exe;
  bool older_copy_installed;      // a file of the target's name is there already
  bool folder_in_target_s_place;  // a folder of the target's name: it cannot be written
  bool installs;
};
// Names the case in the test listing.
void PrintTo(const InstallCase& c, std::ostream* out) { *out << c.name; }

// Removes what a case put down, also when it fails half way.
struct CaseFiles {
  std::string running, exe, target;
  ~CaseFiles() {
    rt::Kill(running);
    rt::Kill(exe);
    rt::Kill(target);
    rt::RmDir(target);
  }
};

class InstallerTest : public ::testing::TestWithParam<InstallCase> {};

TEST_P(InstallerTest, CopiesTheNamesakeExeOrFailsAsAnError) {
  const InstallCase& c = GetParam();
  const std::string base = TempFolder() + c.file_name;
  CaseFiles files{base + c.extension, base + ".exe", SystemFolder() + "\\" + c.file_name + ".scr"};
  const std::string probe = WindowsPath(TILVERA_INSTALL_PROBE);
  ASSERT_TRUE(::CopyFileA(probe.c_str(), files.running.c_str(), FALSE));
  if (c.exe == ExeBeside::OtherBytes) WriteAll(files.exe, "the .exe beside the running file");
  if (c.older_copy_installed) WriteAll(files.target, "an older copy");
  if (c.folder_in_target_s_place) {
    ASSERT_TRUE(rt::MkDir(files.target));
  }
  const std::string source = c.exe == ExeBeside::Nothing ? std::string() : ReadAll(files.exe);

  ChildProcess run(files.running, "");
  ASSERT_TRUE(run.Started());
  ASSERT_TRUE(run.WaitForEnd(10000));
  if (c.installs) {
    EXPECT_EQ(run.ExitCode(), kInstalled);
    ASSERT_TRUE(rt::FileExists(files.target));
    EXPECT_EQ(ReadAll(files.target), source) << "the installed copy is the .exe's bytes";
  } else {
    EXPECT_EQ(run.ExitCode(), kFailed);
    EXPECT_FALSE(rt::FileExists(files.target));
  }
}

INSTANTIATE_TEST_SUITE_P(
    RunningFiles, InstallerTest,
    ::testing::Values(InstallCase{"RunAsItsExe", "tilvera_install_probe", ".exe",
                                  ExeBeside::TheRunningFile, false, false, true},
                      InstallCase{"RunAsScrBesideAnExe", "tilvera_install_pair", ".scr",
                                  ExeBeside::OtherBytes, true, false, true},
                      InstallCase{"RunAsScrWithNoExe", "tilvera_install_orphan", ".scr",
                                  ExeBeside::Nothing, false, false, false},
                      InstallCase{"TargetCannotBeWritten", "tilvera_install_blocked", ".exe",
                                  ExeBeside::TheRunningFile, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hosttest
