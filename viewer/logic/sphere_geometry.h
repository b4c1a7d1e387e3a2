// The panorama sphere as a stream of quad strips, apart from the GL calls
// that draw it, so that a test can count and check every vertex.
// Portable: no windows.h, no GL.
#pragma once

namespace tilvera {

// Receives the sphere in the order OpenGL is to get it.
class SphereSink {
 public:
  virtual void BeginStrip() = 0;  // a quad strip begins
  virtual void Color(float r, float g, float b) = 0;
  virtual void TexCoord(float s, float t) = 0;         // for the vertex that follows
  virtual void Vertex(float x, float y, float z) = 0;  // model units
  virtual void EndStrip() = 0;

 protected:
  ~SphereSink() = default;
};

// Emits the sphere of radius 8000 around the origin, poles on the y axis:
// 32 latitude bands from the lower pole up, one white quad strip each, 65
// columns per band (longitude 0 to 360 degrees from +x toward +z, the last
// column on top of the first), the upper vertex of each column first. The
// texture runs once around (s = longitude / 360) and from pole to pole
// (t = 0 at the lower, 1 at the upper). Seen from inside, every quad winds
// counter-clockwise.
void EmitSphere(SphereSink& sink);

}  // namespace tilvera
