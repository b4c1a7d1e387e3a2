// "/C": the real program shows its settings window, the key help and
// nothing else, and ends when it is closed.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>

#include "assets/resource_ids.h"
#include "runtime/win/picture.h"
#include "tests/windows/host/child_process.h"
#include "tests/windows/host/screen_capture.h"

namespace hosttest {
namespace {

constexpr DWORD kStartMs = 10000;
constexpr DWORD kEndMs = 1500;
// At 15 twips per pixel: the client area of 9750 x 3615 twips and the
// picture box of 9735 x 3615 twips.
constexpr int kClientWidth = 650;
constexpr int kClientHeight = 241;
constexpr int kBoxWidth = 649;

// The settings window of `program`, once it is on the screen.
HWND ShownSettingsWindow(const ChildProcess& program) {
  HWND shown = nullptr;
  PumpUntil(
      [&] {
        const auto windows = CaptionWindowsOf(program.Id());
        if (windows.size() == 1 && ::IsWindowVisible(windows[0])) shown = windows[0];
        return shown != nullptr;
      },
      kStartMs);
  return shown;
}

class SettingsModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HDC screen = ::GetDC(nullptr);
    const int dpi = ::GetDeviceCaps(screen, LOGPIXELSY);
    ::ReleaseDC(nullptr, screen);
    ASSERT_EQ(dpi, 96) << "the sizes below are 15 twips to the pixel";
    program_ = StartScreenSaver("/c");
    ASSERT_TRUE(program_->Started());
    window_ = ShownSettingsWindow(*program_);
    ASSERT_NE(window_, nullptr) << "no settings window came";
  }

  std::unique_ptr<ChildProcess> program_;
  HWND window_ = nullptr;
};

TEST_F(SettingsModeTest, KeyHelpIsDrawnUnscaledAndCutAtTheBoxsEdges) {
  const rt::Picture key_help = rt::DecodeJpegResource(IDR_KEYHELP);
  ASSERT_EQ(key_help.width, 650);
  ASSERT_EQ(key_help.height, 286);
  const HWND box = ::GetWindow(window_, GW_CHILD);
  ASSERT_NE(box, nullptr);
  RECT box_client{};
  ::GetClientRect(box, &box_client);
  // 649 x 241 pixels: the picture's rows from 241 on are cut off.
  EXPECT_EQ(box_client.right, kBoxWidth);
  EXPECT_EQ(box_client.bottom, kClientHeight);

  auto shows_the_picture_at = [&](const ScreenCapture& shot, int x, int y) {
    const unsigned char* bgr = key_help.PixelAt(x, y);
    return shot.At(x, y) == RGB(bgr[2], bgr[1], bgr[0]);
  };
  ScreenCapture shot;
  ASSERT_TRUE(PumpUntil(
      [&] {
        shot = CaptureClientArea(window_);
        return shot.width == kClientWidth && shot.height == kClientHeight &&
               shows_the_picture_at(shot, 0, 0) &&
               shows_the_picture_at(shot, kBoxWidth - 1, kClientHeight - 1);
      },
      kStartMs))
      << "the key help never showed";
  int differing = 0;
  for (int y = 0; y < kClientHeight; ++y) {
    for (int x = 0; x < kBoxWidth; ++x) differing += shows_the_picture_at(shot, x, y) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0) << "pixels of the box that are not the picture's own";
  // The strip of 15 twips right of the box is the window's white.
  for (int y = 0; y < kClientHeight; ++y) {
    ASSERT_EQ(shot.At(kBoxWidth, y), RGB(255, 255, 255)) << "row " << y;
  }
}

TEST_F(SettingsModeTest, AViewerStartedMeanwhileIsRefused) {
  EXPECT_TRUE(StartedViewerIsRefused(kStartMs));
  EXPECT_TRUE(::IsWindowVisible(window_));
}

// Every spelling of the switch shows the same window: a fixed frame with
// only the close button, centred, with no owner; closing it ends the process.
struct SwitchCase {
  const char* name;
  const char* arguments;
};
// Names the case in the test listing.
void PrintTo(const SwitchCase& c, std::ostream* out) { *out << c.name; }

class SettingsSwitchTest : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(SettingsSwitchTest, ShowsTheFixedWindowAndClosingEndsTheProcess) {
  auto program = StartScreenSaver(GetParam().arguments);
  ASSERT_TRUE(program->Started());
  const HWND window = ShownSettingsWindow(*program);
  ASSERT_NE(window, nullptr) << "no settings window came";

  const LONG_PTR style = ::GetWindowLongPtrA(window, GWL_STYLE);
  EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
  EXPECT_EQ(style & WS_SYSMENU, WS_SYSMENU);
  EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
  EXPECT_EQ(::GetWindow(window, GW_OWNER), nullptr);

  RECT client{};
  ::GetClientRect(window, &client);
  EXPECT_EQ(client.right, kClientWidth);
  EXPECT_EQ(client.bottom, kClientHeight);
  RECT frame{};
  ::GetWindowRect(window, &frame);
  const int slack_x = ::GetSystemMetrics(SM_CXSCREEN) - (frame.right - frame.left);
  const int slack_y = ::GetSystemMetrics(SM_CYSCREEN) - (frame.bottom - frame.top);
  EXPECT_EQ(frame.left, slack_x / 2);
  EXPECT_EQ(frame.top, slack_y / 2);

  ASSERT_TRUE(::PostMessageA(window, WM_CLOSE, 0, 0));
  EXPECT_TRUE(program->WaitForEnd(kEndMs));
  EXPECT_EQ(program->ExitCode(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Spellings, SettingsSwitchTest,
                         ::testing::Values(SwitchCase{"Upper", "/C"}, SwitchCase{"Lower", "/c"},
                                           SwitchCase{"WithANumber", "/c:1234"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hosttest
