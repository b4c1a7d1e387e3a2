// The preview panel's hook and watchdog in the test process: what the real
// program's modes cannot show from outside.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>

#include "host/win/ekran_koru_yordam.h"
#include "host/win/frm_onizleme.h"
#include "tests/windows/host/child_process.h"

namespace hosttest {
namespace {

constexpr DWORD kWithinATickMs = 1500;

LRESULT CALLBACK OtherSubclass(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return ::DefWindowProcA(window, message, wparam, lparam);
}

// A preview window of this process with the form loaded into it, as "/P"
// does it at 15 twips per pixel.
class PreviewHookTest : public ::testing::Test {
 protected:
  void SetUp() override {
    preview_ = ::CreateWindowExA(0, "STATIC", "preview window", WS_OVERLAPPED, 0, 0, 200, 150,
                                 nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(preview_, nullptr);
    EkranKoruYordam::PreviewParent = static_cast<std::int32_t>(reinterpret_cast<INT_PTR>(preview_));
    EkranKoruYordam::TwipsX = 15;
    EkranKoruYordam::TwipsY = 15;
    form().Load();
    panel_ = form().Picture1.hWnd();
    ASSERT_EQ(::GetAncestor(panel_, GA_PARENT), preview_);
  }

  void TearDown() override {
    form().Unload();
    // The panel went with the preview window; the form can load afresh.
    ::DestroyWindow(preview_);
  }

  static FrmÖnizleme& form() { return FrmÖnizleme::Instance(); }

  HWND preview_ = nullptr;
  HWND panel_ = nullptr;
};

TEST_F(PreviewHookTest, AfterTheUnhookTheProcedureAnswersZeroAndASecondUnhookChangesNothing) {
  ASSERT_EQ(::GetWindowLongPtrA(panel_, GWLP_WNDPROC),
            reinterpret_cast<LONG_PTR>(&EkranKoruYordam::PreviewWindowProc));
  EkranKoruYordam::UnhookPreview(panel_);
  EXPECT_EQ(EkranKoruYordam::PrevPreviewProc, 0);
  EXPECT_NE(::GetWindowLongPtrA(panel_, GWLP_WNDPROC),
            reinterpret_cast<LONG_PTR>(&EkranKoruYordam::PreviewWindowProc));

  // Someone else subclasses the panel meanwhile: a second unhook keeps it.
  const LONG_PTR own =
      ::SetWindowLongPtrA(panel_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&OtherSubclass));
  EkranKoruYordam::UnhookPreview(panel_);
  EXPECT_EQ(::GetWindowLongPtrA(panel_, GWLP_WNDPROC), reinterpret_cast<LONG_PTR>(&OtherSubclass));
  ::SetWindowLongPtrA(panel_, GWLP_WNDPROC, own);

  // A message that still comes to the procedure is answered 0, unhandled:
  // the close leaves the panel where it is and the flag as it was.
  ::SetWindowTextA(panel_, "abc");
  EXPECT_EQ(EkranKoruYordam::PreviewWindowProc(panel_, WM_GETTEXTLENGTH, 0, 0), 0);
  EXPECT_EQ(EkranKoruYordam::PreviewWindowProc(panel_, WM_CLOSE, 0, 0), 0);
  EXPECT_EQ(::GetAncestor(panel_, GA_PARENT), preview_);
  EXPECT_EQ(EkranKoruYordam::PreviewAttached, -1);
}

TEST_F(PreviewHookTest, WatchdogTakesAnyFlagButMinusOneForDetached) {
  // Neither -1 nor 0: still detached. Unloading gives the panel its own
  // procedure back.
  EkranKoruYordam::PreviewAttached = 1;
  EXPECT_TRUE(PumpUntil([] { return !form().IsLoaded(); }, kWithinATickMs));
  EXPECT_EQ(EkranKoruYordam::PrevPreviewProc, 0);
  EXPECT_NE(::GetWindowLongPtrA(panel_, GWLP_WNDPROC),
            reinterpret_cast<LONG_PTR>(&EkranKoruYordam::PreviewWindowProc));
}

}  // namespace
}  // namespace hosttest
