#include "viewer/logic/key_commands.h"

#include <algorithm>

namespace tilvera {

namespace {

constexpr std::int32_t kFieldOfViewStep = 3;  // degrees per Page Up / Page Down
constexpr double kScaleStep = 0.1;            // Home grows by it, End shrinks by it
constexpr double kAngleStep = 1.0;            // degrees per arrow key

// Widened to 64 bits first, so that no value of FieldOfView overflows.
std::int32_t StepFieldOfView(std::int32_t fieldOfView, std::int32_t step) {
  const std::int64_t stepped = static_cast<std::int64_t>(fieldOfView) + step;
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(stepped, view_limits::kMinFieldOfView,
                                                            view_limits::kMaxFieldOfView));
}

// The product is stored in single precision before the limit test, which then
// compares single-precision values.
float ScaleSphere(float scale, double factor) {
  const float scaled = static_cast<float>(static_cast<double>(scale) * factor);
  return std::clamp(scaled, view_limits::kMinSphereScale, view_limits::kMaxSphereScale);
}

float TurnAngle(float angle, double step) {
  return static_cast<float>(static_cast<double>(angle) + step);
}

}  // namespace

void RunKeyCommand(std::int16_t KeyCode, ViewState& state, KeyCommandShell& shell,
                   RedrawSink& redraw) {
  state.TourCounter = 0;

  namespace vk = virtual_key;
  switch (KeyCode) {
    case vk::kF1:
      shell.ShowKeyHelp();
      return;
    case vk::kEscape:
      // The exit sequence may not return: nothing may follow it.
      if (shell.IsKeyHelpVisible()) {
        shell.RunExitSequence();
      } else {
        shell.ShowKeyHelp();
      }
      return;
    case vk::kF2:
      state.FieldOfView = view_limits::kMaxFieldOfView;
      state.SphereScale = view_limits::kMinSphereScale;
      redraw.FullRedraw();
      return;
    case vk::kF9:
      shell.HideKeyHelp();
      return;
    case vk::kF10:
      shell.RunExitSequence();
      return;
    case vk::kHome:
      state.SphereScale = ScaleSphere(state.SphereScale, 1.0 + kScaleStep);
      redraw.PlainRedraw();
      return;
    case vk::kEnd:
      state.SphereScale = ScaleSphere(state.SphereScale, 1.0 - kScaleStep);
      redraw.PlainRedraw();
      return;
    case vk::kPageDown:
      state.FieldOfView = StepFieldOfView(state.FieldOfView, +kFieldOfViewStep);
      redraw.FullRedraw();
      return;
    case vk::kPageUp:
      state.FieldOfView = StepFieldOfView(state.FieldOfView, -kFieldOfViewStep);
      redraw.FullRedraw();
      return;
    case vk::kDown:
      state.Pitch = TurnAngle(state.Pitch, +kAngleStep);
      redraw.PlainRedraw();
      return;
    case vk::kUp:
      state.Pitch = TurnAngle(state.Pitch, -kAngleStep);
      redraw.PlainRedraw();
      return;
    case vk::kRight:
      state.Yaw = TurnAngle(state.Yaw, +kAngleStep);
      redraw.PlainRedraw();
      return;
    case vk::kLeft:
      state.Yaw = TurnAngle(state.Yaw, -kAngleStep);
      redraw.PlainRedraw();
      return;
    case vk::kF4:
      shell.ApplyLightingMode(LightingMode::Green);
      return;
    case vk::kF5:
      shell.ApplyLightingMode(LightingMode::Red);
      return;
    case vk::kF6:
      shell.ApplyLightingMode(LightingMode::Blue);
      return;
    case vk::kF7:
      shell.ApplyLightingMode(LightingMode::Colour);
      return;
    case vk::kF8:
      shell.ApplyLightingMode(LightingMode::LowLight);
      return;
    case vk::kF3:
      shell.ApplyLightingMode(LightingMode::Off);
      return;
    default:
      return;  // not a command: the tour restart above is all
  }
}

}  // namespace tilvera
