#include "viewer/gl/drawing.h"

#include <cmath>
#include <limits>

#include "runtime/portable/rounding.h"
#include "viewer/gl/gl_api.h"
#include "viewer/logic/sphere_geometry.h"

namespace tilvera::gl {

namespace {

constexpr GLuint kSphereList = 1;  // fixed: no list names are asked of GL
constexpr double kNearPlane = 1.0;
constexpr double kFarPlane = 100000.0;

class GlSphereSink final : public SphereSink {
 public:
  void BeginStrip() override { glBegin(GL_QUAD_STRIP); }
  void Color(float r, float g, float b) override { glColor3f(r, g, b); }
  void TexCoord(float s, float t) override { glTexCoord2f(s, t); }
  void Vertex(float x, float y, float z) override { glVertex3f(x, y, z); }
  void EndStrip() override { glEnd(); }
};

// Rx(Pitch) Ry(Yaw) Rz(Roll) Scale from the identity: the sphere is scaled,
// rolled, turned and tilted about its centre. Roll is issued even at 0.
void LoadSphereTransform(const ViewState& view) {
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glRotatef(view.Pitch, 1.0f, 0.0f, 0.0f);
  glRotatef(view.Yaw, 0.0f, 1.0f, 0.0f);
  glRotatef(view.Roll, 0.0f, 0.0f, 1.0f);
  glScalef(view.SphereScale, view.SphereScale, view.SphereScale);
}

// Pixels, rounded half to even. A size that is negative or no number at all
// becomes 0; one beyond GLsizei is held at its largest value (GL clamps it to
// its own maximum in any case).
GLsizei ViewportSize(double pixels) {
  const double rounded = RoundHalfEven(pixels);
  if (!(rounded > 0.0)) return 0;
  constexpr double kLargest = std::numeric_limits<GLsizei>::max();
  return rounded >= kLargest ? std::numeric_limits<GLsizei>::max() : static_cast<GLsizei>(rounded);
}

double AspectRatio(const DrawingSurface& surface) {
  const double aspect = surface.ScaleWidth() / surface.ScaleHeight();
  return std::isfinite(aspect) && aspect > 0.0 ? aspect : 1.0;
}

}  // namespace

void SetInitialState() {
  glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
  glClearDepth(1.0);
  glShadeModel(GL_FLAT);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_TEXTURE_2D);
}

void Objekt() {
  GlSphereSink sink;
  EmitSphere(sink);
}

void PaintSurface(DrawingSurface& surface) {
  glNewList(kSphereList, GL_COMPILE_AND_EXECUTE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  Objekt();
  glEndList();
  surface.SwapSurfaceBuffers();
}

void otoc(const ViewState& view, DrawingSurface& surface) {
  LoadSphereTransform(view);
  PaintSurface(surface);
}

void Pohled(const ViewState& view, DrawingSurface& surface) {
  const double width = surface.ScaleWidth();
  const double height = surface.ScaleHeight();
  glViewport(0, 0, ViewportSize(width), ViewportSize(height));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  kamera(view, surface);
}

void kamera(const ViewState& view, const DrawingSurface& surface) {
  gluPerspective(static_cast<double>(view.FieldOfView), AspectRatio(surface), kNearPlane,
                 kFarPlane);
  const Vec3f& eye = view.EyePosition;
  const Vec3f& centre = view.LookAtPoint;
  gluLookAt(eye.x, eye.y, eye.z, centre.x, centre.y, centre.z, 0.0, 1.0, 0.0);
}

void PlainRedraw(const ViewState& view, DrawingSurface& surface) {
  LoadSphereTransform(view);
  glCallList(kSphereList);
  surface.SwapSurfaceBuffers();
}

void FullRedraw(const ViewState& view, DrawingSurface& surface) {
  otoc(view, surface);
  Pohled(view, surface);
  PaintSurface(surface);
}

}  // namespace tilvera::gl
