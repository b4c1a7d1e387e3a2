// The two window-procedure hooks of the viewer: the wheel zoom on the
// drawing surface and the Print Screen block on the viewer window.
#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/windows/viewer/viewer_fixture.h"
#include "viewer/win/gl_inicializace.h"
#include "viewer/win/prn_scr.h"

namespace {

using viewer_test::AsLongPtr;
using viewer_test::g_ends;
using viewer_test::WindowProcOf;

// Stands in for the procedure that a hook replaced: records what reaches it
// and answers with a value of its own.
struct SpyCall {
  HWND window;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
  LONG_PTR window_proc_at_call;
};
std::vector<SpyCall> g_spy_calls;

LRESULT SpyAnswer(UINT message) { return 0x5A000 + message; }

LRESULT CALLBACK SpyProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  g_spy_calls.push_back(SpyCall{window, message, wparam, lparam, WindowProcOf(window)});
  return SpyAnswer(message);
}

struct Message {
  const char* what;
  UINT message;
  WPARAM wparam;
  LPARAM lparam;
};

// The wheel delta lies in the high word of the low 32 bits; on 64-bit
// Windows the WPARAM above them is 0, so the value is not negative as a
// whole WPARAM.
WPARAM Wheel(short delta, WORD keys = 0) {
  return static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(keys, static_cast<WORD>(delta))));
}

class HooksTest : public viewer_test::ViewerTest {};

TEST_F(HooksTest, TheWheelHookPassesEveryMessageOnWithItsResult) {
  Form1& form = ShowViewer();
  HWND surface = form.Picture1.hWnd();
  ASSERT_EQ(WindowProcOf(surface), AsLongPtr(&GLinicializace::WheelWindowProc));
  ASSERT_EQ(GLinicializace::PrevWheelProc, picture1_proc_before_hook_);
  const Message messages[] = {
      {"wheel toward the user", WM_MOUSEWHEEL, Wheel(-120), MAKELPARAM(100, 200)},
      {"wheel away", WM_MOUSEWHEEL, Wheel(240, MK_SHIFT), MAKELPARAM(1, 2)},
      {"paint", WM_PAINT, 0, 0},
      {"key down", WM_KEYDOWN, VK_RIGHT, 1},
      {"mouse move", WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(5, 6)},
      {"set cursor", WM_SETCURSOR, reinterpret_cast<WPARAM>(surface), MAKELPARAM(HTCLIENT, 0)},
      {"a message of our own", WM_APP + 7, 0xDEAD, 0xBEEF},
  };
  GLinicializace::PrevWheelProc = AsLongPtr(&SpyProc);
  for (const Message& m : messages) {
    SCOPED_TRACE(m.what);
    g_spy_calls.clear();
    const LRESULT result = ::SendMessageA(surface, m.message, m.wparam, m.lparam);
    EXPECT_EQ(result, SpyAnswer(m.message));
    ASSERT_EQ(g_spy_calls.size(), 1u);
    EXPECT_EQ(g_spy_calls[0].window, surface);
    EXPECT_EQ(g_spy_calls[0].message, m.message);
    EXPECT_EQ(g_spy_calls[0].wparam, m.wparam);
    EXPECT_EQ(g_spy_calls[0].lparam, m.lparam);
  }
  GLinicializace::PrevWheelProc = picture1_proc_before_hook_;
  // Through the real procedure behind it, a message's own answer comes back.
  ::SetWindowTextA(surface, "surface");
  EXPECT_EQ(::SendMessageA(surface, WM_GETTEXTLENGTH, 0, 0), 7);
}

struct WheelCase {
  const char* what;
  std::int32_t field_of_view_before;
  WPARAM wparam;
  std::int32_t field_of_view_after;
};

TEST_F(HooksTest, EachWheelMessageZoomsByFourWithoutRestartingTheTour) {
  Form1& form = ShowViewer();
  const WheelCase cases[] = {
      {"toward the user widens", 100, Wheel(-120), 104},
      {"away narrows", 100, Wheel(120), 96},
      {"a delta of 0 counts as away", 100, 0, 96},
      {"three notches at once are one step", 100, Wheel(-360, MK_CONTROL), 104},
      {"held at the widest", 118, Wheel(-120), 120},
      {"held at the narrowest", 62, Wheel(120), 60},
  };
  for (const WheelCase& c : cases) {
    SCOPED_TRACE(c.what);
    form.View.FieldOfView = c.field_of_view_before;
    form.View.TourCounter = 123;
    ::SendMessageA(form.Picture1.hWnd(), WM_MOUSEWHEEL, c.wparam, MAKELPARAM(512, 384));
    EXPECT_EQ(form.View.FieldOfView, c.field_of_view_after);
    EXPECT_EQ(form.View.TourCounter, 123);
  }
}

TEST_F(HooksTest, ThePrintScreenBlockSwallowsHotKeysAndPassesTheRestOn) {
  Form1& form = ShowViewer();
  HWND viewer = form.hWnd();
  ASSERT_EQ(WindowProcOf(viewer), AsLongPtr(&PrnScr::PrnScrWindowProc));
  ASSERT_EQ(PrnScr::PrnScrWindow, viewer);
  ASSERT_EQ(PrnScr::PrevPrnScrProc, form1_proc_before_block_);
  struct Case {
    Message m;
    bool swallowed;
  };
  const Case cases[] = {
      {{"Alt+Print Screen", WM_HOTKEY, 1, MAKELPARAM(MOD_ALT, VK_SNAPSHOT)}, true},
      {{"Print Screen", WM_HOTKEY, 2, MAKELPARAM(0, VK_SNAPSHOT)}, true},
      {{"a hot-key of another id", WM_HOTKEY, 9, MAKELPARAM(MOD_CONTROL, 'Q')}, true},
      {{"paint", WM_PAINT, 0, 0}, false},
      {{"key down", WM_KEYDOWN, VK_SNAPSHOT, 1}, false},
      {{"a message of our own", WM_APP + 3, 0x1234, 0x5678}, false},
  };
  PrnScr::PrevPrnScrProc = AsLongPtr(&SpyProc);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.m.what);
    g_spy_calls.clear();
    const LRESULT result = ::SendMessageA(viewer, c.m.message, c.m.wparam, c.m.lparam);
    if (c.swallowed) {
      EXPECT_EQ(result, 1);
      EXPECT_TRUE(g_spy_calls.empty());
    } else {
      EXPECT_EQ(result, SpyAnswer(c.m.message));
      ASSERT_EQ(g_spy_calls.size(), 1u);
      EXPECT_EQ(g_spy_calls[0].window, viewer);
      EXPECT_EQ(g_spy_calls[0].message, c.m.message);
      EXPECT_EQ(g_spy_calls[0].wparam, c.m.wparam);
      EXPECT_EQ(g_spy_calls[0].lparam, c.m.lparam);
    }
  }
  PrnScr::PrevPrnScrProc = form1_proc_before_block_;
}

TEST_F(HooksTest, DestroyPutsTheReplacedProcedureBackBeforeItPassesTheMessageOn) {
  Form1& form = ShowViewer();
  HWND viewer = form.hWnd();
  PrnScr::PrevPrnScrProc = AsLongPtr(&SpyProc);
  g_spy_calls.clear();
  EXPECT_EQ(::SendMessageA(viewer, WM_DESTROY, 0, 0), SpyAnswer(WM_DESTROY));
  ASSERT_EQ(g_spy_calls.size(), 1u);
  EXPECT_EQ(g_spy_calls[0].message, WM_DESTROY);
  EXPECT_EQ(g_spy_calls[0].window_proc_at_call, AsLongPtr(&SpyProc)) << "not unhooked first";
  EXPECT_EQ(WindowProcOf(viewer), AsLongPtr(&SpyProc));
  // Later messages go straight to the window's procedure: no hot-key is
  // swallowed any more.
  g_spy_calls.clear();
  EXPECT_EQ(::SendMessageA(viewer, WM_HOTKEY, 2, 0), SpyAnswer(WM_HOTKEY));
  EXPECT_EQ(g_spy_calls.size(), 1u);
  ::SetWindowLongPtrA(viewer, GWLP_WNDPROC, form1_proc_before_block_);
}

TEST_F(HooksTest, HotKeysStayRegisteredAfterTheBlockIsRemoved) {
  Form1& form = ShowViewer();
  HWND other = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 ::GetModuleHandleA(nullptr), nullptr);
  ASSERT_NE(other, nullptr);
  struct Combination {
    const char* what;
    int id;
    UINT modifiers;
  };
  const Combination combinations[] = {{"Alt+Print Screen", 1, MOD_ALT}, {"Print Screen", 2, 0}};

  PrnScr::UnblockPrintScreen();
  EXPECT_EQ(WindowProcOf(form.hWnd()), form1_proc_before_block_);
  for (const Combination& c : combinations) {
    SCOPED_TRACE(c.what);
    // Another window cannot take a combination that is still held.
    EXPECT_FALSE(::RegisterHotKey(other, 100 + c.id, c.modifiers, VK_SNAPSHOT));
    // The viewer window still holds it under its id...
    EXPECT_TRUE(::UnregisterHotKey(form.hWnd(), c.id));
    // ...and once let go, the combination is free again.
    EXPECT_TRUE(::RegisterHotKey(other, 100 + c.id, c.modifiers, VK_SNAPSHOT));
    ::UnregisterHotKey(other, 100 + c.id);
  }
  ::DestroyWindow(other);
}

// Dispatches what is queued and keeps what the viewer window answered to
// each hot-key message.
struct HotKeyAnswer {
  WPARAM id;
  LRESULT result;
};

// Pumps until the viewer window has answered a hot-key message or the time is
// up, keeping what the window answered to each.
std::vector<HotKeyAnswer> PumpForHotKeys(HWND viewer, DWORD timeout_ms) {
  std::vector<HotKeyAnswer> answers;
  const DWORD start = ::GetTickCount();
  while (answers.empty() && ::GetTickCount() - start <= timeout_ms) {
    MSG msg;
    while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
      ::TranslateMessage(&msg);
      const LRESULT result = ::DispatchMessageA(&msg);
      if (msg.message == WM_HOTKEY && msg.hwnd == viewer) answers.push_back({msg.wParam, result});
    }
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return answers;
}

void PressKey(WORD key, bool down) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = key;
  input.ki.wScan = static_cast<WORD>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = down ? 0 : KEYEVENTF_KEYUP;
  ::SendInput(1, &input, sizeof input);
}

TEST_F(HooksTest, PrintScreenKeysReachTheViewerAsHotKeysAnsweredOne) {
  Form1& form = ShowViewer();
  struct Case {
    const char* what;
    bool with_alt;
    WPARAM id;
  };
  const Case cases[] = {{"Print Screen", false, 2}, {"Alt+Print Screen", true, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.with_alt) PressKey(VK_MENU, true);
    PressKey(VK_SNAPSHOT, true);
    PressKey(VK_SNAPSHOT, false);
    if (c.with_alt) PressKey(VK_MENU, false);
    const std::vector<HotKeyAnswer> answers = PumpForHotKeys(form.hWnd(), 5000);
    ASSERT_FALSE(answers.empty()) << "no hot-key message reached the viewer window";
    for (const HotKeyAnswer& answer : answers) {
      EXPECT_EQ(answer.id, c.id);
      EXPECT_EQ(answer.result, 1);
    }
  }
  EXPECT_TRUE(g_ends.empty());
}

}  // namespace
