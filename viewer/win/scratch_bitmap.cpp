#include "viewer/win/scratch_bitmap.h"

#include "runtime/portable/bitmap_file.h"
#include "runtime/win/files.h"

namespace scratch {

ReadBackPixels ReadScratchBitmap(const std::string& path) {
  ReadBackPixels pixels;
  rt::RawFile file;
  if (!file.Open(path)) return pixels;
  unsigned char headers[54] = {};
  tilvera::BitmapFileHeader file_header;
  tilvera::BitmapInfoHeader info_header;
  if (file.Read(headers, sizeof headers) == sizeof headers &&
      tilvera::ParseBitmapHeaders(headers, sizeof headers, file_header, info_header)) {
    const auto checked = tilvera::CheckBitmapForUpload(file_header, info_header, file.Size());
    if (checked) {
      // One read of the whole pixel data into a buffer made at its full size.
      pixels.bytes.assign(checked->byteCount, 0);
      if (file.Read(pixels.bytes.data(), pixels.bytes.size()) == pixels.bytes.size()) {
        pixels.width = checked->width;
        pixels.height = checked->height;
      } else {
        pixels.bytes.clear();
      }
    }
  }
  file.Close();
  return pixels;
}

}  // namespace scratch
