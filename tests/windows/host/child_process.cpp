#include "tests/windows/host/child_process.h"

#include <algorithm>

namespace hosttest {
namespace {

BOOL CALLBACK CollectWindowOf(HWND window, LPARAM param) {
  auto* found = reinterpret_cast<std::pair<DWORD, std::vector<HWND>>*>(param);
  DWORD pid = 0;
  ::GetWindowThreadProcessId(window, &pid);
  if (pid == found->first) found->second.push_back(window);
  return TRUE;
}

void PumpOnce(DWORD wait_ms) {
  ::MsgWaitForMultipleObjects(0, nullptr, FALSE, wait_ms, QS_ALLINPUT);
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

}  // namespace

std::string WindowsPath(const std::string& unix_path) {
  std::string path = "Z:" + unix_path;
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

std::string ScreenSaverPath() { return WindowsPath(TILVERA_SCREEN_SAVER); }

bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms) {
  const DWORD start = ::GetTickCount();
  for (;;) {
    if (done()) return true;
    if (::GetTickCount() - start >= timeout_ms) return false;
    PumpOnce(5);
  }
}

std::vector<HWND> TopLevelWindowsOf(DWORD pid) {
  std::pair<DWORD, std::vector<HWND>> found{pid, {}};
  ::EnumWindows(CollectWindowOf, reinterpret_cast<LPARAM>(&found));
  return found.second;
}

std::vector<HWND> CaptionWindowsOf(DWORD pid) {
  std::vector<HWND> windows;
  for (HWND window : TopLevelWindowsOf(pid)) {
    char title[64] = {};
    ::GetWindowTextA(window, title, sizeof title);
    if (std::string(title) == kViewerCaption) windows.push_back(window);
  }
  return windows;
}

bool ShowsAWindow(DWORD pid) {
  const std::vector<HWND> windows = TopLevelWindowsOf(pid);
  return std::any_of(windows.begin(), windows.end(), [](HWND window) {
    RECT area{};
    return ::IsWindowVisible(window) && ::GetWindowRect(window, &area) && area.right > area.left &&
           area.bottom > area.top;
  });
}

ChildProcess::ChildProcess(const std::string& program, const std::string& arguments) {
  std::string command_line = "\"" + program + "\" " + arguments;
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  if (!::CreateProcessA(program.c_str(), &command_line[0], nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &info_)) {
    info_ = PROCESS_INFORMATION{};
  }
}

ChildProcess::~ChildProcess() {
  if (!Started()) return;
  if (!HasEnded()) {
    ::TerminateProcess(info_.hProcess, 1);
    ::WaitForSingleObject(info_.hProcess, 5000);
  }
  ::CloseHandle(info_.hThread);
  ::CloseHandle(info_.hProcess);
}

bool ChildProcess::HasEnded() const {
  return Started() && ::WaitForSingleObject(info_.hProcess, 0) == WAIT_OBJECT_0;
}

bool ChildProcess::WaitForEnd(DWORD timeout_ms, const std::function<void()>& watch) {
  return PumpUntil(
      [&] {
        if (watch) watch();
        return HasEnded();
      },
      timeout_ms);
}

DWORD ChildProcess::ExitCode() const {
  DWORD code = STILL_ACTIVE;
  if (Started()) ::GetExitCodeProcess(info_.hProcess, &code);
  return code;
}

std::unique_ptr<ChildProcess> StartScreenSaver(const std::string& arguments) {
  return std::make_unique<ChildProcess>(ScreenSaverPath(), arguments);
}

::testing::AssertionResult StartedViewerIsRefused(DWORD deadline_ms) {
  auto viewer = StartScreenSaver("/s");
  if (!viewer->Started()) return ::testing::AssertionFailure() << "the viewer did not start";
  bool showed_caption = false;
  const bool ended = viewer->WaitForEnd(deadline_ms, [&] {
    showed_caption = showed_caption || !CaptionWindowsOf(viewer->Id()).empty();
  });
  if (!ended) return ::testing::AssertionFailure() << "the refused viewer did not end";
  if (showed_caption) return ::testing::AssertionFailure() << "the viewer showed its window";
  if (viewer->ExitCode() != 0)
    return ::testing::AssertionFailure() << "exit code " << viewer->ExitCode();
  return ::testing::AssertionSuccess();
}

}  // namespace hosttest
