#include "viewer/logic/sphere_geometry.h"

#include <cmath>

namespace tilvera {

namespace {

// The 15-digit pi the sphere has always been built with; every angle uses it.
constexpr double kPi = 3.14159265358979;
constexpr int kSegments = 64;     // around the sphere; 5.625 degrees each
constexpr double kRadius = 80.0;  // before the coordinate factor
constexpr double kCoordinateFactor = 100.0;

// One vertex at latitude theta and longitude phi (radians), its texture
// coordinate first. Everything is double until handed over.
void EmitVertex(SphereSink& sink, double theta, double phi, double s, double t) {
  const double ex = std::cos(theta) * std::cos(phi);
  const double ey = std::sin(theta);
  const double ez = std::cos(theta) * std::sin(phi);
  const double px = kRadius * ex;
  const double py = kRadius * ey;
  const double pz = kRadius * ez;
  sink.TexCoord(static_cast<float>(s), static_cast<float>(t));
  sink.Vertex(static_cast<float>(kCoordinateFactor * px),
              static_cast<float>(kCoordinateFactor * py),
              static_cast<float>(kCoordinateFactor * pz));
}

}  // namespace

void EmitSphere(SphereSink& sink) {
  const int n = kSegments;
  // 31.9018...: the bands run for j = 0 to 31. Computed once, before the loop.
  const double last_band = n / 2.0 - 2.0 * kPi / n;
  for (int j = 0; static_cast<double>(j) <= last_band; ++j) {
    // Products before the division, the subtraction last.
    const double theta1 = j * 2.0 * kPi / n - kPi / 2.0;
    const double theta2 = (j + 1) * 2.0 * kPi / n - kPi / 2.0;
    sink.BeginStrip();
    sink.Color(1.0f, 1.0f, 1.0f);
    for (int i = 0; i <= n; ++i) {
      const double phi = i * 2.0 * kPi / n;
      const double s = static_cast<double>(i) / n;
      EmitVertex(sink, theta2, phi, s, 2.0 * (j + 1) / n);
      EmitVertex(sink, theta1, phi, s, 2.0 * j / n);
    }
    sink.EndStrip();
  }
}

}  // namespace tilvera
