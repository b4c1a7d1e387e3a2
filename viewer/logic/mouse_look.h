// Mouse-look and wheel zoom: what one mouse-move event and one wheel message
// do to the view. Portable: no windows.h, no GL.
#pragma once

#include <cstdint>

#include "viewer/logic/redraw.h"
#include "viewer/logic/view_state.h"

namespace tilvera {

// The cursor services the mouse-look needs. Not a RedrawSink: the viewer
// window implements both, and one base each is enough.
class MouseLookShell {
 public:
  // Puts the cursor at a point in screen pixels (SetCursorPos).
  virtual void MoveCursorTo(std::int32_t x, std::int32_t y) = 0;
  // Refills the shared cursor point with the cursor's screen position.
  virtual void GetMousePos() = 0;

 protected:
  ~MouseLookShell() = default;
};

// One mouse-move event, on the shared cursor point (X, Y), screen pixels:
// Yaw and Pitch follow the movement since the last point, one degree per
// 8 pixels (right and down make them grow); a point within the 5-pixel edge
// margin of the innerWidth x innerHeight window puts the cursor back at the
// centre (half pixels rounded half-even) and writes the centre into X, Y; the
// point is kept for the next event; a plain redraw; and last GetMousePos
// refills the shared point. X and Y may be that very point, so the movement an
// event turns by is the one read at the end of the event before: the view
// follows the mouse one event behind. TourCounter is the caller's to reset.
void MouseLook(std::int32_t& X, std::int32_t& Y, double innerWidth, double innerHeight,
               ViewState& state, MouseLookShell& shell, RedrawSink& redraw);

// One wheel message: a negative wParam (wheel turned toward the user) widens
// FieldOfView by 4 degrees, any other (0 included) narrows it by 4, within
// 60..120, then a full redraw. However many notches the message reports, it
// is one step. TourCounter is left alone: the wheel does not restart the tour.
void ScrollMove(std::int32_t wParam, ViewState& state, RedrawSink& redraw);

}  // namespace tilvera
