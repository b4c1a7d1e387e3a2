// The viewer's view state: what the camera, the sphere and the tour hold.
// Portable: no windows.h, no GL.
#pragma once

#include <cstdint>

namespace tilvera {

struct Vec3f {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
};

// Limits that every writer of the view state keeps.
namespace view_limits {
constexpr std::int32_t kMinFieldOfView = 60;   // degrees
constexpr std::int32_t kMaxFieldOfView = 120;  // degrees
constexpr float kMinSphereScale = 0.00321f;
constexpr float kMaxSphereScale = 9.99999f;
}  // namespace view_limits

// Start values that the viewer window's Load and the OpenGL set-up give.
namespace view_start {
constexpr std::int32_t kFieldOfView = 100;  // degrees
constexpr float kSphereScale = 0.6f;
constexpr Vec3f kEyePosition{0.0f, 0.0f, 18.0f};
}  // namespace view_start

// Members hold their values from the moment the window object is created;
// Load and the OpenGL set-up then give the start values above.
// Angles are in degrees and held in single precision; arithmetic on them is
// done in double precision and the result converted back when stored.
struct ViewState {
  std::int32_t FieldOfView = 0;  // vertical angle of the perspective, whole degrees
  float SphereScale = 0.0f;      // uniform scale of the sphere
  float Pitch = 0.0f;            // rotation about x, applied first; never wrapped
  float Yaw = 0.0f;              // rotation about y; never wrapped
  float Roll = 0.0f;             // rotation about z; stays 0
  Vec3f EyePosition;             // eye point of the look-at
  Vec3f LookAtPoint;             // point the eye looks at; stays (0, 0, 0)
  float LastCursorX = 0.0f;      // screen pixels, the previous mouse-look's point
  float LastCursorY = 0.0f;
  std::int32_t TourCounter = 0;  // ticks since the tour last started, 0..3500
};

}  // namespace tilvera
