// Running a program of this build as a separate process and watching it from
// the test: its windows, its end, its exit code. Every wait pumps this
// thread's messages, so windows of the test answer the child meanwhile.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace hosttest {

// The caption that the program's three windows bear.
inline constexpr const char* kViewerCaption = "Tilvera Panoramik Ekran Koruyucusu";

// A path of the Linux build folder as Wine sees it: Z: and backslashes.
std::string WindowsPath(const std::string& unix_path);

// The real screen saver of this build (its .scr).
std::string ScreenSaverPath();

// Runs this thread's messages until `done` holds or `timeout_ms` has passed;
// true when it held.
bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms);

// Top-level windows of process `pid` (hidden ones too), all of them or
// those titled with the viewer caption.
std::vector<HWND> TopLevelWindowsOf(DWORD pid);
std::vector<HWND> CaptionWindowsOf(DWORD pid);
// Whether process `pid` shows a top-level window that covers at least one
// pixel (a message box, a form). A visible window of no size shows nothing.
bool ShowsAWindow(DWORD pid);

class ChildProcess {
 public:
  // Starts `program` with the command line "program" arguments.
  ChildProcess(const std::string& program, const std::string& arguments);
  ~ChildProcess();  // ends the process if it still runs
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return info_.hProcess != nullptr; }
  DWORD Id() const { return info_.dwProcessId; }
  bool HasEnded() const;
  // True when the process ended within `timeout_ms`; `watch` runs on every
  // turn meanwhile, to see what the process shows before it goes.
  bool WaitForEnd(DWORD timeout_ms, const std::function<void()>& watch = nullptr);
  DWORD ExitCode() const;

 private:
  PROCESS_INFORMATION info_{};
};

// The real screen saver started with `arguments` as its argument text.
std::unique_ptr<ChildProcess> StartScreenSaver(const std::string& arguments);

// Starts the viewer ("/s") while something with the caption exists: it must
// end within the deadline with exit code 0, never having shown a window
// with the caption.
::testing::AssertionResult StartedViewerIsRefused(DWORD deadline_ms);

}  // namespace hosttest
