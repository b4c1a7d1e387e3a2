// The pixel-format decision and the two boxes that stop the viewer's start-up.
// The platform cannot be made to fail, so the tests hand in their own
// choosers.
#include <windows.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "runtime/win/app.h"
#include "tests/windows/viewer/viewer_fixture.h"
#include "viewer/win/gl_inicializace.h"

namespace {

using viewer_test::g_boxes;
using viewer_test::g_ends;

PIXELFORMATDESCRIPTOR g_handed{};
int g_handed_count = 0;

int WINAPI ChooseNothing(HDC, const PIXELFORMATDESCRIPTOR*) { return 0; }
int WINAPI ChooseBeyondSixteenBits(HDC, const PIXELFORMATDESCRIPTOR*) { return 70000; }
// 65536 is 0 in its low 16 bits: it must not pass for "no format".
int WINAPI ChooseTwoToTheSixteenth(HDC, const PIXELFORMATDESCRIPTOR*) { return 65536; }
int WINAPI ChooseWithThePlatform(HDC dc, const PIXELFORMATDESCRIPTOR* pfd) {
  g_handed = *pfd;
  ++g_handed_count;
  return ::ChoosePixelFormat(dc, pfd);
}

const std::string kNoFormatText = "Fatal Error: Could not retrieve pixel format!";

TEST(PixelFormatDescriptorTest, AsksForDoubleBufferedRgbaWithDepthAndNothingElse) {
  const PIXELFORMATDESCRIPTOR pfd = GLinicializace::ViewerPixelFormatDescriptor();
  PIXELFORMATDESCRIPTOR expected;
  std::memset(&expected, 0, sizeof expected);
  expected.nSize = 40;
  expected.nVersion = 2;
  expected.dwFlags = 33;  // double buffer and OpenGL; not drawing to a window
  expected.iPixelType = PFD_TYPE_RGBA;
  expected.cColorBits = 24;
  expected.cDepthBits = 24;
  expected.iLayerType = PFD_MAIN_PLANE;
  EXPECT_EQ(sizeof pfd, 40u);
  EXPECT_EQ(std::memcmp(&pfd, &expected, sizeof pfd), 0);
}

// A window of its own per case: a pixel format is set once per window.
class PixelFormatWindow {
 public:
  PixelFormatWindow() {
    WNDCLASSA wc{};
    wc.style = CS_OWNDC;
    wc.lpfnWndProc = &::DefWindowProcA;
    wc.hInstance = ::GetModuleHandleA(nullptr);
    wc.lpszClassName = "TilveraPixelFormatProbe";
    ::RegisterClassA(&wc);
    window_ = ::CreateWindowExA(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 64, 64, nullptr, nullptr,
                                wc.hInstance, nullptr);
    dc_ = ::GetDC(window_);
  }
  ~PixelFormatWindow() { ::DestroyWindow(window_); }
  HDC dc() const { return dc_; }

 private:
  HWND window_ = nullptr;
  HDC dc_ = nullptr;
};

class SetupPixelFormatTest : public ::testing::Test {
 protected:
  void SetUp() override { viewer_test::RecordEndsAndBoxes(); }
  void TearDown() override { viewer_test::StopRecordingEndsAndBoxes(); }
  PixelFormatWindow window_;
};

TEST_F(SetupPixelFormatTest, NoMatchingFormatShowsOneFatalBoxAndEnds) {
  GLinicializace::SetupPixelFormat(window_.dc(), &ChooseNothing);
  ASSERT_EQ(g_boxes.size(), 1u);
  EXPECT_EQ(g_boxes[0].text, kNoFormatText);
  EXPECT_EQ(g_boxes[0].title, "Fatal Error In " + rt::App::Title());
  EXPECT_EQ(g_boxes[0].style, 16u);  // MB_OK | MB_ICONERROR
  ASSERT_EQ(g_ends.size(), 1u);
  EXPECT_EQ(g_ends[0].boxes_shown, 1u) << "the end comes after the box";
  EXPECT_EQ(::GetPixelFormat(window_.dc()), 0) << "no format was set";
}

TEST_F(SetupPixelFormatTest, IndexesBeyondSixteenBitsThrowForTheStartUpHandler) {
  for (auto chooser : {&ChooseBeyondSixteenBits, &ChooseTwoToTheSixteenth}) {
    EXPECT_THROW(GLinicializace::SetupPixelFormat(window_.dc(), chooser), std::exception);
  }
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_TRUE(g_ends.empty());
  EXPECT_EQ(::GetPixelFormat(window_.dc()), 0);
}

TEST_F(SetupPixelFormatTest, SetsTheChosenFormatWithTheDescriptorItWasChosenBy) {
  g_handed_count = 0;
  GLinicializace::SetupPixelFormat(window_.dc(), &ChooseWithThePlatform);
  ASSERT_EQ(g_handed_count, 1);
  const PIXELFORMATDESCRIPTOR expected = GLinicializace::ViewerPixelFormatDescriptor();
  EXPECT_EQ(std::memcmp(&g_handed, &expected, sizeof expected), 0);
  const int chosen = ::ChoosePixelFormat(window_.dc(), &expected);
  ASSERT_NE(chosen, 0);
  EXPECT_EQ(::GetPixelFormat(window_.dc()), chosen);
  EXPECT_TRUE(g_boxes.empty());
  EXPECT_TRUE(g_ends.empty());
}

// The viewer's own start-up with a chooser that fails: one box, then the
// end, before anything is hooked or hidden and before any texture or banner.
struct StartFailure {
  const char* name;
  GLinicializace::ChoosePixelFormatFn chooser;
  bool fatal_error_box;  // else the start-up failure box
};

void PrintTo(const StartFailure& failure, std::ostream* out) { *out << failure.name; }

class StartFailureTest : public viewer_test::ViewerTest,
                         public ::testing::WithParamInterface<StartFailure> {
 protected:
  void TearDown() override {
    GLinicializace::ViewerPixelFormatChooser = &::ChoosePixelFormat;
    ViewerTest::TearDown();
  }
};

TEST_P(StartFailureTest, ShowsOneBoxAndEndsBeforeAnythingIsHookedOrHidden) {
  GLinicializace::ViewerPixelFormatChooser = GetParam().chooser;
  ShowViewer();
  ASSERT_EQ(g_boxes.size(), 1u);
  const viewer_test::ShownBox& box = g_boxes[0];
  if (GetParam().fatal_error_box) {
    EXPECT_EQ(box.text, kNoFormatText);
    EXPECT_EQ(box.title, "Fatal Error In " + rt::App::Title());
    EXPECT_EQ(box.style, 16u);
  } else {
    const std::string head = "Hata Oluştu - ";
    const std::string tail = " Telefona bildire bildirebilirsiniz?";
    ASSERT_GT(box.text.size(), head.size() + tail.size()) << box.text;  // a number in between
    EXPECT_EQ(box.text.substr(0, head.size()), head);
    EXPECT_EQ(box.text.substr(box.text.size() - tail.size()), tail);
    EXPECT_EQ(box.title, rt::App::Title());
    EXPECT_EQ(box.style, 0u);  // OK alone, no icon
  }
  ASSERT_EQ(g_ends.size(), 1u);
  const viewer_test::EndSnapshot& end = g_ends[0];
  EXPECT_EQ(end.boxes_shown, 1u);
  EXPECT_EQ(end.cursor_count, cursor_before_load_) << "the cursor was hidden first";
  EXPECT_EQ(end.picture1_proc, picture1_proc_before_hook_) << "the wheel hook came first";
  EXPECT_EQ(end.form1_proc, form1_proc_before_block_) << "the Print Screen block came first";
  EXPECT_FALSE(end.banner_visible);
  EXPECT_EQ(end.texture_name, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Choosers, StartFailureTest,
    ::testing::Values(StartFailure{"NoMatchingFormat", &ChooseNothing, true},
                      StartFailure{"IndexBeyondSixteenBits", &ChooseBeyondSixteenBits, false},
                      StartFailure{"IndexTwoToTheSixteenth", &ChooseTwoToTheSixteenth, false}),
    [](const ::testing::TestParamInfo<StartFailure>& info) { return info.param.name; });

}  // namespace
