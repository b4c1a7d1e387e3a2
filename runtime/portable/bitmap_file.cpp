#include "runtime/portable/bitmap_file.h"

#include <cstring>

#include "runtime/portable/rounding.h"

namespace tilvera {
namespace {

constexpr std::uint16_t kBitsPerPixel = 24;
constexpr std::uint32_t kNoCompression = 0;

bool IsAcceptedSide(std::int32_t pixels) { return pixels >= 1 && pixels <= kMaxBitmapSide; }

// Bytes of one stored row: three per pixel, padded to a multiple of 4.
std::uint32_t PaddedRowBytes(std::int32_t width) {
  return (static_cast<std::uint32_t>(width) * 3u + 3u) & ~3u;
}

class LittleEndianWriter {
 public:
  explicit LittleEndianWriter(unsigned char* out) : out_(out) {}
  void U16(std::uint16_t v) { Bytes(v, 2); }
  void U32(std::uint32_t v) { Bytes(v, 4); }
  void I32(std::int32_t v) { Bytes(static_cast<std::uint32_t>(v), 4); }

 private:
  void Bytes(std::uint32_t v, int count) {
    for (int i = 0; i < count; ++i) *out_++ = static_cast<unsigned char>(v >> (8 * i));
  }
  unsigned char* out_;
};

class LittleEndianReader {
 public:
  explicit LittleEndianReader(const unsigned char* in) : in_(in) {}
  std::uint16_t U16() { return static_cast<std::uint16_t>(Bytes(2)); }
  std::uint32_t U32() { return Bytes(4); }
  // Two's complement without implementation-defined conversion.
  std::int32_t I32() {
    const std::uint32_t v = Bytes(4);
    return v <= 0x7FFFFFFFu ? static_cast<std::int32_t>(v) : -static_cast<std::int32_t>(~v) - 1;
  }

 private:
  std::uint32_t Bytes(int count) {
    std::uint32_t v = 0;
    for (int i = 0; i < count; ++i) v |= static_cast<std::uint32_t>(*in_++) << (8 * i);
    return v;
  }
  const unsigned char* in_;
};

void WriteHeaders(const BitmapFileHeader& f, const BitmapInfoHeader& i, unsigned char* out) {
  LittleEndianWriter w(out);
  w.U16(f.bfType);
  w.U32(f.bfSize);
  w.U16(f.bfReserved1);
  w.U16(f.bfReserved2);
  w.U32(f.bfOffBits);
  w.U32(i.biSize);
  w.I32(i.biWidth);
  w.I32(i.biHeight);
  w.U16(i.biPlanes);
  w.U16(i.biBitCount);
  w.U32(i.biCompression);
  w.U32(i.biSizeImage);
  w.I32(i.biXPelsPerMeter);
  w.I32(i.biYPelsPerMeter);
  w.U32(i.biClrUsed);
  w.U32(i.biClrImportant);
}

}  // namespace

bool EncodeBitmapHeaders(std::int32_t width, std::int32_t height,
                         unsigned char (&headers)[kBitmapHeadersSize]) {
  if (!IsAcceptedSide(width) || !IsAcceptedSide(height)) return false;
  const std::uint32_t imageBytes = PaddedRowBytes(width) * static_cast<std::uint32_t>(height);

  BitmapFileHeader fileHeader;
  fileHeader.bfType = kBitmapFileType;
  fileHeader.bfSize = static_cast<std::uint32_t>(kBitmapHeadersSize) + imageBytes;  // <= 805 MB
  fileHeader.bfOffBits = static_cast<std::uint32_t>(kBitmapHeadersSize);
  BitmapInfoHeader infoHeader;
  infoHeader.biSize = static_cast<std::uint32_t>(kBitmapInfoHeaderSize);
  infoHeader.biWidth = width;
  infoHeader.biHeight = height;
  infoHeader.biPlanes = 1;
  infoHeader.biBitCount = kBitsPerPixel;
  infoHeader.biCompression = kNoCompression;
  infoHeader.biSizeImage = imageBytes;
  WriteHeaders(fileHeader, infoHeader, headers);
  return true;
}

std::vector<unsigned char> EncodeBitmapFile(std::int32_t width, std::int32_t height,
                                            const unsigned char* pixels, std::size_t rowStride,
                                            SourceRows order) {
  unsigned char headers[kBitmapHeadersSize];
  if (pixels == nullptr || !EncodeBitmapHeaders(width, height, headers)) return {};
  const std::size_t pixelRowBytes = static_cast<std::size_t>(width) * 3;
  if (rowStride < pixelRowBytes) return {};

  const std::uint32_t rowBytes = PaddedRowBytes(width);
  std::vector<unsigned char> file(kBitmapHeadersSize + rowBytes * static_cast<std::size_t>(height),
                                  0);
  std::memcpy(file.data(), headers, kBitmapHeadersSize);
  for (std::int32_t row = 0; row < height; ++row) {
    // The file's row 0 is the picture's bottom row.
    const std::size_t sourceRow = order == SourceRows::BottomUp
                                      ? static_cast<std::size_t>(row)
                                      : static_cast<std::size_t>(height - 1 - row);
    std::memcpy(file.data() + kBitmapHeadersSize + static_cast<std::size_t>(row) * rowBytes,
                pixels + sourceRow * rowStride, pixelRowBytes);
  }
  return file;
}

bool ParseBitmapHeaders(const unsigned char* data, std::size_t size, BitmapFileHeader& fileHeader,
                        BitmapInfoHeader& infoHeader) {
  fileHeader = BitmapFileHeader{};
  infoHeader = BitmapInfoHeader{};
  if (data == nullptr || size < kBitmapHeadersSize) return false;
  LittleEndianReader r(data);
  fileHeader.bfType = r.U16();
  fileHeader.bfSize = r.U32();
  fileHeader.bfReserved1 = r.U16();
  fileHeader.bfReserved2 = r.U16();
  fileHeader.bfOffBits = r.U32();
  infoHeader.biSize = r.U32();
  infoHeader.biWidth = r.I32();
  infoHeader.biHeight = r.I32();
  infoHeader.biPlanes = r.U16();
  infoHeader.biBitCount = r.U16();
  infoHeader.biCompression = r.U32();
  infoHeader.biSizeImage = r.U32();
  infoHeader.biXPelsPerMeter = r.I32();
  infoHeader.biYPelsPerMeter = r.I32();
  infoHeader.biClrUsed = r.U32();
  infoHeader.biClrImportant = r.U32();
  return true;
}

std::int16_t BytesPerPixel(std::uint16_t biBitCount) {
  return static_cast<std::int16_t>(RoundHalfEven(biBitCount / 8.0));  // at most 8192
}

std::optional<TexturePixels> CheckBitmapForUpload(const BitmapFileHeader& fileHeader,
                                                  const BitmapInfoHeader& infoHeader,
                                                  std::uint64_t fileSize) {
  if (infoHeader.biBitCount != kBitsPerPixel || infoHeader.biCompression != kNoCompression) {
    return std::nullopt;
  }
  // Any other header size, a colour table or another data offset would put
  // something other than pixels at byte 54.
  if (infoHeader.biSize != kBitmapInfoHeaderSize || infoHeader.biClrUsed != 0 ||
      fileHeader.bfOffBits != kBitmapHeadersSize) {
    return std::nullopt;
  }
  if (!IsAcceptedSide(infoHeader.biWidth) || !IsAcceptedSide(infoHeader.biHeight)) {
    return std::nullopt;
  }
  // Padded rows would shift every row after the first.
  if (infoHeader.biWidth % 4 != 0) return std::nullopt;

  const std::uint64_t byteCount = static_cast<std::uint64_t>(infoHeader.biWidth) *
                                  static_cast<std::uint64_t>(infoHeader.biHeight) * 3u;
  if (fileSize < kBitmapHeadersSize || fileSize - kBitmapHeadersSize < byteCount) {
    return std::nullopt;
  }
  return TexturePixels{infoHeader.biWidth, infoHeader.biHeight,
                       static_cast<std::size_t>(byteCount)};
}

}  // namespace tilvera
