#include "viewer/logic/mouse_look.h"

#include <algorithm>

#include "viewer/logic/layout.h"

namespace tilvera {

namespace {

constexpr double kPixelsPerDegree = 8.0;
constexpr double kEdgeMargin = 5.0;     // pixels
constexpr std::int32_t kWheelStep = 4;  // degrees per wheel message

// Moved from `last` to `now`; the sum is rounded to single precision once.
float FollowCursor(float angle, float last, std::int32_t now) {
  const double moved = static_cast<double>(last) - static_cast<double>(now);
  return static_cast<float>(static_cast<double>(angle) - moved / kPixelsPerDegree);
}

bool NearEdge(std::int32_t coordinate, double extent) {
  return coordinate < kEdgeMargin || coordinate > extent - kEdgeMargin;
}

void Recentre(std::int32_t& X, std::int32_t& Y, double innerWidth, double innerHeight,
              MouseLookShell& shell) {
  const std::int32_t centreX = WholePixels(innerWidth / 2);
  const std::int32_t centreY = WholePixels(innerHeight / 2);
  shell.MoveCursorTo(centreX, centreY);
  X = centreX;
  Y = centreY;
}

}  // namespace

void MouseLook(std::int32_t& X, std::int32_t& Y, double innerWidth, double innerHeight,
               ViewState& state, MouseLookShell& shell, RedrawSink& redraw) {
  state.Yaw = FollowCursor(state.Yaw, state.LastCursorX, X);
  state.Pitch = FollowCursor(state.Pitch, state.LastCursorY, Y);

  // Two separate tests: after the first recentres, the second finds the centre.
  if (NearEdge(X, innerWidth)) Recentre(X, Y, innerWidth, innerHeight, shell);
  if (NearEdge(Y, innerHeight)) Recentre(X, Y, innerWidth, innerHeight, shell);

  state.LastCursorX = static_cast<float>(X);
  state.LastCursorY = static_cast<float>(Y);
  redraw.PlainRedraw();
  // Last of all: X and Y may be the very point this refills.
  shell.GetMousePos();
}

void ScrollMove(std::int32_t wParam, ViewState& state, RedrawSink& redraw) {
  const std::int32_t step = wParam < 0 ? +kWheelStep : -kWheelStep;
  const std::int64_t zoomed = static_cast<std::int64_t>(state.FieldOfView) + step;
  state.FieldOfView = static_cast<std::int32_t>(
      std::clamp<std::int64_t>(zoomed, view_limits::kMinFieldOfView, view_limits::kMaxFieldOfView));
  redraw.FullRedraw();
}

}  // namespace tilvera
