// The automatic tour: what one tick of the tour clock does to the view.
// The tick's other steps (the focus request and the active-window test) are
// the viewer window's; a tick runs, in this order:
//   CountTourTick, <active-window test>, RunTourSchedule, WrapTourCounter.
// Portable: no windows.h, no GL.
#pragma once

#include <cstdint>

#include "viewer/logic/redraw.h"
#include "viewer/logic/view_state.h"

namespace tilvera {

// Tour counter values, in ticks.
namespace tour_ticks {
constexpr std::int32_t kCycleEnd = 3500;   // the last tick of a cycle
constexpr std::int32_t kCycleStart = 300;  // where the counter goes after it
}  // namespace tour_ticks

// Advances TourCounter by one tick.
void CountTourTick(ViewState& state);

// Runs the eleven blocks of the schedule against TourCounter as it stands:
// after a 249-tick pause the zoom swing (FieldOfView one degree wider per
// tick over 250..275, one narrower over 275..300, full redraws), then turns
// and tilts of Yaw and Pitch (plain redraws) over 300..3500. Both bounds of a
// block count, so a tick on a shared bound runs both blocks, each with its own
// change and its own redraw. FieldOfView stays within 60..120 (degrees); the
// angles are never wrapped or limited.
void RunTourSchedule(ViewState& state, RedrawSink& redraw);

// Ends a cycle: a counter at 3500 or more goes back to 300, so the next tick
// continues the turns and tilts without the zoom swing.
void WrapTourCounter(ViewState& state);

}  // namespace tilvera
