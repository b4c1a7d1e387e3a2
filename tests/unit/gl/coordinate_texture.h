// A panorama that tells where it is seen: each texel's red is 255 s and its
// green 255 t, taken at the texel's centre, and blue is 255 - (red + green) / 2.
// Linear filtering keeps that relation, so a pixel that breaks it shows
// something other than this texture (the clear colour, an untextured face).
// No texel is black.
#pragma once

#include <cstdint>
#include <vector>

#include "tests/unit/gl/offscreen_fixture.h"

namespace tilvera::gl::test {

constexpr int kCoordinateTextureSize = 256;

// The texel's 8-bit value and the framebuffer's each round by half a step;
// another step allows for the filter's own arithmetic and for the sphere's
// flat facets. The tests tell apart coordinates at least 0.028 apart.
constexpr double kCoordinateTolerance = 2.0 / 255.0;

// Blue, green, red per texel, bottom row first.
std::vector<unsigned char> MakeCoordinateImage();

// Makes the texture with CreatePanoramaTexture and leaves it bound.
void UploadCoordinateTexture();

struct TexturePoint {
  bool valid;  // the pixel shows the coordinate texture
  double s, t;
};

TexturePoint Decode(const Rgba& pixel);

}  // namespace tilvera::gl::test
