#include "viewer/gl/lighting.h"

#include <gtest/gtest.h>

#include <array>

#include "tests/unit/gl/coordinate_texture.h"
#include "tests/unit/gl/offscreen_fixture.h"
#include "viewer/gl/drawing.h"
#include "viewer/gl/gl_api.h"

namespace tilvera::gl::test {
namespace {

using Colour = std::array<GLfloat, 4>;

Colour Light0(GLenum parameter) {
  Colour colour = {-1, -1, -1, -1};
  glGetLightfv(GL_LIGHT0, parameter, colour.data());
  return colour;
}

// What the low light adds beyond the lights, all of it in force at once.
void ExpectLowLightState() {
  EXPECT_TRUE(glIsEnabled(GL_COLOR_MATERIAL));
  EXPECT_TRUE(glIsEnabled(GL_NORMALIZE));
  EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_TRUE(glIsEnabled(GL_TEXTURE_2D));
  GLint face = 0, parameter = 0, source = 0, destination = 0, hint = 0, shade = 0;
  glGetIntegerv(GL_COLOR_MATERIAL_FACE, &face);
  glGetIntegerv(GL_COLOR_MATERIAL_PARAMETER, &parameter);
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  glGetIntegerv(GL_LINE_SMOOTH_HINT, &hint);
  glGetIntegerv(GL_SHADE_MODEL, &shade);
  EXPECT_EQ(face, GL_FRONT_AND_BACK);
  EXPECT_EQ(parameter, GL_AMBIENT_AND_DIFFUSE);
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
  EXPECT_EQ(hint, GL_DONT_CARE);
  EXPECT_EQ(shade, GL_FLAT);
  GLint polygon_mode[2] = {0, 0};
  glGetIntegerv(GL_POLYGON_MODE, polygon_mode);
  EXPECT_EQ(polygon_mode[0], GL_FILL);
  GLfloat line_width = 0, shininess = 0;
  glGetFloatv(GL_LINE_WIDTH, &line_width);
  glGetMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  EXPECT_EQ(line_width, 0.5f);
  EXPECT_EQ(shininess, 128.0f);
}

// Each mode from a fresh context. Off, colour and low light use the values
// that lay inside their vector, zeros after them.
TEST(LightingModeTest, SwitchesAndColoursOfLightZero) {
  struct Case {
    LightingMode mode;
    bool lit;
    Colour ambient, diffuse, specular;
  };
  const Case cases[] = {
      {LightingMode::Off, false, {10, 10, 10, 0}, {1, 1, 1, 0}, {1, 1, 1, 0}},
      {LightingMode::Green, true, {0, 11, 0, 0}, {0, 100, 0, 0}, {0, 0, 0, 0}},
      {LightingMode::Red, true, {11, 0, 0, 0}, {100, 0, 0, 0}, {0, 0, 0, 0}},
      {LightingMode::Blue, true, {0, 0, 25, 5}, {0, 0, 100, 5}, {0, 0, 0, 5}},
      {LightingMode::Colour, true, {55, 255, 0, 0}, {1000, 1000, 0, 0}, {1000, 1000, 0, 0}},
      {LightingMode::LowLight, true, {0, 0, 0, 0}, {0, 0, 0, 0}, {0.8f, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    OffscreenContext context;
    ASSERT_TRUE(context.current());
    ApplyLightingMode(c.mode);
    EXPECT_EQ(glIsEnabled(GL_LIGHTING) == GL_TRUE, c.lit);
    EXPECT_EQ(glIsEnabled(GL_LIGHT0) == GL_TRUE, c.lit);
    EXPECT_EQ(glIsEnabled(GL_LIGHT1) == GL_TRUE, c.lit);
    EXPECT_EQ(Light0(GL_AMBIENT), c.ambient);
    EXPECT_EQ(Light0(GL_DIFFUSE), c.diffuse);
    EXPECT_EQ(Light0(GL_SPECULAR), c.specular);
    // Only the low light touches colour material and blending.
    const bool low_light = c.mode == LightingMode::LowLight;
    EXPECT_EQ(glIsEnabled(GL_COLOR_MATERIAL) == GL_TRUE, low_light);
    EXPECT_EQ(glIsEnabled(GL_BLEND) == GL_TRUE, low_light);
    if (low_light) ExpectLowLightState();
  }
}

TEST_F(OffscreenTest, LowLightStateOutlastsOffAndGreen) {
  SetInitialState();
  ApplyLightingMode(LightingMode::LowLight);
  ApplyLightingMode(LightingMode::Off);
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  ApplyLightingMode(LightingMode::Green);
  EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
  EXPECT_TRUE(glIsEnabled(GL_LIGHT1));
  EXPECT_EQ(Light0(GL_DIFFUSE), (Colour{0, 100, 0, 0}));
  ExpectLowLightState();
}

TEST_F(OffscreenTest, ValueOutsideTheModesChangesNothing) {
  ApplyLightingMode(static_cast<LightingMode>(42));
  EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
  EXPECT_EQ(Light0(GL_DIFFUSE), (Colour{1, 1, 1, 1}));  // GL's initial light 0
  EXPECT_FALSE(glIsEnabled(GL_COLOR_MATERIAL));
}

// The list holds no lighting, so a mode set after the last compile shows at
// the next plain redraw. Lit, a texel is modulated per channel by the light:
// the global ambient 0.2 times the material's ambient 0.2 gives 0.04 where the
// light has no colour, the mode's colours saturate their channels, and the low
// light leaves only the global ambient on a white colour material.
TEST_F(OffscreenTest, ModeTintsTheNextPlainRedraw) {
  struct Case {
    LightingMode mode;
    double red, green, blue;  // the share of the unlit pixel that remains
  };
  const Case cases[] = {
      {LightingMode::Off, 1, 1, 1},       {LightingMode::Green, 0.04, 1, 0.04},
      {LightingMode::Red, 1, 0.04, 0.04}, {LightingMode::Blue, 0.04, 0.04, 1},
      {LightingMode::Colour, 1, 1, 0.04}, {LightingMode::LowLight, 0.2, 0.2, 0.2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    OffscreenContext context;
    ASSERT_TRUE(context.current());
    SetInitialState();
    UploadCoordinateTexture();
    const ViewState view = StartView();
    RecordingSurface surface;
    FullRedraw(view, surface);
    const Rgba unlit = Frame::ReadCurrent().At(kCentreX, kCentreY);
    ApplyLightingMode(c.mode);
    PlainRedraw(view, surface);
    const Rgba lit = Frame::ReadCurrent().At(kCentreX, kCentreY);
    EXPECT_NEAR(lit.r, c.red * unlit.r, 2.0);
    EXPECT_NEAR(lit.g, c.green * unlit.g, 2.0);
    EXPECT_NEAR(lit.b, c.blue * unlit.b, 2.0);
  }
}

}  // namespace
}  // namespace tilvera::gl::test
