// Cursor modules: the shared cursor point of the mouse-look, and small
// wrappers of the cursor routines. Points are in screen pixels.
#pragma once

#include <windows.h>

#include <cstdint>

namespace Fare {

// x, then y: the layout of the system's POINT, as 32-bit integers.
struct Point32 {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// The last cursor position that GetMousePos stored, (0, 0) until then; the
// mouse-look's recentring writes the centre into it.
inline Point32 CursorPoint;

void GetMousePos();  // GetCursorPos into CursorPoint
void SetMousePos(const std::int32_t& x,
                 const std::int32_t& y);  // SetCursorPos; CursorPoint untouched

}  // namespace Fare

namespace FareGösterGizle {

void HideMouse();  // ShowCursor with 0
void ShowMouse();  // ShowCursor with -1 (any non-zero value shows)

}  // namespace FareGösterGizle

namespace FareÖğren {

// Each reads the cursor anew into this module's own point.
std::int32_t MouseX();
std::int32_t MouseY();

}  // namespace FareÖğren
