#include "viewer/gl/drawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/unit/gl/coordinate_texture.h"
#include "tests/unit/gl/offscreen_fixture.h"
#include "viewer/gl/gl_api.h"

namespace tilvera::gl::test {
namespace {

constexpr double kPi = 3.14159265358979323846;

class DrawingTest : public OffscreenTest {
 protected:
  void SetUp() override {
    OffscreenTest::SetUp();
    SetInitialState();
    UploadCoordinateTexture();
  }

  TexturePoint Seen(int x, int y) const { return Decode(Pixel(x, y)); }

  ViewState view_ = StartView();
};

void ExpectShows(const TexturePoint& seen, double s, double t) {
  ASSERT_TRUE(seen.valid) << "not the coordinate texture";
  EXPECT_NEAR(seen.s, s, kCoordinateTolerance);
  EXPECT_NEAR(seen.t, t, kCoordinateTolerance);
}

TEST_F(OffscreenTest, InitialStateSetsFiveThingsAndLeavesTheRest) {
  SetInitialState();
  GLfloat clear[4] = {-1, -1, -1, -1};
  glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
  EXPECT_EQ(clear[0], 0.0f);
  EXPECT_EQ(clear[1], 0.0f);
  EXPECT_EQ(clear[2], 0.0f);
  EXPECT_EQ(clear[3], 1.0f);
  GLdouble depth = -1;
  glGetDoublev(GL_DEPTH_CLEAR_VALUE, &depth);
  EXPECT_EQ(depth, 1.0);
  GLint shade = 0, depth_func = 0, tex_env = 0;
  glGetIntegerv(GL_SHADE_MODEL, &shade);
  glGetIntegerv(GL_DEPTH_FUNC, &depth_func);
  glGetTexEnviv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, &tex_env);
  EXPECT_EQ(shade, GL_FLAT);
  EXPECT_EQ(depth_func, GL_LESS);
  EXPECT_EQ(tex_env, GL_MODULATE);
  EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_FALSE(glIsEnabled(GL_CULL_FACE));
  EXPECT_FALSE(glIsEnabled(GL_BLEND));
}

// The eye looks toward -z; +x is right, +y up. Yaw turns the view right,
// Pitch tilts it down.
TEST_F(DrawingTest, CentreOfThePictureFollowsYawAndPitch) {
  struct Case {
    const char* name;
    float pitch, yaw;
    double s, t;
  };
  const Case cases[] = {
      {"start", 0, 0, 0.75, 0.5},
      {"turned 10 degrees right", 0, 10, 0.75 + 10.0 / 360, 0.5},
      {"tilted 10 degrees down", 10, 0, 0.75, 0.5 - 10.0 / 180},
      {"turned and tilted back", -10, -10, 0.75 - 10.0 / 360, 0.5 + 10.0 / 180},
      // The turn goes about the poles and the tilt about the picture's
      // horizontal, so the two add up as longitude and latitude.
      {"turned 60 right, tilted 40 down", 40, 60, 0.75 + 60.0 / 360, 0.5 - 40.0 / 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_.Pitch = c.pitch;
    view_.Yaw = c.yaw;
    FullRedraw(view_, surface_);
    ExpectShows(Seen(kCentreX, kCentreY), c.s, c.t);
  }
}

// Where the ray from the eye (0, 0, 18) through the pixel dx, dy from the
// centre meets the unturned sphere of radius 8000 * scale, as (s, t). The
// ray leaves the eye at (dx, dy) / half height * tan(FOV / 2) against -z.
TexturePoint WhereTheRayMeetsTheSphere(const ViewState& view, int dx, int dy) {
  const double slope = std::tan(view.FieldOfView / 2.0 * kPi / 180.0) / (kBufferHeight / 2.0);
  const double dir[3] = {dx * slope, dy * slope, -1.0};
  const double eye_z = view.EyePosition.z;
  const double radius = 8000.0 * view.SphereScale;
  const double a = dir[0] * dir[0] + dir[1] * dir[1] + dir[2] * dir[2];
  const double b = 2.0 * eye_z * dir[2];
  const double c = eye_z * eye_z - radius * radius;
  const double u = (-b + std::sqrt(b * b - 4.0 * a * c)) / (2.0 * a);
  const double x = u * dir[0], y = u * dir[1], z = eye_z + u * dir[2];
  double longitude = std::atan2(z, x) * 180.0 / kPi;
  if (longitude < 0.0) longitude += 360.0;
  const double latitude = std::asin(y / radius) * 180.0 / kPi;
  return {true, longitude / 360.0, (latitude + 90.0) / 180.0};
}

// Right in the picture is +x, up is +y: the photo is neither mirrored nor
// upside down, FieldOfView is the vertical angle of square pixels, and a
// smaller sphere brings the wall nearer to the eye, which sits 18 from the
// centre: at the least scale the top of the picture looks over the upper
// pole to the far side (s = 0.25).
TEST_F(DrawingTest, EachPixelShowsWhereItsRayMeetsTheSphere) {
  struct Case {
    float scale;
    int fov, dx, dy;
  };
  const Case cases[] = {
      {0.6f, 100, 40, 0},     {0.6f, 100, -40, 0},     {0.6f, 100, 0, 40},
      {0.6f, 100, 0, -40},    {0.6f, 100, 110, 0},     {0.6f, 100, 60, 70},
      {0.00321f, 120, 0, 90}, {0.00321f, 120, -70, 0}, {0.00321f, 120, 40, -30},
      {9.99999f, 60, 90, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "scale " << c.scale << ", offset " << c.dx << ", " << c.dy);
    view_.SphereScale = c.scale;
    view_.FieldOfView = c.fov;
    FullRedraw(view_, surface_);
    const TexturePoint expected = WhereTheRayMeetsTheSphere(view_, c.dx, c.dy);
    ExpectShows(Seen(kCentreX + c.dx, kCentreY + c.dy), expected.s, expected.t);
  }
}

// Turned 90 degrees right, the view looks at the seam (s = 0 and 1): the
// photo closes there with no gap of the clear colour.
TEST_F(DrawingTest, SeamLiesNinetyDegreesRightAndIsClosed) {
  view_.Yaw = 90;
  FullRedraw(view_, surface_);
  const Frame frame = Frame::ReadCurrent();
  for (int x = kCentreX - 2; x <= kCentreX + 2; ++x)
    for (int y = 0; y < kBufferHeight; ++y) {
      const Rgba p = frame.At(x, y);
      EXPECT_FALSE(p.r == 0 && p.g == 0 && p.b == 0) << "gap at " << x << ", " << y;
    }
  EXPECT_GT(Decode(frame.At(kCentreX - 10, kCentreY)).s, 0.95);
  EXPECT_LT(Decode(frame.At(kCentreX + 10, kCentreY)).s, 0.05);
}

TEST_F(DrawingTest, PlainRedrawReplaysTheListUnderTheNewAngles) {
  FullRedraw(view_, surface_);
  view_.Yaw = 10;
  PlainRedraw(view_, surface_);
  ExpectShows(Seen(kCentreX, kCentreY), 0.75 + 10.0 / 360, 0.5);
}

TEST_F(DrawingTest, PlainRedrawDrawsNothingBeforeTheFirstPaint) {
  Pohled(view_, surface_);
  glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  PlainRedraw(view_, surface_);
  EXPECT_FALSE(glIsList(1));
  const Rgba p = Pixel(kCentreX, kCentreY);
  EXPECT_EQ(p.r, 0);
  EXPECT_EQ(p.g, 0);
  EXPECT_EQ(p.b, 255);
}

// 40 pixels right of the centre lie about 26 degrees along at a field of
// view of 100 degrees and 13.5 at 60: s differs by 0.036.
TEST_F(DrawingTest, FieldOfViewReachesThePictureOnlyThroughPohled) {
  const int x = kCentreX + 40;
  const auto s_at = [](int fov) {
    const double tan_half = std::tan(fov / 2.0 * kPi / 180.0);
    return 0.75 + std::atan(40.0 / (kBufferHeight / 2.0) * tan_half) * 180.0 / kPi / 360.0;
  };
  FullRedraw(view_, surface_);
  view_.FieldOfView = 60;
  PlainRedraw(view_, surface_);
  ExpectShows(Seen(x, kCentreY), s_at(100), 0.5);

  RecordingSurface surface;
  FullRedraw(view_, surface);
  ASSERT_EQ(surface.frames().size(), 2u);
  ExpectShows(Decode(surface.frames()[0].At(x, kCentreY)), s_at(100), 0.5);
  ExpectShows(Decode(surface.frames()[1].At(x, kCentreY)), s_at(60), 0.5);
}

TEST_F(DrawingTest, EachOperationSwapsCompilesAndLeavesItsMatrixMode) {
  struct Case {
    const char* name;
    std::function<void(const ViewState&, DrawingSurface&)> run;
    std::size_t swaps;
    bool compiles;
    GLint matrix_mode;  // 0: whatever it was
  };
  const Case cases[] = {
      {"paint", [](const ViewState&, DrawingSurface& s) { PaintSurface(s); }, 1, true, 0},
      {"otoc", otoc, 1, true, GL_MODELVIEW},
      {"Pohled", Pohled, 0, false, GL_PROJECTION},
      {"plain redraw", PlainRedraw, 1, false, GL_MODELVIEW},
      {"full redraw", FullRedraw, 2, true, GL_PROJECTION},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OffscreenContext fresh;  // no display list yet
    ASSERT_TRUE(fresh.current());
    glMatrixMode(GL_TEXTURE);
    RecordingSurface surface;
    c.run(view_, surface);
    EXPECT_EQ(surface.frames().size(), c.swaps);
    EXPECT_EQ(glIsList(1) == GL_TRUE, c.compiles);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, c.matrix_mode == 0 ? GL_TEXTURE : c.matrix_mode);
  }
}

// Viewport sizes round half to even. The projection's first two diagonal
// entries are cot(FOV / 2) / aspect and cot(FOV / 2); the look-at behind
// them only moves the eye along z. A surface with no usable aspect is drawn
// square, and no entry is ever infinite or NaN.
TEST_F(OffscreenTest, PohledSetsViewportAndProjectionFromTheSurface) {
  const double nan = std::nan("");
  struct Case {
    double width, height;
    int fov;
    GLint viewport_width, viewport_height;
    double aspect;
  };
  const Case cases[] = {
      {1920, 1080, 100, 1920, 1080, 1920.0 / 1080},
      {257, 193, 120, 257, 193, 257.0 / 193},
      {640.5, 480.5, 60, 640, 480, 640.5 / 480.5},
      {641.5, 479.5, 100, 642, 480, 641.5 / 479.5},
      {800, 0, 100, 800, 0, 1},
      {0, 0, 100, 0, 0, 1},
      {-5, 10, 100, 0, 10, 1},
      {nan, nan, 100, 0, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height);
    ViewState view = StartView();
    view.FieldOfView = c.fov;
    RecordingSurface surface(c.width, c.height);
    Pohled(view, surface);
    GLint viewport[4] = {-1, -1, -1, -1};
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[0], 0);
    EXPECT_EQ(viewport[1], 0);
    EXPECT_EQ(viewport[2], c.viewport_width);
    EXPECT_EQ(viewport[3], c.viewport_height);
    GLdouble m[16];
    glGetDoublev(GL_PROJECTION_MATRIX, m);
    for (double entry : m) EXPECT_TRUE(std::isfinite(entry));
    const double cot_half_fov = 1.0 / std::tan(c.fov / 2.0 * kPi / 180.0);
    // GL keeps its matrices in single precision.
    EXPECT_NEAR(m[5], cot_half_fov, 1e-6);
    EXPECT_NEAR(m[0], cot_half_fov / c.aspect, 1e-6);
  }
}

}  // namespace
}  // namespace tilvera::gl::test
