#include "viewer/gl/texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/unit/gl/offscreen_fixture.h"
#include "viewer/gl/gl_api.h"

namespace tilvera::gl::test {
namespace {

GLint TextureLevel(GLenum parameter) {
  GLint value = -1;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, parameter, &value);
  return value;
}

GLint TextureParameter(GLenum parameter) {
  GLint value = -1;
  glGetTexParameteriv(GL_TEXTURE_2D, parameter, &value);
  return value;
}

TEST_F(OffscreenTest, MaxTextureSizeIsGlsAnswer) {
  GLint expected = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &expected);
  EXPECT_GE(expected, 64);
  EXPECT_EQ(MaxTextureSize(), expected);
}

TEST(MaxTextureSizeTest, ZeroWithoutACurrentContext) {
  { OffscreenContext gone; }  // destroyed: nothing is current any more
  EXPECT_EQ(MaxTextureSize(), 0);
}

TEST_F(OffscreenTest, TextureIsMadeBoundAndFilteredLinearly) {
  std::int32_t names[2] = {77, 99};
  const std::vector<unsigned char> image(4 * 2 * 3, 128);
  CreatePanoramaTexture(names, 4, 2, image.data());
  EXPECT_NE(names[0], 0);
  EXPECT_EQ(names[1], 0);
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, names[0]);
  EXPECT_EQ(TextureParameter(GL_TEXTURE_MAG_FILTER), GL_LINEAR);
  EXPECT_EQ(TextureParameter(GL_TEXTURE_MIN_FILTER), GL_LINEAR);
  EXPECT_EQ(TextureParameter(GL_TEXTURE_WRAP_S), GL_REPEAT);
  EXPECT_EQ(TextureLevel(GL_TEXTURE_WIDTH), 4);
  EXPECT_EQ(TextureLevel(GL_TEXTURE_HEIGHT), 2);
  EXPECT_GT(TextureLevel(GL_TEXTURE_RED_SIZE), 0);
  EXPECT_EQ(TextureLevel(GL_TEXTURE_ALPHA_SIZE), 0);  // three components

  const std::int32_t first = names[0];
  CreatePanoramaTexture(names, 4, 2, image.data());
  EXPECT_NE(names[0], first);
}

// Three pixels a row make rows of 9 bytes, no multiple of 4: the rows are
// still read back to back, blue-green-red, the first row at t = 0.
TEST_F(OffscreenTest, PixelsBecomeTexelsInOrder) {
  const int width = 3, height = 2;
  std::vector<unsigned char> image;
  for (int i = 0; i < width * height; ++i) {
    image.push_back(static_cast<unsigned char>(10 * i + 1));  // blue
    image.push_back(static_cast<unsigned char>(10 * i + 2));  // green
    image.push_back(static_cast<unsigned char>(10 * i + 3));  // red
  }
  std::int32_t names[2] = {0, 0};
  CreatePanoramaTexture(names, width, height, image.data());
  GLint unpack_alignment = 0;
  glGetIntegerv(GL_UNPACK_ALIGNMENT, &unpack_alignment);
  EXPECT_EQ(unpack_alignment, 4);  // GL's own value again

  std::vector<unsigned char> texels(width * height * 3, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGB, GL_UNSIGNED_BYTE, texels.data());
  for (int i = 0; i < width * height; ++i) {
    SCOPED_TRACE(::testing::Message() << "texel " << i % width << ", " << i / width);
    EXPECT_EQ(texels[3 * i + 0], image[3 * i + 2]);
    EXPECT_EQ(texels[3 * i + 1], image[3 * i + 1]);
    EXPECT_EQ(texels[3 * i + 2], image[3 * i + 0]);
  }
}

TEST_F(OffscreenTest, EmptyImageStillMakesTheTexture) {
  std::int32_t names[2] = {5, 5};
  CreatePanoramaTexture(names, 0, 0, nullptr);
  EXPECT_NE(names[0], 0);
  EXPECT_EQ(names[1], 0);
  EXPECT_EQ(TextureLevel(GL_TEXTURE_WIDTH), 0);
}

}  // namespace
}  // namespace tilvera::gl::test
