// "/P": the real program puts its caption panel into a preview window that
// the test makes, and ends when the window goes or closes the panel.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <ostream>
#include <string>

#include "tests/windows/host/child_process.h"
#include "tests/windows/host/screen_capture.h"

namespace hosttest {
namespace {

constexpr int kPreviewWidth = 200;  // client pixels of the preview window
constexpr int kPreviewHeight = 150;
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
// Starting a Wine process takes a while; once the form is loaded, the
// watchdog's 400 ms tick comes well within this.
constexpr DWORD kStartMs = 10000;
constexpr DWORD kWithinATickMs = 1500;

// A plain top-level window with a client area of 200 x 150 pixels, topmost
// so that the screen shows the panel inside it.
HWND MakePreviewWindow() {
  WNDCLASSA window_class{};
  window_class.lpfnWndProc = ::DefWindowProcA;
  window_class.hInstance = ::GetModuleHandleA(nullptr);
  window_class.hbrBackground = static_cast<HBRUSH>(::GetStockObject(GRAY_BRUSH));
  window_class.lpszClassName = "TilveraTestPreviewWindow";
  ::RegisterClassA(&window_class);
  RECT frame{0, 0, kPreviewWidth, kPreviewHeight};
  ::AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, WS_EX_TOPMOST);
  return ::CreateWindowExA(WS_EX_TOPMOST, window_class.lpszClassName, "preview window",
                           WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100, frame.right - frame.left,
                           frame.bottom - frame.top, nullptr, nullptr, window_class.hInstance,
                           nullptr);
}

std::string HandleText(HWND window) {
  return std::to_string(static_cast<long long>(reinterpret_cast<INT_PTR>(window)));
}

class PreviewModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    preview_ = MakePreviewWindow();
    ASSERT_NE(preview_, nullptr);
    program_ = StartScreenSaver("/p " + HandleText(preview_));
    ASSERT_TRUE(program_->Started());
    ASSERT_TRUE(
        PumpUntil([&] { return (panel_ = ::GetWindow(preview_, GW_CHILD)) != nullptr; }, kStartMs))
        << "no panel came into the preview window";
  }

  void TearDown() override {
    if (::IsWindow(preview_)) ::DestroyWindow(preview_);
  }

  HWND HiddenForm() const {
    const auto forms = CaptionWindowsOf(program_->Id());
    return forms.size() == 1 ? forms[0] : nullptr;
  }

  HWND preview_ = nullptr;
  HWND panel_ = nullptr;
  std::unique_ptr<ChildProcess> program_;
};

TEST_F(PreviewModeTest, PanelFillsThePreviewWindowWhileTheFormStaysHidden) {
  DWORD owner = 0;
  ::GetWindowThreadProcessId(panel_, &owner);
  EXPECT_EQ(owner, program_->Id());
  EXPECT_EQ(::GetAncestor(panel_, GA_PARENT), preview_);
  RECT place{};
  ::GetWindowRect(panel_, &place);
  ::MapWindowPoints(nullptr, preview_, reinterpret_cast<POINT*>(&place), 2);
  EXPECT_EQ(place.left, 0);
  EXPECT_EQ(place.top, 0);
  EXPECT_EQ(place.right, kPreviewWidth);
  EXPECT_EQ(place.bottom, kPreviewHeight);

  const HWND form = HiddenForm();
  ASSERT_NE(form, nullptr) << "one top-level window with the caption";
  EXPECT_FALSE(::IsWindowVisible(form));
  EXPECT_FALSE(ShowsAWindow(program_->Id()));
}

TEST_F(PreviewModeTest, PanelShowsItsLabelsWhereTheyStand) {
  HDC screen = ::GetDC(nullptr);
  const int dpi = ::GetDeviceCaps(screen, LOGPIXELSX);
  ::ReleaseDC(nullptr, screen);
  ASSERT_EQ(dpi, 96) << "the places below are 15 twips to the pixel";

  ScreenCapture shot;
  ASSERT_TRUE(PumpUntil(
      [&] {
        shot = CaptureClientArea(preview_);
        return shot.Contains(kRed, RECT{0, 0, kPreviewWidth, kPreviewHeight});
      },
      kStartMs))
      << "the panel never painted";

  // Each label as stored, in pixels (left, top, right, bottom): some of its
  // colour must lie inside. The captions are sized by their font, so the
  // boxes are only where the text begins.
  struct Case {
    const char* label;
    RECT box;
    COLORREF color;
  };
  const Case cases[] = {
      {"Tilvera", {32, 0, 121, 21}, kWhite},         {" Panoramik", {32, 16, 116, 37}, kWhite},
      {"Ekran Koruyucu", {32, 48, 119, 63}, kWhite}, {"( Ver.1.0.0.3 )", {40, 64, 108, 79}, kWhite},
      {"web address", {16, 88, 125, 110}, kRed},
  };
  for (const Case& c : cases) EXPECT_TRUE(shot.Contains(c.color, c.box)) << c.label;

  // Nothing white left of the white labels or below them, nothing red above
  // the address, and the panel's black around them.
  EXPECT_FALSE(shot.Contains(kWhite, RECT{0, 0, 32, kPreviewHeight}));
  EXPECT_FALSE(shot.Contains(kWhite, RECT{0, 88, kPreviewWidth, kPreviewHeight}));
  EXPECT_FALSE(shot.Contains(kRed, RECT{0, 0, kPreviewWidth, 88}));
  EXPECT_EQ(shot.At(0, 0), kBlack);
  EXPECT_EQ(shot.At(kPreviewWidth - 1, kPreviewHeight - 1), kBlack);
}

TEST_F(PreviewModeTest, CloseTakesThePanelBackAndTheNextTickEndsTheProcess) {
  DWORD_PTR answer = 1;
  ASSERT_NE(::SendMessageTimeoutA(panel_, WM_CLOSE, 0, 0, SMTO_NORMAL, 2000, &answer), 0);
  EXPECT_EQ(answer, 0u);
  // At once: the panel is out of the preview window, back in the hidden
  // form, and not closed.
  EXPECT_EQ(::GetWindow(preview_, GW_CHILD), nullptr);
  EXPECT_TRUE(::IsWindow(panel_));
  EXPECT_EQ(::GetAncestor(panel_, GA_PARENT), HiddenForm());
  EXPECT_TRUE(program_->WaitForEnd(kWithinATickMs));
  EXPECT_EQ(program_->ExitCode(), 0u);
}

TEST_F(PreviewModeTest, DestroyingThePreviewWindowEndsTheProcessWithinATick) {
  ASSERT_TRUE(::DestroyWindow(preview_));
  EXPECT_TRUE(program_->WaitForEnd(kWithinATickMs));
  EXPECT_EQ(program_->ExitCode(), 0u);
}

TEST_F(PreviewModeTest, OtherMessagesReachThePanelsOwnProcedure) {
  const char text[] = "panel text";
  DWORD_PTR answer = 0;
  ASSERT_NE(::SendMessageTimeoutA(panel_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text),
                                  SMTO_NORMAL, 2000, &answer),
            0);
  EXPECT_EQ(answer, static_cast<DWORD_PTR>(TRUE));
  char read_back[32] = {};
  ASSERT_NE(::SendMessageTimeoutA(panel_, WM_GETTEXT, sizeof read_back,
                                  reinterpret_cast<LPARAM>(read_back), SMTO_NORMAL, 2000, &answer),
            0);
  EXPECT_EQ(answer, sizeof text - 1);
  EXPECT_STREQ(read_back, text);
  // Nothing of this takes the panel back.
  EXPECT_EQ(::GetAncestor(panel_, GA_PARENT), preview_);
}

TEST_F(PreviewModeTest, AViewerStartedMeanwhileIsRefused) {
  EXPECT_TRUE(StartedViewerIsRefused(kStartMs));
  EXPECT_EQ(::GetAncestor(panel_, GA_PARENT), preview_);
}

// A handle that names no window: the form loads hidden, and its first tick
// unloads it; nothing is shown.
struct NoWindowCase {
  const char* name;
  std::string (*arguments)();
};
// Names the case in the test listing.
void PrintTo(const NoWindowCase& c, std::ostream* out) { *out << c.name; }

class PreviewWithoutAWindowTest : public ::testing::TestWithParam<NoWindowCase> {};

TEST_P(PreviewWithoutAWindowTest, EndsQuietlyWithinATick) {
  auto program = StartScreenSaver(GetParam().arguments());
  ASSERT_TRUE(program->Started());
  ASSERT_TRUE(PumpUntil([&] { return !CaptionWindowsOf(program->Id()).empty(); }, kStartMs))
      << "the preview form never loaded";
  bool showed_window = false;
  EXPECT_TRUE(program->WaitForEnd(
      kWithinATickMs, [&] { showed_window = showed_window || ShowsAWindow(program->Id()); }));
  EXPECT_FALSE(showed_window);
  EXPECT_EQ(program->ExitCode(), 0u);
}

std::string ZeroHandle() { return "/p 0"; }
std::string NoNumber() { return "/p xyz"; }
// The handle of a window that the test made and destroyed again.
std::string GoneWindowHandle() {
  HWND window = ::CreateWindowExA(0, "STATIC", "gone", 0, 0, 0, 10, 10, nullptr, nullptr,
                                  ::GetModuleHandleA(nullptr), nullptr);
  ::DestroyWindow(window);
  return "/p " + HandleText(window);
}

INSTANTIATE_TEST_SUITE_P(HandleTexts, PreviewWithoutAWindowTest,
                         ::testing::Values(NoWindowCase{"Zero", ZeroHandle},
                                           NoWindowCase{"GoneWindow", GoneWindowHandle},
                                           NoWindowCase{"NoNumber", NoNumber}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hosttest
