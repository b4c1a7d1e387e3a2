// The viewer window as it is shown, laid out, left and ended.
#include <windows.h>

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "tests/windows/viewer/viewer_fixture.h"
#include "viewer/gl/gl_api.h"
#include "viewer/gl/texture.h"
#include "viewer/win/fare.h"
#include "viewer/win/gl_deklarace.h"
#include "viewer/win/gl_inicializace.h"
#include "viewer/win/prn_scr.h"

namespace {

using viewer_test::AsLongPtr;
using viewer_test::CursorDisplayCount;
using viewer_test::g_boxes;
using viewer_test::g_ends;
using viewer_test::PlaceInParent;
using viewer_test::WindowProcOf;

class ViewerFormTest : public viewer_test::ViewerTest {};

// Everything is checked before any message is pumped, so no tick has run.
TEST_F(ViewerFormTest, ShowsTheStartStateBeforeTheFirstTick) {
  Form1& form = ShowViewer();
  const tilvera::ViewState& view = form.View;
  EXPECT_EQ(view.FieldOfView, 100);
  EXPECT_EQ(view.SphereScale, 0.6f);
  EXPECT_EQ(view.Pitch, 0.0f);
  EXPECT_EQ(view.Yaw, 0.0f);
  EXPECT_EQ(view.Roll, 0.0f);
  EXPECT_EQ(view.EyePosition.x, 0.0f);
  EXPECT_EQ(view.EyePosition.y, 0.0f);
  EXPECT_EQ(view.EyePosition.z, 18.0f);
  EXPECT_EQ(view.LookAtPoint.x, 0.0f);
  EXPECT_EQ(view.LookAtPoint.y, 0.0f);
  EXPECT_EQ(view.LookAtPoint.z, 0.0f);
  EXPECT_EQ(view.LastCursorX, 0.0f);
  EXPECT_EQ(view.LastCursorY, 0.0f);
  EXPECT_EQ(view.TourCounter, 0);
  EXPECT_EQ(GLdeklarace::SavedActiveWindow, nullptr) << "a tour tick ran during Show";

  EXPECT_EQ(CursorDisplayCount(), cursor_before_load_ - 1);

  // The banner follows GL's largest texture size: exactly 1024 gets the
  // small photo and the low-quality banner.
  const bool low = tilvera::gl::MaxTextureSize() == 1024;
  EXPECT_EQ(form.Foto_Dusuk_Mesaj.Visible(), low);
  EXPECT_EQ(form.Foto_Orta_Mesaj.Visible(), !low);
  EXPECT_EQ(::IsWindowVisible(form.Foto_Dusuk_Mesaj.hWnd()) != FALSE, low);
  EXPECT_EQ(::IsWindowVisible(form.Foto_Orta_Mesaj.hWnd()) != FALSE, !low);
  EXPECT_FALSE(form.Picture2.Visible());
  EXPECT_FALSE(::IsWindowVisible(form.Picture2.hWnd()));

  RECT window{}, client{}, surface{};
  ::GetWindowRect(form.hWnd(), &window);
  ::GetClientRect(form.hWnd(), &client);
  EXPECT_EQ(window.left, 0);
  EXPECT_EQ(window.top, 0);
  EXPECT_EQ(window.right, ::GetSystemMetrics(SM_CXSCREEN));
  EXPECT_EQ(window.bottom, ::GetSystemMetrics(SM_CYSCREEN));
  EXPECT_EQ(client.right, 1024);
  EXPECT_EQ(client.bottom, 768);
  surface = PlaceInParent(form.Picture1.hWnd());
  EXPECT_EQ(surface.left, 0);
  EXPECT_EQ(surface.top, 0);
  EXPECT_EQ(surface.right, client.right);
  EXPECT_EQ(surface.bottom, client.bottom);

  const LONG_PTR style = ::GetWindowLongPtrA(form.hWnd(), GWL_STYLE);
  const LONG_PTR ex_style = ::GetWindowLongPtrA(form.hWnd(), GWL_EXSTYLE);
  EXPECT_EQ(style & (WS_CAPTION | WS_THICKFRAME | WS_BORDER | WS_DLGFRAME), 0);
  EXPECT_NE(ex_style & WS_EX_TOPMOST, 0) << "Activate makes the window topmost";
  EXPECT_NE(ex_style & WS_EX_TOOLWINDOW, 0) << "no taskbar button";
  EXPECT_EQ(ex_style & WS_EX_APPWINDOW, 0) << "no taskbar button";
  char caption[64] = {};
  ::GetWindowTextA(form.hWnd(), caption, sizeof caption);
  EXPECT_STREQ(caption, "Tilvera Panoramik Ekran Koruyucusu");
  EXPECT_EQ(::GetFocus(), form.Picture1.hWnd());

  EXPECT_EQ(form.TextureNames[1], 0);
  EXPECT_NE(form.TextureNames[0], 0);
  EXPECT_EQ(glIsTexture(static_cast<GLuint>(form.TextureNames[0])), GL_TRUE);

  // Both hooks are in place and keep the procedures that the windows had.
  EXPECT_EQ(WindowProcOf(form.Picture1.hWnd()), AsLongPtr(&GLinicializace::WheelWindowProc));
  EXPECT_EQ(WindowProcOf(form.hWnd()), AsLongPtr(&PrnScr::PrnScrWindowProc));
  EXPECT_EQ(GLinicializace::PrevWheelProc, picture1_proc_before_hook_);
  EXPECT_EQ(PrnScr::PrevPrnScrProc, form1_proc_before_block_);

  EXPECT_TRUE(g_ends.empty());
  EXPECT_TRUE(g_boxes.empty());
}

TEST_F(ViewerFormTest, FirstFrameShowsThePhotoAtThreeQuartersAcrossHalfWayUp) {
  Form1& form = ShowViewer();
  ASSERT_EQ(form.View.TourCounter, 0);
  viewer_test::ExpectCentreShowsPhoto(form);
}

struct BannerPlace {
  int width, height;  // the window's size, pixels
  int left, top;      // both banners inside Picture1
};

TEST_F(ViewerFormTest, ResizeCentresBothBannersAndTheClockHidesThemForGood) {
  const DWORD loaded_at = ::GetTickCount();
  Form1& form = ShowViewer();
  const BannerPlace places[] = {
      {1024, 768, 207, 344},
      {1366, 768, 378, 344},
      {640, 480, 15, 200},
  };
  for (const BannerPlace& place : places) {
    SCOPED_TRACE(std::to_string(place.width) + " x " + std::to_string(place.height));
    form.Move(0, 0, place.width, place.height);
    ASSERT_EQ(form.ScaleWidth(), place.width);
    ASSERT_EQ(form.ScaleHeight(), place.height);
    RECT surface{};
    ::GetClientRect(form.Picture1.hWnd(), &surface);
    EXPECT_EQ(surface.right, place.width);
    EXPECT_EQ(surface.bottom, place.height);
    for (rt::PictureBox* banner : {&form.Foto_Orta_Mesaj, &form.Foto_Dusuk_Mesaj}) {
      EXPECT_EQ(banner->Left(), place.left);
      EXPECT_EQ(banner->Top(), place.top);
      const RECT shown = PlaceInParent(banner->hWnd());
      EXPECT_EQ(shown.left, place.left);
      EXPECT_EQ(shown.top, place.top);
      EXPECT_EQ(shown.right - shown.left, 610);
      EXPECT_EQ(shown.bottom - shown.top, 80);
    }
  }
  form.Move(0, 0, 1024, 768);

  const auto both_hidden = [&] {
    return !form.Foto_Orta_Mesaj.Visible() && !form.Foto_Dusuk_Mesaj.Visible();
  };
  ASSERT_FALSE(both_hidden());
  ASSERT_TRUE(viewer_test::PumpUntil(both_hidden, 10000));
  // A clock never fires early; the tick count is coarse, hence the margin.
  EXPECT_GE(::GetTickCount() - loaded_at, 4900u);
  EXPECT_FALSE(::IsWindowVisible(form.Foto_Orta_Mesaj.hWnd()));
  EXPECT_FALSE(::IsWindowVisible(form.Foto_Dusuk_Mesaj.hWnd()));
  EXPECT_FALSE(form.Timer2.Enabled());
  EXPECT_TRUE(form.Timer1.Enabled());

  form.Move(0, 0, 640, 480);
  form.Move(0, 0, 1024, 768);
  EXPECT_TRUE(both_hidden());
  EXPECT_FALSE(::IsWindowVisible(form.Foto_Orta_Mesaj.hWnd()));
  EXPECT_FALSE(::IsWindowVisible(form.Foto_Dusuk_Mesaj.hWnd()));
  EXPECT_TRUE(g_ends.empty()) << "the tour ended the program while the clock ran";
}

// What every regular way out leaves behind at the moment the program ends.
void ExpectOneExitSequence(int cursor_before_load, LONG_PTR picture1_proc, LONG_PTR form1_proc) {
  ASSERT_EQ(g_ends.size(), 1u);
  EXPECT_EQ(g_ends[0].cursor_count, cursor_before_load);
  EXPECT_EQ(g_ends[0].picture1_proc, picture1_proc);
  EXPECT_EQ(g_ends[0].form1_proc, form1_proc);
  EXPECT_EQ(CursorDisplayCount(), cursor_before_load);
}

TEST_F(ViewerFormTest, ClosingRunsTheExitSequenceOnce) {
  Form1& form = ShowViewer();
  ::SendMessageA(form.hWnd(), WM_CLOSE, 0, 0);
  ExpectOneExitSequence(cursor_before_load_, picture1_proc_before_hook_, form1_proc_before_block_);
  viewer_test::PumpPending();
  EXPECT_EQ(g_ends.size(), 1u) << "a second exit sequence followed";
  EXPECT_TRUE(g_boxes.empty());
}

struct KeyPress {
  UINT message;
  WPARAM key;
  LPARAM flags;
};

struct LeavingKeys {
  const char* name;
  std::vector<KeyPress> presses;  // the last one leaves
};

void PrintTo(const LeavingKeys& keys, std::ostream* out) { *out << keys.name; }

class LeavingKeysTest : public viewer_test::ViewerTest,
                        public ::testing::WithParamInterface<LeavingKeys> {};

constexpr LPARAM kAltDown = 1 << 29;

TEST_P(LeavingKeysTest, RunTheExitSequenceFromPicture1) {
  Form1& form = ShowViewer();
  const std::vector<KeyPress>& presses = GetParam().presses;
  for (std::size_t i = 0; i < presses.size(); ++i) {
    form.View.TourCounter = 42;
    ::SendMessageA(form.Picture1.hWnd(), presses[i].message, presses[i].key, 1 | presses[i].flags);
    EXPECT_EQ(form.View.TourCounter, 0) << "key " << i << " did not reach key_isle";
    if (i + 1 < presses.size()) {
      ASSERT_TRUE(g_ends.empty()) << "key " << i << " ended it";
    }
  }
  ExpectOneExitSequence(cursor_before_load_, picture1_proc_before_hook_, form1_proc_before_block_);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LeavingKeysTest,
    ::testing::Values(
        LeavingKeys{"F10", {{WM_SYSKEYDOWN, VK_F10, 0}}},
        LeavingKeys{"AltF10", {{WM_SYSKEYDOWN, VK_F10, kAltDown}}},
        LeavingKeys{"EscTwice", {{WM_KEYDOWN, VK_ESCAPE, 0}, {WM_KEYDOWN, VK_ESCAPE, 0}}},
        LeavingKeys{"F1ThenEsc", {{WM_KEYDOWN, VK_F1, 0}, {WM_KEYDOWN, VK_ESCAPE, 0}}},
        LeavingKeys{"EscF9EscEsc",
                    {{WM_KEYDOWN, VK_ESCAPE, 0},
                     {WM_KEYDOWN, VK_F9, 0},
                     {WM_KEYDOWN, VK_ESCAPE, 0},
                     {WM_KEYDOWN, VK_ESCAPE, 0}}}),
    [](const ::testing::TestParamInfo<LeavingKeys>& info) { return info.param.name; });

TEST_F(ViewerFormTest, FirstEscShowsTheKeyHelpCentred) {
  Form1& form = ShowViewer();
  ::SendMessageA(form.Picture1.hWnd(), WM_KEYDOWN, VK_ESCAPE, 1);
  EXPECT_TRUE(g_ends.empty());
  EXPECT_TRUE(form.Picture2.Visible());
  EXPECT_TRUE(::IsWindowVisible(form.Picture2.hWnd()));
  const RECT help = PlaceInParent(form.Picture2.hWnd());
  EXPECT_EQ(help.left, 187);
  EXPECT_EQ(help.top, 239);
  EXPECT_EQ(help.right - help.left, 650);
  EXPECT_EQ(help.bottom - help.top, 290);
  // The help lies above the drawing surface.
  EXPECT_EQ(::GetWindow(form.hWnd(), GW_CHILD), form.Picture2.hWnd());
}

// Keys and mouse moves reach the view from every picture box of the window,
// one command per key-down, auto-repeats included.
TEST_F(ViewerFormTest, EveryPictureBoxPassesKeysAndMouseMovesOn) {
  Form1& form = ShowViewer();
  rt::PictureBox* const boxes[] = {&form.Picture1,         &form.Picture2,   &form.Foto_Orta_Mesaj,
                                   &form.Foto_Dusuk_Mesaj, &form.Foto_Buyuk, &form.Foto_Kucuk};
  constexpr LPARAM kRepeat = 1 << 30;  // the key was down before
  const KeyPress held_right[] = {
      {WM_KEYDOWN, VK_RIGHT, 1},
      {WM_KEYDOWN, VK_RIGHT, kRepeat | 1},
      {WM_KEYDOWN, VK_RIGHT, kRepeat | 3},  // a repeat count of 3 is still one key-down
      {WM_SYSKEYDOWN, VK_RIGHT, kRepeat | kAltDown | 1},
  };
  float yaw = form.View.Yaw;
  for (rt::PictureBox* box : boxes) {
    for (const KeyPress& press : held_right) {
      form.View.TourCounter = 17;
      ::SendMessageA(box->hWnd(), press.message, press.key, press.flags);
      yaw += 1.0f;
      EXPECT_EQ(form.View.Yaw, yaw);
      EXPECT_EQ(form.View.TourCounter, 0);
    }
    form.View.TourCounter = 17;
    ::SendMessageA(box->hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(3, 4));
    EXPECT_EQ(form.View.TourCounter, 0);
  }
  EXPECT_TRUE(g_ends.empty());
}

TEST_F(ViewerFormTest, HoldingRightTenKeyDownsTurnsTenDegrees) {
  Form1& form = ShowViewer();
  for (int i = 0; i < 10; ++i) {
    const LPARAM flags = i == 0 ? 1 : (1 << 30) | 1;
    ::SendMessageA(form.Picture1.hWnd(), WM_KEYDOWN, VK_RIGHT, flags);
  }
  EXPECT_EQ(form.View.Yaw, 10.0f);
  EXPECT_EQ(form.View.Pitch, 0.0f);
}

TEST_F(ViewerFormTest, FirstMouseMoveRecentresTheCursorAndTurnsNothing) {
  Form1& form = ShowViewer();
  ::SendMessageA(form.Picture1.hWnd(), WM_MOUSEMOVE, 0, MAKELPARAM(700, 100));
  EXPECT_EQ(form.View.Yaw, 0.0f);
  EXPECT_EQ(form.View.Pitch, 0.0f);
  EXPECT_EQ(form.View.LastCursorX, 512.0f);
  EXPECT_EQ(form.View.LastCursorY, 384.0f);
  EXPECT_EQ(Fare::CursorPoint.x, 512);
  EXPECT_EQ(Fare::CursorPoint.y, 384);
  POINT cursor{};
  ::GetCursorPos(&cursor);
  EXPECT_EQ(cursor.x, 512);
  EXPECT_EQ(cursor.y, 384);
}

// Matrices that no redraw of the viewer would leave.
void LoadMarkerMatrices() {
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glTranslatef(1.0f, 2.0f, 3.0f);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glTranslatef(4.0f, 5.0f, 6.0f);
}

void ExpectMarkerMatrices() {
  GLfloat projection[16] = {}, modelview[16] = {};
  glGetFloatv(GL_PROJECTION_MATRIX, projection);
  glGetFloatv(GL_MODELVIEW_MATRIX, modelview);
  EXPECT_EQ(projection[12], 1.0f);
  EXPECT_EQ(projection[13], 2.0f);
  EXPECT_EQ(projection[14], 3.0f);
  EXPECT_EQ(modelview[0], 1.0f);
  EXPECT_EQ(modelview[12], 4.0f);
  EXPECT_EQ(modelview[13], 5.0f);
  EXPECT_EQ(modelview[14], 6.0f);
}

// A window of another thread, standing for another program's: made the
// foreground window, it leaves the viewer's thread with no active window.
class ForeignWindow {
 public:
  ForeignWindow() {
    ready_ = ::CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = std::thread([this] {
      thread_id_ = ::GetCurrentThreadId();
      window_ = ::CreateWindowExA(0, "STATIC", "another program's window",
                                  WS_OVERLAPPEDWINDOW | WS_VISIBLE, 50, 50, 200, 100, nullptr,
                                  nullptr, ::GetModuleHandleA(nullptr), nullptr);
      ::SetForegroundWindow(window_);
      ::SetEvent(ready_);
      MSG msg;
      while (::GetMessageA(&msg, nullptr, 0, 0) > 0) ::DispatchMessageA(&msg);
      ::DestroyWindow(window_);
    });
    ::WaitForSingleObject(ready_, 10000);
  }
  ~ForeignWindow() {
    ::PostThreadMessageA(thread_id_, WM_QUIT, 0, 0);
    thread_.join();
    ::CloseHandle(ready_);
  }
  HWND hWnd() const { return window_; }

 private:
  HANDLE ready_ = nullptr;
  std::thread thread_;
  DWORD thread_id_ = 0;
  HWND window_ = nullptr;
};

TEST_F(ViewerFormTest, AnotherActiveWindowEndsTheProgramAtTheNextTickWithoutRestoring) {
  Form1& form = ShowViewer();
  ASSERT_EQ(::GetActiveWindow(), form.hWnd());
  form.TourTick();
  ASSERT_EQ(GLdeklarace::SavedActiveWindow, form.hWnd());
  ASSERT_TRUE(g_ends.empty());

  form.Timer1.SetEnabled(false);  // the test runs the next tick itself
  ForeignWindow other;
  ASSERT_NE(other.hWnd(), nullptr);
  ASSERT_TRUE(viewer_test::PumpUntil([&] { return ::GetActiveWindow() != form.hWnd(); }, 5000))
      << "the other window never became active";
  EXPECT_TRUE(g_ends.empty()) << "losing the activation is no exit sequence";

  // 299 + 1 would run the last zoom step and the first turn.
  form.View.TourCounter = 299;
  LoadMarkerMatrices();
  form.TourTick();

  ASSERT_EQ(g_ends.size(), 1u);
  EXPECT_EQ(g_ends[0].cursor_count, cursor_before_load_ - 1) << "the cursor was shown again";
  EXPECT_EQ(g_ends[0].picture1_proc, AsLongPtr(&GLinicializace::WheelWindowProc));
  EXPECT_EQ(g_ends[0].form1_proc, AsLongPtr(&PrnScr::PrnScrWindowProc));
  EXPECT_EQ(form.View.FieldOfView, 100);
  EXPECT_EQ(form.View.Yaw, 0.0f);
  EXPECT_EQ(form.View.Pitch, 0.0f);
  EXPECT_EQ(form.View.TourCounter, 300) << "counted, then ended before the blocks";
  ExpectMarkerMatrices();
  EXPECT_EQ(GLdeklarace::SavedActiveWindow, form.hWnd()) << "the stored window is never replaced";
}

TEST_F(ViewerFormTest, TheRunningTourEndsTheProgramOnceAnotherProgramIsInFront) {
  Form1& form = ShowViewer();
  ASSERT_TRUE(
      viewer_test::PumpUntil([] { return GLdeklarace::SavedActiveWindow != nullptr; }, 5000));
  ASSERT_EQ(GLdeklarace::SavedActiveWindow, form.hWnd());
  ForeignWindow other;
  ASSERT_TRUE(viewer_test::PumpUntil([] { return !g_ends.empty(); }, 5000));
  EXPECT_EQ(g_ends[0].cursor_count, cursor_before_load_ - 1);
  EXPECT_EQ(g_ends[0].picture1_proc, AsLongPtr(&GLinicializace::WheelWindowProc));
  EXPECT_EQ(g_ends[0].form1_proc, AsLongPtr(&PrnScr::PrnScrWindowProc));
}

}  // namespace
