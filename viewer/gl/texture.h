// The panorama texture: GL's size limit and the upload.
#pragma once

#include <cstdint>

namespace tilvera::gl {

// GL_MAX_TEXTURE_SIZE in texels; 0 when GL gives no answer (no current
// context, for one).
std::int32_t MaxTextureSize();

// Makes TextureNames anew as {0, 0}, puts one new texture name into element
// 0, binds it to GL_TEXTURE_2D with linear magnification and minification
// (no mipmaps) and uploads the image: width x height pixels of blue, green,
// red bytes, rows bottom-up without padding, so the first row is t = 0. The
// caller guarantees width * height * 3 bytes (or null with a 0 x 0 image).
void CreatePanoramaTexture(std::int32_t (&TextureNames)[2], std::int32_t width, std::int32_t height,
                           const unsigned char* bgrBottomUpRows);

}  // namespace tilvera::gl
