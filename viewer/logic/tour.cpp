#include "viewer/logic/tour.h"

#include <algorithm>
#include <limits>

#include "runtime/portable/rounding.h"

namespace tilvera {

namespace {

enum class TourChange { FieldOfView, Yaw, Pitch };
enum class RedrawKind { Plain, Full };

struct TourBlock {
  std::int32_t from;  // first counter value, included
  std::int32_t to;    // last counter value, included
  TourChange what;
  double delta;  // degrees per tick
  RedrawKind redraw;
};

// In the order in which a tick runs them.
constexpr TourBlock kSchedule[] = {
    {250, 275, TourChange::FieldOfView, +0.6, RedrawKind::Full},
    {275, 300, TourChange::FieldOfView, -0.6, RedrawKind::Full},
    {300, 600, TourChange::Yaw, -0.2, RedrawKind::Plain},
    {600, 900, TourChange::Pitch, -0.2, RedrawKind::Plain},
    {900, 1200, TourChange::Yaw, +0.1, RedrawKind::Plain},
    {1200, 1500, TourChange::Yaw, +0.1, RedrawKind::Plain},
    {1500, 1800, TourChange::Pitch, -0.2, RedrawKind::Plain},
    {1800, 2100, TourChange::Pitch, -0.1, RedrawKind::Plain},
    {2100, 2400, TourChange::Yaw, +0.2, RedrawKind::Plain},
    {2400, 2900, TourChange::Pitch, +0.4, RedrawKind::Plain},
    {2900, 3500, TourChange::Yaw, +0.4, RedrawKind::Plain},
};

// 0.6 to the nearest whole degree is exactly one degree, up or down. The clamp
// comes before the conversion, so no counter value can overflow it.
std::int32_t SwungFieldOfView(std::int32_t fieldOfView, double delta) {
  const double swung = std::clamp(static_cast<double>(fieldOfView) + delta,
                                  static_cast<double>(view_limits::kMinFieldOfView),
                                  static_cast<double>(view_limits::kMaxFieldOfView));
  return static_cast<std::int32_t>(RoundHalfEven(swung));
}

// The step is added in double precision and only the sum is rounded to single.
float TurnedAngle(float angle, double delta) {
  const double turned = static_cast<double>(angle) + delta;
  return static_cast<float>(turned);
}

void ApplyChange(const TourBlock& block, ViewState& state) {
  switch (block.what) {
    case TourChange::FieldOfView:
      state.FieldOfView = SwungFieldOfView(state.FieldOfView, block.delta);
      break;
    case TourChange::Yaw:
      state.Yaw = TurnedAngle(state.Yaw, block.delta);
      break;
    case TourChange::Pitch:
      state.Pitch = TurnedAngle(state.Pitch, block.delta);
      break;
  }
}

void Redraw(RedrawKind kind, RedrawSink& redraw) {
  if (kind == RedrawKind::Full) {
    redraw.FullRedraw();
  } else {
    redraw.PlainRedraw();
  }
}

}  // namespace

void CountTourTick(ViewState& state) {
  // The counter never legitimately passes 3500; saturating keeps a corrupt
  // value from overflowing.
  if (state.TourCounter < std::numeric_limits<std::int32_t>::max()) ++state.TourCounter;
}

void RunTourSchedule(ViewState& state, RedrawSink& redraw) {
  const std::int32_t counter = state.TourCounter;
  for (const TourBlock& block : kSchedule) {
    if (counter < block.from || counter > block.to) continue;
    ApplyChange(block, state);
    Redraw(block.redraw, redraw);
  }
}

void WrapTourCounter(ViewState& state) {
  if (state.TourCounter >= tour_ticks::kCycleEnd) state.TourCounter = tour_ticks::kCycleStart;
}

}  // namespace tilvera
