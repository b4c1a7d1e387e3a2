#include "viewer/gl/lighting.h"

#include <initializer_list>

#include "viewer/gl/gl_api.h"

namespace tilvera::gl {

namespace {

using LightVector = GLfloat[4];  // (red, green, blue, alpha); values above 1 go to GL as they are

void SwitchLights(bool on) {
  for (GLenum cap : {GL_LIGHTING, GL_LIGHT0, GL_LIGHT1}) {
    if (on) {
      glEnable(cap);
    } else {
      glDisable(cap);
    }
  }
}

void SetLight0(GLenum parameter, const LightVector& colour) {
  glLightfv(GL_LIGHT0, parameter, colour);
}

void SetLight0(const LightVector& ambient, const LightVector& diffuse,
               const LightVector& specular) {
  SetLight0(GL_AMBIENT, ambient);
  SetLight0(GL_DIFFUSE, diffuse);
  SetLight0(GL_SPECULAR, specular);
}

// Colour material, shininess, blending and line state; set once, kept for good.
void SetLowLightState() {
  // Leading values (2, 3), zeros after them, like the lights' colours. Colour
  // material takes over the front ambient from the next line on, so it never
  // shows.
  const LightVector material_ambient = {2.0f, 3.0f, 0.0f, 0.0f};
  glMaterialfv(GL_FRONT, GL_AMBIENT, material_ambient);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  const GLfloat shininess = 128.0f;
  glMaterialfv(GL_FRONT, GL_SHININESS, &shininess);
  glEnable(GL_TEXTURE_2D);
  glPolygonMode(GL_FRONT, GL_FILL);
  glShadeModel(GL_FLAT);
  glEnable(GL_NORMALIZE);
  glEnable(GL_LINE_SMOOTH);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glHint(GL_LINE_SMOOTH_HINT, GL_DONT_CARE);
  glLineWidth(0.5f);
}

}  // namespace

// Every colour is a four-value vector of its own, and GL reads exactly those
// four values. For off, colour and low light only the leading values are the
// mode's; zeros fill the rest:
//   off:       ambient (10, 10, 10, 0), diffuse and specular (1, 1, 1, 0); never
//              seen, since the lights are off;
//   colour:    ambient (55, 255, 0, 0), diffuse and specular (1000, 1000, 0, 0):
//              red and green saturate, so the photo is lit yellow;
//   low light: ambient and diffuse (0, 0, 0, 0), specular (0.8, 0, 0, 0); only
//              the global ambient light remains, a dim fifth of the photo.
void ApplyLightingMode(LightingMode mode) {
  switch (mode) {
    case LightingMode::Off: {
      SwitchLights(false);
      const LightVector ambient = {10.0f, 10.0f, 10.0f, 0.0f};
      const LightVector other = {1.0f, 1.0f, 1.0f, 0.0f};
      SetLight0(ambient, other, other);
      return;
    }
    case LightingMode::Green: {
      SwitchLights(true);
      SetLight0({0.0f, 11.0f, 0.0f, 0.0f}, {0.0f, 100.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
      return;
    }
    case LightingMode::Red: {
      SwitchLights(true);
      SetLight0({11.0f, 0.0f, 0.0f, 0.0f}, {100.0f, 0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f, 0.0f});
      return;
    }
    case LightingMode::Blue: {
      // The alpha of 5 stays in all three colours.
      SwitchLights(true);
      SetLight0({0.0f, 0.0f, 25.0f, 5.0f}, {0.0f, 0.0f, 100.0f, 5.0f}, {0.0f, 0.0f, 0.0f, 5.0f});
      return;
    }
    case LightingMode::Colour: {
      SwitchLights(true);
      const LightVector ambient = {55.0f, 255.0f, 0.0f, 0.0f};
      const LightVector other = {1000.0f, 1000.0f, 0.0f, 0.0f};
      SetLight0(ambient, other, other);
      return;
    }
    case LightingMode::LowLight: {
      SwitchLights(true);
      const LightVector none = {0.0f, 0.0f, 0.0f, 0.0f};
      const LightVector specular = {0.8f, 0.0f, 0.0f, 0.0f};
      SetLight0(none, none, specular);
      SetLowLightState();
      return;
    }
  }
}

}  // namespace tilvera::gl
