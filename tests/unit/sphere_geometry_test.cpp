#include "viewer/logic/sphere_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <vector>

namespace tilvera {
namespace {

struct Corner {
  float s, t;     // texture coordinate given just before the vertex
  float x, y, z;  // model units
};

struct Strip {
  int colours = 0;
  float r = 0, g = 0, b = 0;
  bool colour_before_vertices = true;
  bool ended = false;
  std::vector<Corner> corners;
};

// Keeps every strip as the sphere emits it and notes any call out of order.
class RecordingSink final : public SphereSink {
 public:
  void BeginStrip() override {
    if (open_) ++misordered_;
    strips_.emplace_back();
    open_ = true;
  }
  void Color(float r, float g, float b) override {
    if (!open_) return void(++misordered_);
    Strip& strip = strips_.back();
    ++strip.colours;
    if (!strip.corners.empty()) strip.colour_before_vertices = false;
    strip.r = r, strip.g = g, strip.b = b;
  }
  void TexCoord(float s, float t) override {
    if (!open_ || has_texcoord_) ++misordered_;
    pending_s_ = s, pending_t_ = t;
    has_texcoord_ = true;
  }
  void Vertex(float x, float y, float z) override {
    if (!open_ || !has_texcoord_) return void(++misordered_);
    strips_.back().corners.push_back({pending_s_, pending_t_, x, y, z});
    has_texcoord_ = false;
  }
  void EndStrip() override {
    if (!open_) return void(++misordered_);
    strips_.back().ended = true;
    open_ = false;
  }

  const std::vector<Strip>& strips() const { return strips_; }
  int misordered() const { return misordered_ + (open_ ? 1 : 0) + (has_texcoord_ ? 1 : 0); }

 private:
  std::vector<Strip> strips_;
  bool open_ = false;
  bool has_texcoord_ = false;
  float pending_s_ = 0, pending_t_ = 0;
  int misordered_ = 0;
};

constexpr double kRadius = 8000.0;
constexpr double kDegrees = 180.0 / 3.14159265358979323846;

class SphereGeometryTest : public ::testing::Test {
 protected:
  void SetUp() override { EmitSphere(sink_); }
  const std::vector<Strip>& strips() const { return sink_.strips(); }
  RecordingSink sink_;
};

double Length(const Corner& c) {
  return std::sqrt(double{c.x} * c.x + double{c.y} * c.y + double{c.z} * c.z);
}

TEST_F(SphereGeometryTest, ThirtyTwoWhiteStripsOf130CornersEach) {
  EXPECT_EQ(sink_.misordered(), 0);
  ASSERT_EQ(strips().size(), 32u);
  std::size_t corners = 0;
  for (const Strip& strip : strips()) {
    EXPECT_TRUE(strip.ended);
    EXPECT_EQ(strip.colours, 1);
    EXPECT_TRUE(strip.colour_before_vertices);
    EXPECT_EQ(strip.r, 1.0f);
    EXPECT_EQ(strip.g, 1.0f);
    EXPECT_EQ(strip.b, 1.0f);
    EXPECT_EQ(strip.corners.size(), 130u);
    corners += strip.corners.size();
  }
  EXPECT_EQ(corners, 4160u);  // 2048 quads
}

TEST_F(SphereGeometryTest, EveryCornerLies8000FromTheCentre) {
  // Each coordinate is rounded once to single precision: half an ulp of 8000
  // per axis keeps the length within 8000 * FLT_EPSILON.
  for (const Strip& strip : strips())
    for (const Corner& c : strip.corners) EXPECT_NEAR(Length(c), kRadius, kRadius * FLT_EPSILON);
}

TEST_F(SphereGeometryTest, PoleRingsCollapseOntoTheYAxis) {
  ASSERT_EQ(strips().size(), 32u);
  struct Pole {
    const char* name;
    std::size_t strip, first_corner;  // the ring's corners are every other one
    float y, t;
  };
  const Pole poles[] = {
      {"lower ring of the bottom band", 0, 1, -8000.0f, 0.0f},
      {"upper ring of the top band", 31, 0, 8000.0f, 1.0f},
  };
  for (const Pole& pole : poles) {
    SCOPED_TRACE(pole.name);
    const std::vector<Corner>& corners = strips()[pole.strip].corners;
    for (std::size_t k = pole.first_corner; k < corners.size(); k += 2) {
      EXPECT_LT(std::fabs(corners[k].x), 1e-10);
      EXPECT_LT(std::fabs(corners[k].z), 1e-10);
      EXPECT_EQ(corners[k].y, pole.y);
      EXPECT_EQ(corners[k].t, pole.t);
    }
  }
}

TEST_F(SphereGeometryTest, UpperCornerComesFirstInEveryColumn) {
  for (const Strip& strip : strips())
    for (std::size_t k = 0; k + 1 < strip.corners.size(); k += 2) {
      EXPECT_GT(strip.corners[k].y, strip.corners[k + 1].y);
      EXPECT_GT(strip.corners[k].t, strip.corners[k + 1].t);
    }
}

// s is the longitude from +x toward +z over 360 degrees, t the latitude
// from the lower pole over 180: the photo wraps once, upright, unmirrored.
TEST_F(SphereGeometryTest, TextureCoordinatesFollowLongitudeAndLatitude) {
  for (std::size_t j = 0; j < strips().size(); ++j) {
    const std::vector<Corner>& corners = strips()[j].corners;
    for (std::size_t k = 0; k < corners.size(); ++k) {
      const Corner& c = corners[k];
      const std::size_t column = k / 2;
      const std::size_t ring = k % 2 == 0 ? j + 1 : j;
      EXPECT_EQ(c.s, static_cast<float>(column) / 64.0f);
      EXPECT_EQ(c.t, static_cast<float>(ring) / 32.0f);
      const double latitude = std::asin(std::clamp(c.y / kRadius, -1.0, 1.0)) * kDegrees;
      EXPECT_NEAR(latitude, c.t * 180.0 - 90.0, 1e-3);
      if (std::fabs(latitude) > 89.0) continue;  // no longitude at a pole
      double longitude = std::atan2(double{c.z}, double{c.x}) * kDegrees;
      if (longitude < 0.0) longitude += 360.0;
      if (column == 64) longitude = longitude < 180.0 ? longitude + 360.0 : longitude;
      EXPECT_NEAR(longitude, c.s * 360.0, 1e-3) << "band " << j << " corner " << k;
    }
  }
}

TEST_F(SphereGeometryTest, LastColumnCoversTheFirst) {
  for (const Strip& strip : strips()) {
    ASSERT_EQ(strip.corners.size(), 130u);
    for (std::size_t k = 0; k < 2; ++k) {
      const Corner& first = strip.corners[k];
      const Corner& last = strip.corners[128 + k];
      EXPECT_NEAR(first.x, last.x, 1e-6);
      EXPECT_NEAR(first.y, last.y, 1e-6);
      EXPECT_NEAR(first.z, last.z, 1e-6);
      EXPECT_EQ(first.s, 0.0f);
      EXPECT_EQ(last.s, 1.0f);
      EXPECT_EQ(first.t, last.t);
    }
  }
}

// A quad of the strip is corners 2i, 2i+1, 2i+3, 2i+2. Counter-clockwise
// seen from inside means its normal (Newell's, which tolerates the corners
// that coincide at the poles) points back toward the centre.
TEST_F(SphereGeometryTest, QuadsWindCounterClockwiseSeenFromInside) {
  for (std::size_t j = 0; j < strips().size(); ++j) {
    const std::vector<Corner>& c = strips()[j].corners;
    for (std::size_t i = 0; i + 3 < c.size(); i += 2) {
      const Corner* quad[4] = {&c[i], &c[i + 1], &c[i + 3], &c[i + 2]};
      double nx = 0, ny = 0, nz = 0, cx = 0, cy = 0, cz = 0;
      for (int k = 0; k < 4; ++k) {
        const Corner& a = *quad[k];
        const Corner& b = *quad[(k + 1) % 4];
        nx += (double{a.y} - b.y) * (double{a.z} + b.z);
        ny += (double{a.z} - b.z) * (double{a.x} + b.x);
        nz += (double{a.x} - b.x) * (double{a.y} + b.y);
        cx += a.x, cy += a.y, cz += a.z;
      }
      EXPECT_LT(nx * cx + ny * cy + nz * cz, 0.0) << "band " << j << " quad " << i / 2;
    }
  }
}

}  // namespace
}  // namespace tilvera
