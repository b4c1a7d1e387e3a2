// The real program's start-up paths that load no window: a refused viewer,
// switches that mean nothing, and the password change.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>

#include "tests/windows/host/child_process.h"

namespace hosttest {
namespace {

// Starting a Wine process takes a while; a program that showed a window and
// waited would still be running long after this.
constexpr DWORD kPromptlyMs = 5000;

// Runs the program with `arguments` until it ends; says whether it ended in
// time and whether any window with the caption, or any visible window, came
// meanwhile.
struct Outcome {
  bool ended = false;
  bool showed_caption = false;
  bool showed_window = false;
  DWORD exit_code = STILL_ACTIVE;
};

Outcome RunToTheEnd(const std::string& arguments) {
  Outcome outcome;
  auto program = StartScreenSaver(arguments);
  if (!program->Started()) return outcome;
  outcome.ended = program->WaitForEnd(kPromptlyMs, [&] {
    outcome.showed_caption = outcome.showed_caption || !CaptionWindowsOf(program->Id()).empty();
    outcome.showed_window = outcome.showed_window || ShowsAWindow(program->Id());
  });
  outcome.exit_code = program->ExitCode();
  return outcome;
}

struct QuietCase {
  const char* name;
  const char* arguments;
};
// Names the case in the test listing.
void PrintTo(const QuietCase& c, std::ostream* out) { *out << c.name; }

class QuietStartTest : public ::testing::TestWithParam<QuietCase> {};

TEST_P(QuietStartTest, EndsAtOnceShowingNothing) {
  const Outcome outcome = RunToTheEnd(GetParam().arguments);
  EXPECT_TRUE(outcome.ended);
  EXPECT_FALSE(outcome.showed_caption);
  EXPECT_FALSE(outcome.showed_window);
  EXPECT_EQ(outcome.exit_code, 0u);
}

// Switches that name no mode, and "/A": the system's password change (a
// stub that shows nothing under Wine, none at all elsewhere) comes and goes.
INSTANTIATE_TEST_SUITE_P(Switches, QuietStartTest,
                         ::testing::Values(QuietCase{"UnknownSwitch", "/X"},
                                           QuietCase{"DashForSlash", "-s"},
                                           QuietCase{"NoSlash", "s"}, QuietCase{"LoneSlash", "/"},
                                           QuietCase{"ChangePassword", "/a 5678"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Any top-level window with the caption, hidden and of another program's
// class, keeps a viewer from starting.
TEST(SingleInstanceTest, ViewerIsRefusedWhileAnotherProcessHasAWindowWithTheCaption) {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = ::DefWindowProcA;
  window_class.hInstance = ::GetModuleHandleA(nullptr);
  window_class.lpszClassName = "TilveraTestForeignClass";
  ASSERT_NE(::RegisterClassA(&window_class), 0);
  HWND holder = ::CreateWindowExA(0, window_class.lpszClassName, kViewerCaption, WS_OVERLAPPED, 0,
                                  0, 100, 100, nullptr, nullptr, window_class.hInstance, nullptr);
  ASSERT_NE(holder, nullptr);
  ASSERT_FALSE(::IsWindowVisible(holder));

  const Outcome outcome = RunToTheEnd("/S");
  ::DestroyWindow(holder);
  EXPECT_TRUE(outcome.ended);
  EXPECT_FALSE(outcome.showed_caption);
  EXPECT_FALSE(outcome.showed_window);
  EXPECT_EQ(outcome.exit_code, 0u);
}

}  // namespace
}  // namespace hosttest
