// The panorama texture: the chosen photo goes to a scratch bitmap file, is
// read back and uploaded. Every step runs even when one before it failed.
#include <windows.h>

#include <algorithm>
#include <string>

#include "runtime/win/files.h"
#include "runtime/win/picture.h"
#include "viewer/gl/texture.h"
#include "viewer/win/form1.h"
#include "viewer/win/scratch_bitmap.h"
#include "viewer/win/scratch_file.h"

bool Form1::LoadGLTextures() {
  const std::int32_t largest_texture_size = tilvera::gl::MaxTextureSize();

  const std::string folder = scratch::kFolder;
  const std::string path = scratch::kFile;
  rt::Kill(path);
  rt::RmDir(folder);
  rt::MkDir(folder);

  const bool small_photo = largest_texture_size == 1024;
  const rt::Picture& photo = small_photo ? Foto_Kucuk.GetPicture() : Foto_Buyuk.GetPicture();
  rt::SavePicture(photo, path);
  (small_photo ? Foto_Dusuk_Mesaj : Foto_Orta_Mesaj).SetVisible(true);

  scratch::ReadBackPixels pixels = scratch::ReadScratchBitmap(path);

  // NOTE: when the scratch file cannot be written or read back whole, the
  // decoded photo goes up from memory, so the sphere still shows the
  // panorama. Its rows are bottom-up like the file's, without the padding a
  // picture may carry.
  if (pixels.bytes.empty() && !photo.empty()) {
    const std::size_t row = static_cast<std::size_t>(photo.width) * 3;
    pixels.width = photo.width;
    pixels.height = photo.height;
    pixels.bytes.resize(row * static_cast<std::size_t>(photo.height));
    for (std::int32_t y = 0; y < photo.height; ++y) {
      std::copy_n(photo.bits.data() + y * photo.RowStride(), row, pixels.bytes.data() + y * row);
    }
  }
  const unsigned char* data = pixels.bytes.empty() ? nullptr : pixels.bytes.data();
  const std::int32_t width = data != nullptr ? pixels.width : 0;
  const std::int32_t height = data != nullptr ? pixels.height : 0;
  tilvera::gl::CreatePanoramaTexture(TextureNames, width, height, data);

  rt::Kill(path);
  rt::RmDir(folder);
  return true;
}
