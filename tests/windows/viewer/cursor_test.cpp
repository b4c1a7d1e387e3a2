// The cursor modules: the shared cursor point and the small cursor routines.
#include <windows.h>

#include <gtest/gtest.h>

#include "tests/windows/viewer/viewer_fixture.h"
#include "viewer/win/fare.h"

namespace {

POINT CursorNow() {
  POINT point{};
  ::GetCursorPos(&point);
  return point;
}

TEST(CursorModulesTest, SetMousePosMovesTheCursorAndGetMousePosPicksItUp) {
  Fare::CursorPoint = Fare::Point32{7, 9};
  const std::int32_t x = 100, y = 200;
  Fare::SetMousePos(x, y);
  EXPECT_EQ(CursorNow().x, 100);
  EXPECT_EQ(CursorNow().y, 200);
  EXPECT_EQ(Fare::CursorPoint.x, 7) << "SetMousePos left the shared point alone";
  EXPECT_EQ(Fare::CursorPoint.y, 9);
  Fare::GetMousePos();
  EXPECT_EQ(Fare::CursorPoint.x, 100);
  EXPECT_EQ(Fare::CursorPoint.y, 200);
}

TEST(CursorModulesTest, MouseXAndMouseYReadTheCursorAnewAndLeaveTheSharedPointAlone) {
  Fare::CursorPoint = Fare::Point32{7, 9};
  ::SetCursorPos(300, 400);
  EXPECT_EQ(FareÖğren::MouseX(), 300);
  // A cursor that moves between the two calls gives the x of one position
  // and the y of the other.
  ::SetCursorPos(310, 410);
  EXPECT_EQ(FareÖğren::MouseY(), 410);
  EXPECT_EQ(FareÖğren::MouseX(), 310);
  EXPECT_EQ(Fare::CursorPoint.x, 7);
  EXPECT_EQ(Fare::CursorPoint.y, 9);
}

TEST(CursorModulesTest, HideMouseAndShowMouseStepTheDisplayCount) {
  const int before = viewer_test::CursorDisplayCount();
  FareGösterGizle::HideMouse();
  EXPECT_EQ(viewer_test::CursorDisplayCount(), before - 1);
  FareGösterGizle::ShowMouse();
  EXPECT_EQ(viewer_test::CursorDisplayCount(), before);
}

}  // namespace
