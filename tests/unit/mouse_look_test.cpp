#include "viewer/logic/mouse_look.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

// A screen with a cursor, the shared cursor point that GetMousePos refills,
// and one log of the shell's calls and the redraws.
class FakeScreen : public MouseLookShell, public RedrawSink {
 public:
  FakeScreen(double width, double height) : width_(width), height_(height) {}

  void MoveCursorTo(std::int32_t x, std::int32_t y) override {
    calls.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    cursor = {x, y};
  }
  void GetMousePos() override {
    calls.push_back("read");
    sharedPoint = cursor;
  }
  void PlainRedraw() override { calls.push_back("plain"); }
  void FullRedraw() override { calls.push_back("full"); }

  // A mouse-move event, as the viewer window's handlers run it: on the
  // shared point, then the tour restarts.
  void MouseMoveEvent(ViewState& state) {
    MouseLook(sharedPoint.x, sharedPoint.y, width_, height_, state, *this, *this);
    state.TourCounter = 0;
  }

  int Moves() const {
    int moves = 0;
    for (const std::string& call : calls) moves += call.rfind("move", 0) == 0;
    return moves;
  }

  Point cursor;       // where the cursor is on the screen
  Point sharedPoint;  // the point the last GetMousePos read
  std::vector<std::string> calls;

 private:
  double width_;
  double height_;
};

TEST(MouseLook, FirstEventOnlyRecentres) {
  ViewState state;
  FakeScreen screen(1024, 768);
  screen.cursor = {300, 200};

  screen.MouseMoveEvent(state);

  EXPECT_EQ(state.Yaw, 0.0f);
  EXPECT_EQ(state.Pitch, 0.0f);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"move 512,384", "plain", "read"}));
  EXPECT_EQ(state.LastCursorX, 512.0f);
  EXPECT_EQ(state.LastCursorY, 384.0f);
  EXPECT_EQ(screen.sharedPoint.x, 512);
  EXPECT_EQ(screen.sharedPoint.y, 384);
}

// A movement of the cursor between two events shows at the event after the
// one that read it.
struct MovementCase {
  std::int32_t dx, dy;
  float yaw, pitch;
};

void PrintTo(const MovementCase& c, std::ostream* os) { *os << "moved " << c.dx << "," << c.dy; }

class MouseMovement : public ::testing::TestWithParam<MovementCase> {};

TEST_P(MouseMovement, TurnsOneDegreePerEightPixelsOneEventBehind) {
  const MovementCase& c = GetParam();
  ViewState state;
  FakeScreen screen(1024, 768);
  screen.MouseMoveEvent(state);  // now at the centre

  screen.cursor.x += c.dx;
  screen.cursor.y += c.dy;
  screen.MouseMoveEvent(state);
  EXPECT_EQ(state.Yaw, 0.0f) << "the event uses the point the one before read";
  EXPECT_EQ(state.Pitch, 0.0f);

  screen.MouseMoveEvent(state);
  EXPECT_EQ(state.Yaw, c.yaw);
  EXPECT_EQ(state.Pitch, c.pitch);
}

INSTANTIATE_TEST_SUITE_P(
    RightAndDownGrow, MouseMovement,
    ::testing::Values(MovementCase{8, 0, 1.0f, 0.0f}, MovementCase{0, 8, 0.0f, 1.0f},
                      MovementCase{-8, 0, -1.0f, 0.0f}, MovementCase{0, -8, 0.0f, -1.0f},
                      MovementCase{4, -12, 0.5f, -1.5f}, MovementCase{1, 0, 0.125f, 0.0f}));

TEST(MouseLook, AddsToTheAnglesWithoutLimit) {
  ViewState state;
  state.Yaw = 350.0f;
  state.Pitch = 85.0f;
  state.LastCursorX = 100;
  state.LastCursorY = 100;
  FakeScreen screen(4000, 4000);
  std::int32_t x = 200;
  std::int32_t y = 180;

  MouseLook(x, y, 4000, 4000, state, screen, screen);

  EXPECT_EQ(state.Yaw, 362.5f) << "past a full turn";
  EXPECT_EQ(state.Pitch, 95.0f) << "past straight down";
}

// One event at a point that the last one also used, so nothing turns: does
// the point lie within the 5-pixel edge margin?
struct EdgeCase {
  std::int32_t x, y;
  bool recentres;
};

void PrintTo(const EdgeCase& c, std::ostream* os) { *os << "at " << c.x << "," << c.y; }

class EdgeMargin : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(EdgeMargin, RecentresWithinFivePixelsOfAnEdge) {
  const EdgeCase& c = GetParam();
  ViewState state;
  state.LastCursorX = static_cast<float>(c.x);
  state.LastCursorY = static_cast<float>(c.y);
  FakeScreen screen(1024, 768);
  std::int32_t x = c.x;
  std::int32_t y = c.y;

  MouseLook(x, y, 1024, 768, state, screen, screen);

  EXPECT_EQ(screen.Moves(), c.recentres ? 1 : 0);
  const Point expected = c.recentres ? Point{512, 384} : Point{c.x, c.y};
  EXPECT_EQ(x, expected.x);
  EXPECT_EQ(y, expected.y);
  EXPECT_EQ(state.LastCursorX, expected.x);
  EXPECT_EQ(state.LastCursorY, expected.y);
  EXPECT_EQ(state.Yaw, 0.0f);
  EXPECT_EQ(state.Pitch, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(On1024x768, EdgeMargin,
                         ::testing::Values(EdgeCase{4, 300, true}, EdgeCase{5, 300, false},
                                           EdgeCase{1019, 300, false}, EdgeCase{1020, 300, true},
                                           EdgeCase{-3, 300, true}, EdgeCase{500, 4, true},
                                           EdgeCase{500, 5, false}, EdgeCase{500, 763, false},
                                           EdgeCase{500, 764, true},
                                           EdgeCase{0, 0, true},       // both edges: one move
                                           EdgeCase{1023, 767, true},  // both edges: one move
                                           EdgeCase{512, 384, false}));

TEST(MouseLook, CentreRoundsHalfPixelsToEven) {
  struct Case {
    double width, height;
    std::int32_t x, y;
  };
  for (const Case c : {Case{801, 601, 400, 300}, Case{803, 603, 402, 302}}) {
    ViewState state;
    FakeScreen screen(c.width, c.height);
    std::int32_t x = 0;
    std::int32_t y = 0;

    MouseLook(x, y, c.width, c.height, state, screen, screen);

    const std::string move = "move " + std::to_string(c.x) + "," + std::to_string(c.y);
    ASSERT_FALSE(screen.calls.empty());
    EXPECT_EQ(screen.calls[0], move) << c.width << " x " << c.height;
    EXPECT_EQ(x, c.x) << "the point gets the cursor's value";
    EXPECT_EQ(y, c.y);
  }
}

TEST(MouseLook, ReadsTheCursorLastSoTheNextEventSeesIt) {
  ViewState state;
  FakeScreen screen(1024, 768);
  screen.sharedPoint = {600, 400};
  state.LastCursorX = 600;
  state.LastCursorY = 400;
  screen.cursor = {640, 400};  // moved on during the event

  screen.MouseMoveEvent(state);

  EXPECT_EQ(screen.calls, (std::vector<std::string>{"plain", "read"}));
  EXPECT_EQ(state.LastCursorX, 600.0f) << "kept before the read";
  EXPECT_EQ(screen.sharedPoint.x, 640) << "the read lands in the shared point";
}

TEST(MouseLook, OddWindowSizesNeverCrash) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (const double size : {0.0, -10.0, nan, inf, 1e300}) {
    ViewState state;
    FakeScreen screen(size, size);
    std::int32_t x = std::numeric_limits<std::int32_t>::max();
    std::int32_t y = std::numeric_limits<std::int32_t>::min();
    MouseLook(x, y, size, size, state, screen, screen);
    EXPECT_EQ(screen.calls.back(), "read");
  }
}

// One wheel message: FieldOfView before and after.
struct WheelCase {
  std::int32_t wParam;
  std::int32_t before, after;
};

void PrintTo(const WheelCase& c, std::ostream* os) {
  *os << "wParam " << c.wParam << " from " << c.before;
}

class Wheel : public ::testing::TestWithParam<WheelCase> {};

TEST_P(Wheel, OneStepOfFourDegreesPerMessage) {
  const WheelCase& c = GetParam();
  ViewState state;
  state.FieldOfView = c.before;
  state.TourCounter = 123;
  FakeScreen screen(1024, 768);

  ScrollMove(c.wParam, state, screen);

  EXPECT_EQ(state.FieldOfView, c.after);
  EXPECT_EQ(screen.calls, (std::vector<std::string>{"full"}));
  EXPECT_EQ(state.TourCounter, 123) << "the wheel does not restart the tour";
}

// The delta is the high word of wParam: +120 per notch away from the user.
constexpr std::int32_t WheelParam(std::int32_t delta, std::int32_t keys = 0) {
  return static_cast<std::int32_t>((static_cast<std::uint32_t>(delta) << 16) |
                                   static_cast<std::uint32_t>(keys));
}

INSTANTIATE_TEST_SUITE_P(
    TowardTheUserWidens, Wheel,
    ::testing::Values(WheelCase{WheelParam(-120), 100, 104}, WheelCase{WheelParam(-120), 118, 120},
                      WheelCase{WheelParam(-120), 120, 120}, WheelCase{WheelParam(120), 100, 96},
                      WheelCase{WheelParam(120), 62, 60}, WheelCase{WheelParam(120), 60, 60},
                      WheelCase{0, 100, 96},                      // zero counts as away
                      WheelCase{WheelParam(0, 0x0008), 100, 96},  // Ctrl, no delta
                      WheelCase{0x00F00000, 100, 96},             // two notches, one step
                      WheelCase{WheelParam(-480), 100, 104},      // four notches, one step
                      WheelCase{WheelParam(-120), std::numeric_limits<std::int32_t>::max(), 120},
                      WheelCase{WheelParam(120), std::numeric_limits<std::int32_t>::min(), 60}));

}  // namespace
}  // namespace tilvera
