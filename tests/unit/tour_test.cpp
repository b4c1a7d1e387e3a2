#include "viewer/logic/tour.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <ostream>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

// What the screen showed at one redraw.
struct Frame {
  char kind;  // 'P' plain, 'F' full
  std::int32_t counter;
  std::int32_t fieldOfView;
  float yaw;
  float pitch;
};

class RecordingRedraw : public RedrawSink {
 public:
  explicit RecordingRedraw(const ViewState& state) : state_(state) {}
  void PlainRedraw() override { Record('P'); }
  void FullRedraw() override { Record('F'); }

  std::string Kinds() const {
    std::string kinds;
    for (const Frame& frame : frames) kinds += frame.kind;
    return kinds;
  }
  int Count(char kind) const {
    int count = 0;
    for (const Frame& frame : frames) count += frame.kind == kind;
    return count;
  }

  std::vector<Frame> frames;

 private:
  void Record(char kind) {
    frames.push_back({kind, state_.TourCounter, state_.FieldOfView, state_.Yaw, state_.Pitch});
  }
  const ViewState& state_;
};

// The view-state side of one tour tick.
void Tick(ViewState& state, RedrawSink& redraw) {
  CountTourTick(state);
  RunTourSchedule(state, redraw);
  WrapTourCounter(state);
}

ViewState StartedView() {
  ViewState state;
  state.FieldOfView = view_start::kFieldOfView;
  state.SphereScale = view_start::kSphereScale;
  return state;
}

// One run of the schedule at a counter value, from FieldOfView 100 and level
// angles: which redraws come, and what each block changed.
struct ScheduleCase {
  std::int32_t counter;
  const char* redraws;
  std::int32_t fieldOfView;
  float yaw;
  float pitch;
};

void PrintTo(const ScheduleCase& c, std::ostream* os) { *os << "counter " << c.counter; }

class TourScheduleAt : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(TourScheduleAt, RunsTheBlocksOfItsRange) {
  const ScheduleCase& c = GetParam();
  ViewState state = StartedView();
  state.TourCounter = c.counter;
  RecordingRedraw redraw(state);

  RunTourSchedule(state, redraw);

  EXPECT_EQ(redraw.Kinds(), c.redraws);
  EXPECT_EQ(state.FieldOfView, c.fieldOfView);
  EXPECT_FLOAT_EQ(state.Yaw, c.yaw);
  EXPECT_FLOAT_EQ(state.Pitch, c.pitch);
  EXPECT_EQ(state.TourCounter, c.counter) << "no block touches the counter";
}

INSTANTIATE_TEST_SUITE_P(
    SharedBoundsRunBothBlocks, TourScheduleAt,
    ::testing::Values(
        ScheduleCase{0, "", 100, 0.0f, 0.0f},      // tour start
        ScheduleCase{249, "", 100, 0.0f, 0.0f},    // end of the pause
        ScheduleCase{250, "F", 101, 0.0f, 0.0f},   // swing widens
        ScheduleCase{275, "FF", 100, 0.0f, 0.0f},  // widens, then narrows
        ScheduleCase{276, "F", 99, 0.0f, 0.0f},
        ScheduleCase{300, "FP", 99, -0.2f, 0.0f},  // narrows, then turns
        ScheduleCase{301, "P", 100, -0.2f, 0.0f}, ScheduleCase{600, "PP", 100, -0.2f, -0.2f},
        ScheduleCase{900, "PP", 100, 0.1f, -0.2f},
        ScheduleCase{1200, "PP", 100, 0.2f, 0.0f},  // two steps of 0.1
        ScheduleCase{1500, "PP", 100, 0.1f, -0.2f}, ScheduleCase{1800, "PP", 100, 0.0f, -0.3f},
        ScheduleCase{2100, "PP", 100, 0.2f, -0.1f}, ScheduleCase{2400, "PP", 100, 0.2f, 0.4f},
        ScheduleCase{2900, "PP", 100, 0.4f, 0.4f}, ScheduleCase{3500, "P", 100, 0.4f, 0.0f},
        ScheduleCase{3501, "", 100, 0.0f, 0.0f},  // past every block
        ScheduleCase{-1, "", 100, 0.0f, 0.0f}));

TEST(TourSchedule, SharedBoundRedrawsEachChangeOnItsOwn) {
  ViewState state = StartedView();
  state.TourCounter = 300;
  RecordingRedraw redraw(state);

  RunTourSchedule(state, redraw);

  ASSERT_EQ(redraw.frames.size(), 2u);
  EXPECT_EQ(redraw.frames[0].fieldOfView, 99);
  EXPECT_FLOAT_EQ(redraw.frames[0].yaw, 0.0f) << "the turn comes after the first frame";
  EXPECT_FLOAT_EQ(redraw.frames[1].yaw, -0.2f);
}

TEST(TourSchedule, WideningAtTheLimitStaysAndStillRedrawsInFull) {
  ViewState state = StartedView();
  state.FieldOfView = 120;
  state.TourCounter = 260;
  RecordingRedraw redraw(state);

  RunTourSchedule(state, redraw);

  EXPECT_EQ(state.FieldOfView, 120);
  EXPECT_EQ(redraw.Kinds(), "F");
}

TEST(TourSchedule, KeepsAnyFieldOfViewWithinItsLimits) {
  for (const std::int32_t counter : {260, 290}) {
    for (const std::int32_t fieldOfView : {std::numeric_limits<std::int32_t>::min(), 0, 59, 121,
                                           1000, std::numeric_limits<std::int32_t>::max()}) {
      ViewState state = StartedView();
      state.FieldOfView = fieldOfView;
      state.TourCounter = counter;
      RecordingRedraw redraw(state);

      RunTourSchedule(state, redraw);

      EXPECT_GE(state.FieldOfView, 60) << "from " << fieldOfView << " at " << counter;
      EXPECT_LE(state.FieldOfView, 120) << "from " << fieldOfView << " at " << counter;
    }
  }
}

TEST(TourCounter, WrapsAfterTheLastTickOfACycle) {
  struct Case {
    std::int32_t before, after;
  };
  for (const Case c : {Case{0, 0}, Case{300, 300}, Case{3499, 3499}, Case{3500, 300},
                       Case{3501, 300}, Case{std::numeric_limits<std::int32_t>::max(), 300}}) {
    ViewState state;
    state.TourCounter = c.before;
    WrapTourCounter(state);
    EXPECT_EQ(state.TourCounter, c.after) << "from " << c.before;
  }
}

TEST(TourCounter, CountingNeverOverflows) {
  ViewState state;
  state.TourCounter = std::numeric_limits<std::int32_t>::max();
  CountTourTick(state);
  EXPECT_EQ(state.TourCounter, std::numeric_limits<std::int32_t>::max());
}

TEST(TourTick, AfterTheLastTickTheCycleGoesOnWithTheTurnsOnly) {
  ViewState state = StartedView();
  state.TourCounter = 3499;
  RecordingRedraw redraw(state);

  Tick(state, redraw);  // finds 3500
  EXPECT_EQ(redraw.Kinds(), "P");
  EXPECT_FLOAT_EQ(state.Yaw, 0.4f);
  EXPECT_EQ(state.TourCounter, 300);

  redraw.frames.clear();
  Tick(state, redraw);  // finds 301
  EXPECT_EQ(redraw.Kinds(), "P");
  EXPECT_EQ(redraw.frames[0].counter, 301);
  EXPECT_FLOAT_EQ(state.Yaw, 0.2f);
  EXPECT_EQ(state.FieldOfView, 100) << "no zoom swing in the cycle";
}

// The zoom swing of a tour start, from a given FieldOfView: the widest frame
// and the value after the tick at 300.
struct SwingCase {
  std::int32_t start;
  std::int32_t widest;
  std::int32_t end;
};

void PrintTo(const SwingCase& c, std::ostream* os) { *os << "from " << c.start; }

class ZoomSwingFrom : public ::testing::TestWithParam<SwingCase> {};

TEST_P(ZoomSwingFrom, WidensThenNarrowsWithinTheLimits) {
  const SwingCase& c = GetParam();
  ViewState state = StartedView();
  state.FieldOfView = c.start;
  RecordingRedraw redraw(state);

  for (int tick = 1; tick <= 300; ++tick) Tick(state, redraw);

  std::int32_t widest = 0;
  for (const Frame& frame : redraw.frames) widest = std::max(widest, frame.fieldOfView);
  EXPECT_EQ(widest, c.widest);
  EXPECT_EQ(state.FieldOfView, c.end);
  EXPECT_EQ(redraw.Count('F'), 52);
}

INSTANTIATE_TEST_SUITE_P(TopIsCutAt120, ZoomSwingFrom,
                         ::testing::Values(SwingCase{100, 120, 94}, SwingCase{60, 86, 60},
                                           SwingCase{94, 120, 94}, SwingCase{120, 120, 94}));

TEST(ZoomSwing, FromTheStartValueReachesTheTopEarlyAndTurnsAt275) {
  ViewState state = StartedView();
  RecordingRedraw redraw(state);
  std::vector<std::int32_t> afterTick(301);

  for (int tick = 1; tick <= 300; ++tick) {
    Tick(state, redraw);
    afterTick[tick] = state.FieldOfView;
  }

  EXPECT_EQ(afterTick[249], 100);
  EXPECT_EQ(afterTick[268], 119);
  EXPECT_EQ(afterTick[269], 120);
  std::vector<std::int32_t> at275;
  for (const Frame& frame : redraw.frames) {
    if (frame.counter == 275) at275.push_back(frame.fieldOfView);
  }
  EXPECT_EQ(at275, (std::vector<std::int32_t>{120, 119}));
  EXPECT_EQ(afterTick[300], 94);
}

TEST(ZoomSwing, FromTheNarrowestPeaksInTheFirstFrameAt275) {
  ViewState state = StartedView();
  state.FieldOfView = 60;
  RecordingRedraw redraw(state);

  for (int tick = 1; tick <= 300; ++tick) Tick(state, redraw);

  std::vector<std::int32_t> at275;
  for (const Frame& frame : redraw.frames) {
    if (frame.counter == 275) at275.push_back(frame.fieldOfView);
  }
  EXPECT_EQ(at275, (std::vector<std::int32_t>{86, 85}));
  EXPECT_EQ(state.FieldOfView, 60);
}

TEST(TourTotals, FirstRunAndFirstCycleFromLevel) {
  ViewState state = StartedView();
  RecordingRedraw redraw(state);

  for (int tick = 1; tick <= 3500; ++tick) Tick(state, redraw);

  EXPECT_NEAR(state.Yaw, 300.5973, 0.00005);
  EXPECT_NEAR(state.Pitch, 49.8995, 0.00005);
  EXPECT_EQ(redraw.Count('P'), 3209);
  EXPECT_EQ(redraw.Count('F'), 52);
  EXPECT_EQ(state.TourCounter, 300);

  redraw.frames.clear();
  for (int tick = 1; tick <= 3200; ++tick) Tick(state, redraw);

  EXPECT_NEAR(state.Yaw, 601.4053, 0.00005) << "never wrapped into 0..360";
  EXPECT_NEAR(state.Pitch, 99.8002, 0.00005);
  EXPECT_EQ(redraw.Count('P'), 3208);
  EXPECT_EQ(redraw.Count('F'), 0);
  EXPECT_EQ(state.TourCounter, 300);
  EXPECT_EQ(state.FieldOfView, 94);
}

}  // namespace
}  // namespace tilvera
