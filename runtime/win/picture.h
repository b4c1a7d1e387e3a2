// Pictures held by picture boxes: decoded from the JPEG data built into the
// program, drawn unscaled, and saved as Windows bitmap files.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rt {

// A 24-bit picture in the layout of a bottom-up DIB: rows of blue, green,
// red bytes, each padded to a multiple of 4 bytes, the bottom row first.
struct Picture {
  std::int32_t width = 0;   // pixels
  std::int32_t height = 0;  // pixels
  std::vector<unsigned char> bits;

  bool empty() const { return width <= 0 || height <= 0 || bits.empty(); }
  std::size_t RowStride() const { return (static_cast<std::size_t>(width) * 3 + 3) & ~3u; }
  // Blue, green, red of the pixel at (x, y), y counted from the top.
  const unsigned char* PixelAt(std::int32_t x, std::int32_t y) const;
};

// Decodes a JPEG stream (baseline or progressive) with WIC, converted to
// 24 bpp BGR. An undecodable stream gives an empty picture.
Picture DecodeJpeg(const void* data, std::size_t size);

// Decodes the RCDATA resource `id` of the program file.
Picture DecodeJpegResource(int id);

// Writes the picture as a Windows bitmap file (54-byte header, bottom-up
// rows). False when the picture is empty or the file cannot be written whole.
bool SavePicture(const Picture& picture, const std::string& path);

}  // namespace rt
