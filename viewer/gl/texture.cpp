#include "viewer/gl/texture.h"

#include "viewer/gl/gl_api.h"

namespace tilvera::gl {

namespace {

constexpr GLint kThreeComponents = 3;  // the internal format: red, green, blue

}  // namespace

std::int32_t MaxTextureSize() {
  GLint size = 0;  // stays 0 when no context answers
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
  return size;
}

void CreatePanoramaTexture(std::int32_t (&TextureNames)[2], std::int32_t width, std::int32_t height,
                           const unsigned char* bgrBottomUpRows) {
  TextureNames[0] = 0;
  TextureNames[1] = 0;
  GLuint name = 0;
  glGenTextures(1, &name);
  TextureNames[0] = static_cast<std::int32_t>(name);
  glBindTexture(GL_TEXTURE_2D, name);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  // The rows are packed tight. GL's initial unpack alignment of 4 agrees for
  // the built-in photos (rows of 3072 and 6144 bytes) but would read past the
  // buffer for a width whose row is no multiple of 4, so it is 1 here and put
  // back afterwards.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, kThreeComponents, width, height, 0, GL_BGR_EXT, GL_UNSIGNED_BYTE,
               bgrBottomUpRows);
  glPopClientAttrib();
}

}  // namespace tilvera::gl
