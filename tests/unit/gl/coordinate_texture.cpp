#include "tests/unit/gl/coordinate_texture.h"

#include <cmath>
#include <cstdlib>

#include "viewer/gl/texture.h"

namespace tilvera::gl::test {

namespace {

int Encode(int texel) {
  return static_cast<int>(std::lround(255.0 * (texel + 0.5) / kCoordinateTextureSize));
}

int Check(int red, int green) { return static_cast<int>(std::lround(255.0 - (red + green) / 2.0)); }

}  // namespace

std::vector<unsigned char> MakeCoordinateImage() {
  std::vector<unsigned char> image;
  image.reserve(kCoordinateTextureSize * kCoordinateTextureSize * 3);
  for (int row = 0; row < kCoordinateTextureSize; ++row) {
    for (int column = 0; column < kCoordinateTextureSize; ++column) {
      const int red = Encode(column);
      const int green = Encode(row);
      image.push_back(static_cast<unsigned char>(Check(red, green)));
      image.push_back(static_cast<unsigned char>(green));
      image.push_back(static_cast<unsigned char>(red));
    }
  }
  return image;
}

void UploadCoordinateTexture() {
  const std::vector<unsigned char> image = MakeCoordinateImage();
  std::int32_t names[2] = {0, 0};
  CreatePanoramaTexture(names, kCoordinateTextureSize, kCoordinateTextureSize, image.data());
}

TexturePoint Decode(const Rgba& pixel) {
  const bool valid = pixel.r >= 0 && std::abs(pixel.b - Check(pixel.r, pixel.g)) <= 2;
  return {valid, pixel.r / 255.0, pixel.g / 255.0};
}

}  // namespace tilvera::gl::test
