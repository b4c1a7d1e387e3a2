// The form-and-control layer as the viewer and the host rely on it.
#include <gtest/gtest.h>
#include <windows.h>

#include "runtime/win/app.h"
#include "runtime/win/form.h"
#include "runtime/win/label.h"
#include "runtime/win/picture_box.h"
#include "runtime/win/timer.h"

namespace {

class TwoBoxForm : public rt::Form {
 public:
  TwoBoxForm()
      : first(*this, 0, 0, 100, 100, PixelBox()),
        second(*this, 50, 50, 100, 100, PixelBox()),
        hint(*this, "İşlem Tuşları", 10, 10, 0, rt::Font{}) {
    SetScale(rt::ScaleMode::Pixels);
    SetBorderStyle(rt::BorderStyle::None);
    SetCaption("runtime form test");
  }
  static rt::PictureBoxOptions PixelBox() {
    rt::PictureBoxOptions options;
    options.scale = rt::ScaleMode::Pixels;
    return options;
  }
  rt::PictureBox first;
  rt::PictureBox second;
  rt::Label hint;
};

TEST(FormTest, AControlCreatedEarlierLiesAboveALaterSibling) {
  TwoBoxForm form;
  form.Load();
  ASSERT_TRUE(form.IsLoaded());
  // GW_CHILD gives the topmost child.
  EXPECT_EQ(::GetWindow(form.hWnd(), GW_CHILD), form.first.hWnd());
  EXPECT_EQ(::GetWindow(form.first.hWnd(), GW_HWNDNEXT), form.second.hWnd());
  form.Unload();
  EXPECT_FALSE(form.IsLoaded());
}

TEST(FormTest, KeyDownComesForSystemKeysToo) {
  TwoBoxForm form;
  std::vector<int> keys;
  form.first.OnKeyDown = [&](std::int16_t& code, std::int16_t&) { keys.push_back(code); };
  form.Load();
  ::SendMessageA(form.first.hWnd(), WM_KEYDOWN, VK_F1, 0);
  ::SendMessageA(form.first.hWnd(), WM_SYSKEYDOWN, VK_F10, 0);
  ::SendMessageA(form.first.hWnd(), WM_SYSKEYDOWN, 'X', 1 << 29);
  EXPECT_EQ(keys, (std::vector<int>{VK_F1, VK_F10, 'X'}));
  form.Unload();
}

TEST(FormTest, LoadedFormsKeepTheMessageLoopAlive) {
  EXPECT_EQ(rt::LoadedFormCount(), 0);
  TwoBoxForm form;
  form.Load();
  EXPECT_EQ(rt::LoadedFormCount(), 1);
  ::PostMessageA(form.hWnd(), WM_CLOSE, 0, 0);
  rt::RunMessageLoop();  // returns once the close has unloaded the form
  EXPECT_EQ(rt::LoadedFormCount(), 0);
}

}  // namespace
