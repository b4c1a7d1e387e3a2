#include "viewer/logic/key_commands.h"

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

namespace vk = virtual_key;

const char* ModeName(LightingMode mode) {
  switch (mode) {
    case LightingMode::Off:
      return "off";
    case LightingMode::Green:
      return "green";
    case LightingMode::Red:
      return "red";
    case LightingMode::Blue:
      return "blue";
    case LightingMode::Colour:
      return "colour";
    case LightingMode::LowLight:
      return "low";
  }
  return "?";
}

// The viewer window as the keys see it, one log for the shell and the redraws
// so that their order shows.
class RecordingWindow : public KeyCommandShell, public RedrawSink {
 public:
  bool IsKeyHelpVisible() const override { return helpVisible; }
  void ShowKeyHelp() override {
    Log("show help");
    helpVisible = true;
  }
  void HideKeyHelp() override {
    Log("hide help");
    helpVisible = false;
  }
  // In production this never returns; everything logged after it is a fault.
  void RunExitSequence() override { Log("exit"); }
  void ApplyLightingMode(LightingMode mode) override {
    Log(std::string("light ") + ModeName(mode));
  }
  void PlainRedraw() override { Log("plain"); }
  void FullRedraw() override { Log("full"); }

  void Press(std::int16_t key, ViewState& state) { RunKeyCommand(key, state, *this, *this); }

  bool helpVisible = false;
  std::vector<std::string> calls;

 private:
  void Log(const std::string& call) { calls.push_back(call); }
};

ViewState StartedView() {
  ViewState state;
  state.FieldOfView = view_start::kFieldOfView;
  state.SphereScale = view_start::kSphereScale;
  state.TourCounter = 1234;
  return state;
}

struct CommandCase {
  std::int16_t key;
  bool helpVisible;
  std::vector<std::string> calls;
};

void PrintTo(const CommandCase& c, std::ostream* os) {
  *os << "key " << c.key << (c.helpVisible ? ", help shown" : ", help hidden");
}

class KeyCommand : public ::testing::TestWithParam<CommandCase> {};

TEST_P(KeyCommand, RestartsTheTourAndRunsItsOneCommand) {
  const CommandCase& c = GetParam();
  ViewState state = StartedView();
  RecordingWindow window;
  window.helpVisible = c.helpVisible;

  window.Press(c.key, state);

  EXPECT_EQ(state.TourCounter, 0);
  EXPECT_EQ(window.calls, c.calls);
}

INSTANTIATE_TEST_SUITE_P(
    EachKey, KeyCommand,
    ::testing::Values(
        CommandCase{vk::kF1, false, {"show help"}},
        CommandCase{vk::kF1, true, {"show help"}},  // placed again
        CommandCase{vk::kEscape, false, {"show help"}},
        CommandCase{vk::kEscape, true, {"exit"}},  // and nothing after it
        CommandCase{vk::kF2, false, {"full"}}, CommandCase{vk::kF9, true, {"hide help"}},
        CommandCase{vk::kF10, false, {"exit"}}, CommandCase{vk::kHome, false, {"plain"}},
        CommandCase{vk::kEnd, false, {"plain"}}, CommandCase{vk::kPageDown, false, {"full"}},
        CommandCase{vk::kPageUp, false, {"full"}}, CommandCase{vk::kDown, false, {"plain"}},
        CommandCase{vk::kUp, false, {"plain"}}, CommandCase{vk::kRight, false, {"plain"}},
        CommandCase{vk::kLeft, false, {"plain"}}, CommandCase{vk::kF3, false, {"light off"}},
        CommandCase{vk::kF4, false, {"light green"}}, CommandCase{vk::kF5, false, {"light red"}},
        CommandCase{vk::kF6, false, {"light blue"}}, CommandCase{vk::kF7, false, {"light colour"}},
        CommandCase{vk::kF8, false, {"light low"}},
        // Not commands: only the tour restarts.
        CommandCase{'A', false, {}}, CommandCase{' ', true, {}},
        CommandCase{13 /* Enter */, false, {}}, CommandCase{16 /* Shift */, false, {}},
        CommandCase{0, false, {}}, CommandCase{-1, false, {}},
        CommandCase{std::numeric_limits<std::int16_t>::max(), false, {}}));

TEST(KeyCommand, NonCommandKeysLeaveTheViewAlone) {
  ViewState state = StartedView();
  state.Yaw = 12.5f;
  state.Pitch = -3.0f;
  RecordingWindow window;

  const std::int16_t keys[] = {'A', 'Z', ' ', 13 /* Enter */};
  for (const std::int16_t key : keys) window.Press(key, state);

  EXPECT_EQ(state.FieldOfView, 100);
  EXPECT_EQ(state.SphereScale, 0.6f);
  EXPECT_EQ(state.Yaw, 12.5f);
  EXPECT_EQ(state.Pitch, -3.0f);
  EXPECT_FALSE(window.helpVisible);
}

TEST(KeyCommand, EscapeShowsTheHelpThenLeaves) {
  ViewState state = StartedView();
  RecordingWindow window;

  window.Press(vk::kEscape, state);
  window.Press(vk::kEscape, state);

  EXPECT_EQ(window.calls, (std::vector<std::string>{"show help", "exit"}));
}

// Presses a key n times and returns FieldOfView after each press.
std::vector<std::int32_t> FieldOfViewAfterPresses(std::int16_t key, int presses) {
  ViewState state = StartedView();
  RecordingWindow window;
  std::vector<std::int32_t> values;
  for (int i = 0; i < presses; ++i) {
    window.Press(key, state);
    values.push_back(state.FieldOfView);
  }
  return values;
}

TEST(FieldOfViewKeys, StepByThreeAndStopAtTheLimits) {
  EXPECT_EQ(FieldOfViewAfterPresses(vk::kPageDown, 9),
            (std::vector<std::int32_t>{103, 106, 109, 112, 115, 118, 120, 120, 120}));

  std::vector<std::int32_t> narrowing;
  for (std::int32_t value = 97; value >= 61; value -= 3) narrowing.push_back(value);
  narrowing.push_back(60);
  narrowing.push_back(60);
  EXPECT_EQ(FieldOfViewAfterPresses(vk::kPageUp, static_cast<int>(narrowing.size())), narrowing);
}

TEST(FieldOfViewKeys, BringAnyValueWithinTheLimits) {
  RecordingWindow window;
  for (const std::int16_t key : {vk::kPageDown, vk::kPageUp}) {
    for (const std::int32_t value :
         {std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()}) {
      ViewState state = StartedView();
      state.FieldOfView = value;
      window.Press(key, state);
      EXPECT_GE(state.FieldOfView, 60) << "key " << key << " from " << value;
      EXPECT_LE(state.FieldOfView, 120) << "key " << key << " from " << value;
    }
  }
}

// How many presses take SphereScale from the start value to the limit, and
// that the limit then holds.
int PressesToReach(std::int16_t key, float limit) {
  ViewState state = StartedView();
  RecordingWindow window;
  for (int press = 1; press <= 1000; ++press) {
    window.Press(key, state);
    if (state.SphereScale == limit) {
      window.Press(key, state);
      EXPECT_EQ(state.SphereScale, limit) << "the limit holds";
      return press;
    }
  }
  return -1;
}

TEST(SphereScaleKeys, HomeGrowsByATenthUpToTheLargestScale) {
  ViewState state = StartedView();
  RecordingWindow window;
  for (const float expected : {0.66f, 0.726f, 0.7986f}) {
    window.Press(vk::kHome, state);
    EXPECT_FLOAT_EQ(state.SphereScale, expected);
  }
  EXPECT_EQ(PressesToReach(vk::kHome, 9.99999f), 30);
}

TEST(SphereScaleKeys, EndShrinksByATenthDownToTheSmallestScale) {
  ViewState state = StartedView();
  RecordingWindow window;
  for (const float expected : {0.54f, 0.486f}) {
    window.Press(vk::kEnd, state);
    EXPECT_FLOAT_EQ(state.SphereScale, expected);
  }
  EXPECT_EQ(PressesToReach(vk::kEnd, 0.00321f), 50);
}

TEST(WidestView, SetsTheLimitsAndKeepsTheAngles) {
  struct Case {
    std::int16_t then;
    std::int32_t fieldOfView;
    float sphereScale;
  };
  for (const Case c : {Case{vk::kEnd, 120, 0.00321f}, Case{vk::kPageDown, 120, 0.00321f}}) {
    ViewState state = StartedView();
    state.FieldOfView = 70;
    state.SphereScale = 5.0f;
    state.Yaw = 33.0f;
    state.Pitch = -7.0f;
    RecordingWindow window;

    window.Press(vk::kF2, state);
    EXPECT_EQ(state.FieldOfView, 120);
    EXPECT_EQ(state.SphereScale, 0.00321f);
    window.Press(c.then, state);

    EXPECT_EQ(state.FieldOfView, c.fieldOfView) << "then key " << c.then;
    EXPECT_EQ(state.SphereScale, c.sphereScale) << "then key " << c.then;
    EXPECT_EQ(state.Yaw, 33.0f);
    EXPECT_EQ(state.Pitch, -7.0f);
  }
}

TEST(ArrowKeys, TurnAndTiltOneDegreeEach) {
  struct Case {
    std::int16_t key;
    float yaw;
    float pitch;
  };
  for (const Case c : {Case{vk::kDown, 0, 1}, Case{vk::kUp, 0, -1}, Case{vk::kRight, 1, 0},
                       Case{vk::kLeft, -1, 0}}) {
    ViewState state = StartedView();
    RecordingWindow window;
    window.Press(c.key, state);
    EXPECT_EQ(state.Yaw, c.yaw) << "key " << c.key;
    EXPECT_EQ(state.Pitch, c.pitch) << "key " << c.key;
  }
}

TEST(ArrowKeys, HaveNoLimit) {
  ViewState state = StartedView();
  RecordingWindow window;

  for (int press = 0; press < 90; ++press) window.Press(vk::kDown, state);
  EXPECT_EQ(state.Pitch, 90.0f) << "straight down";
  for (int press = 0; press < 10; ++press) window.Press(vk::kDown, state);
  EXPECT_EQ(state.Pitch, 100.0f);

  for (int press = 0; press < 400; ++press) window.Press(vk::kLeft, state);
  EXPECT_EQ(state.Yaw, -400.0f) << "never wrapped";
}

}  // namespace
}  // namespace tilvera
