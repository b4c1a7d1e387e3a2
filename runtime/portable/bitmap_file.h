// The scratch bitmap file through which the panorama reaches its texture: a
// Windows bitmap of 24 bits per pixel, uncompressed, rows bottom-up. The 14-byte
// file header and the 40-byte info header lie packed, little-endian, whatever
// the host's byte order and struct packing; the pixel data begins at byte 54.
// Portable: no windows.h.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace tilvera {

constexpr std::size_t kBitmapFileHeaderSize = 14;
constexpr std::size_t kBitmapInfoHeaderSize = 40;
constexpr std::size_t kBitmapHeadersSize = kBitmapFileHeaderSize + kBitmapInfoHeaderSize;  // 54
constexpr std::uint16_t kBitmapFileType = 0x4D42;  // "BM" as it lies in the file
constexpr std::int32_t kMaxBitmapSide = 16384;     // pixels; larger files are refused

// Field for field as in the file; the struct's own layout does not matter.
struct BitmapFileHeader {
  std::uint16_t bfType = 0;
  std::uint32_t bfSize = 0;
  std::uint16_t bfReserved1 = 0;
  std::uint16_t bfReserved2 = 0;
  std::uint32_t bfOffBits = 0;
};

struct BitmapInfoHeader {
  std::uint32_t biSize = 0;
  std::int32_t biWidth = 0;
  std::int32_t biHeight = 0;  // positive: rows bottom-up
  std::uint16_t biPlanes = 0;
  std::uint16_t biBitCount = 0;
  std::uint32_t biCompression = 0;  // 0: none
  std::uint32_t biSizeImage = 0;
  std::int32_t biXPelsPerMeter = 0;
  std::int32_t biYPelsPerMeter = 0;
  std::uint32_t biClrUsed = 0;
  std::uint32_t biClrImportant = 0;
};

// Row order of the pixels handed to the encoder.
enum class SourceRows { BottomUp, TopDown };

// A whole bitmap file: the headers, then `height` rows of `width` pixels, three
// bytes each (blue, green, red), each row padded with zero bytes to a multiple
// of 4. `pixels` holds `height` rows `rowStride` bytes apart, in `order`; the
// file always stores the bottom row first. Returns an empty vector when the
// size is not 1..16384 on each side, the stride is shorter than a row, or
// `pixels` is null.
// The 54 header bytes of such a file: what a writer that streams the rows
// itself puts in front of them. False for a size the encoder refuses.
bool EncodeBitmapHeaders(std::int32_t width, std::int32_t height,
                         unsigned char (&headers)[kBitmapHeadersSize]);

std::vector<unsigned char> EncodeBitmapFile(std::int32_t width, std::int32_t height,
                                            const unsigned char* pixels, std::size_t rowStride,
                                            SourceRows order = SourceRows::BottomUp);

// Reads the two headers from the first 54 bytes of `data`. False, with both
// headers left all 0, when fewer than 54 bytes are there.
bool ParseBitmapHeaders(const unsigned char* data, std::size_t size, BitmapFileHeader& fileHeader,
                        BitmapInfoHeader& infoHeader);

// Bytes per pixel as the header gives them: biBitCount / 8, rounded half-even
// (24 -> 3, 20 -> 2, 12 -> 2, 4 -> 0).
std::int16_t BytesPerPixel(std::uint16_t biBitCount);

// What the texture upload may take from the file: width x height pixels of
// three bytes, byteCount bytes from byte 54 on.
struct TexturePixels {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::size_t byteCount = 0;
};

// Accepts only the layout that the encoder writes, so that the upload reads
// real pixels and never past the data: 24 bits per pixel, no compression, a
// 40-byte info header with no colour table, pixel data at byte 54, width and
// height 1..16384 (bottom-up), rows with no padding (width a multiple of 4),
// and a file of `fileSize` bytes that holds all the rows. Anything else gives
// no pixels.
std::optional<TexturePixels> CheckBitmapForUpload(const BitmapFileHeader& fileHeader,
                                                  const BitmapInfoHeader& infoHeader,
                                                  std::uint64_t fileSize);

}  // namespace tilvera
