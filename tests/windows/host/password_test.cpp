// The screen-saver password check where the system has none (Wine has no
// password.cpl): a plain no, asked with the viewer window loaded but hidden.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <string_view>

#include "host/win/ekran_koru_yordam.h"
#include "runtime/win/app.h"
#include "runtime/win/files.h"
#include "runtime/win/msgbox.h"
#include "viewer/win/form1.h"

namespace hosttest {
namespace {

int g_boxes = 0;
int CountBox(std::string_view, unsigned, std::string_view) {
  ++g_boxes;
  return IDOK;
}
void IgnoreEnd() {}

TEST(VerifyPasswordTest, AnswersFalseWithTheViewerLoadedAndNotShown) {
  rt::SetMsgBoxHandlerForTests(CountBox);
  rt::SetEndHandlerForTests(IgnoreEnd);
  char system_folder[MAX_PATH + 1] = {};
  ::GetSystemDirectoryA(system_folder, MAX_PATH);
  ASSERT_FALSE(rt::FileExists(std::string(system_folder) + "\\password.cpl"))
      << "this system has a password check to ask";

  EXPECT_FALSE(EkranKoruYordam::VerifyPassword());
  ASSERT_TRUE(Form1::Instance().IsLoaded());
  EXPECT_FALSE(::IsWindowVisible(Form1::Instance().hWnd()));
  EXPECT_EQ(g_boxes, 0);
}

}  // namespace
}  // namespace hosttest
