#include "viewer/win/fare.h"

namespace Fare {

void GetMousePos() {
  // A failing call leaves the point as it was.
  POINT point{CursorPoint.x, CursorPoint.y};
  ::GetCursorPos(&point);
  CursorPoint = Point32{static_cast<std::int32_t>(point.x), static_cast<std::int32_t>(point.y)};
}

void SetMousePos(const std::int32_t& x, const std::int32_t& y) { ::SetCursorPos(x, y); }

}  // namespace Fare

namespace FareGösterGizle {

void HideMouse() { ::ShowCursor(0); }
void ShowMouse() { ::ShowCursor(-1); }

}  // namespace FareGösterGizle

namespace FareÖğren {
namespace {
POINT g_point{0, 0};  // apart from Fare::CursorPoint
}

std::int32_t MouseX() {
  ::GetCursorPos(&g_point);
  return g_point.x;
}

std::int32_t MouseY() {
  ::GetCursorPos(&g_point);
  return g_point.y;
}

}  // namespace FareÖğren
