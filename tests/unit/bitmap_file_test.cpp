#include "runtime/portable/bitmap_file.h"

#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tilvera {
namespace {

// A picture whose every pixel tells where it stands: blue = column, green =
// row, red = a fixed mark, all modulo 256. Rows are bottom-up, tightly packed.
std::vector<unsigned char> CoordinatePicture(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<std::size_t>(width) * height * 3);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 3];
      p[0] = static_cast<unsigned char>(x);
      p[1] = static_cast<unsigned char>(y);
      p[2] = 0xA5;
    }
  }
  return pixels;
}

std::uint32_t U32At(const std::vector<unsigned char>& file, std::size_t offset) {
  return file[offset] | file[offset + 1] << 8 | file[offset + 2] << 16 |
         static_cast<std::uint32_t>(file[offset + 3]) << 24;
}

std::uint16_t U16At(const std::vector<unsigned char>& file, std::size_t offset) {
  return static_cast<std::uint16_t>(file[offset] | file[offset + 1] << 8);
}

TEST(EncodeBitmapFile, LaysOutTheHeadersAtTheirByteOffsets) {
  // 260 = 0x104 wide, so the two low bytes of biWidth differ.
  const std::vector<unsigned char> pixels = CoordinatePicture(260, 3);
  const std::vector<unsigned char> file = EncodeBitmapFile(260, 3, pixels.data(), 260 * 3);
  const std::uint32_t imageBytes = 260 * 3 * 3;
  ASSERT_EQ(file.size(), 54u + imageBytes);

  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(U32At(file, 2), 54u + imageBytes);  // bfSize
  EXPECT_EQ(U16At(file, 6), 0u);                // bfReserved1
  EXPECT_EQ(U16At(file, 8), 0u);                // bfReserved2
  EXPECT_EQ(U32At(file, 10), 54u);              // bfOffBits
  EXPECT_EQ(U32At(file, 14), 40u);              // biSize
  EXPECT_EQ(file[18], 0x04);                    // biWidth, least significant first
  EXPECT_EQ(file[19], 0x01);
  EXPECT_EQ(U32At(file, 18), 260u);
  EXPECT_EQ(U32At(file, 22), 3u);          // biHeight, positive: bottom-up
  EXPECT_EQ(U16At(file, 26), 1u);          // biPlanes
  EXPECT_EQ(U16At(file, 28), 24u);         // biBitCount
  EXPECT_EQ(U32At(file, 30), 0u);          // biCompression
  EXPECT_EQ(U32At(file, 34), imageBytes);  // biSizeImage
  EXPECT_EQ(U32At(file, 46), 0u);          // biClrUsed: no colour table

  // The pixel data starts right behind the headers with the bottom-left pixel.
  EXPECT_EQ(file[54], pixels[0]);
  EXPECT_EQ(file[55], pixels[1]);
  EXPECT_EQ(file[56], pixels[2]);
  EXPECT_EQ(0, std::memcmp(file.data() + 54, pixels.data(), imageBytes));
}

TEST(EncodeBitmapFile, ParsesBackAndPassesTheUploadCheck) {
  const std::vector<unsigned char> pixels = CoordinatePicture(8, 5);
  const std::vector<unsigned char> file = EncodeBitmapFile(8, 5, pixels.data(), 8 * 3);
  BitmapFileHeader fileHeader;
  BitmapInfoHeader infoHeader;
  ASSERT_TRUE(ParseBitmapHeaders(file.data(), file.size(), fileHeader, infoHeader));

  EXPECT_EQ(fileHeader.bfType, kBitmapFileType);
  EXPECT_EQ(fileHeader.bfSize, file.size());
  EXPECT_EQ(fileHeader.bfOffBits, 54u);
  EXPECT_EQ(infoHeader.biSize, 40u);
  EXPECT_EQ(infoHeader.biWidth, 8);
  EXPECT_EQ(infoHeader.biHeight, 5);
  EXPECT_EQ(infoHeader.biPlanes, 1);
  EXPECT_EQ(infoHeader.biBitCount, 24);
  EXPECT_EQ(infoHeader.biCompression, 0u);
  EXPECT_EQ(BytesPerPixel(infoHeader.biBitCount), 3);

  const std::optional<TexturePixels> upload =
      CheckBitmapForUpload(fileHeader, infoHeader, file.size());
  ASSERT_TRUE(upload.has_value());
  EXPECT_EQ(upload->width, 8);
  EXPECT_EQ(upload->height, 5);
  ASSERT_EQ(upload->byteCount, pixels.size());
  EXPECT_EQ(0, std::memcmp(file.data() + 54, pixels.data(), upload->byteCount));
}

TEST(EncodeBitmapFile, PadsRowsToFourBytesAndStoresTheBottomRowFirst) {
  // 5 pixels = 15 bytes a row, padded to 16; the source rows lie 20 bytes apart.
  constexpr int kWidth = 5, kHeight = 3, kStride = 20;
  std::vector<unsigned char> topDown(kStride * kHeight, 0xEE);
  for (int row = 0; row < kHeight; ++row) {
    std::memset(&topDown[row * kStride], 0x10 + row, kWidth * 3);  // top row 0x10
  }
  const std::vector<unsigned char> file =
      EncodeBitmapFile(kWidth, kHeight, topDown.data(), kStride, SourceRows::TopDown);
  ASSERT_EQ(file.size(), 54u + 16 * kHeight);
  EXPECT_EQ(U32At(file, 34), 16u * kHeight);
  for (int fileRow = 0; fileRow < kHeight; ++fileRow) {
    const unsigned char* row = &file[54 + fileRow * 16];
    const unsigned char expected = static_cast<unsigned char>(0x10 + (kHeight - 1 - fileRow));
    for (int i = 0; i < 15; ++i) ASSERT_EQ(row[i], expected) << "row " << fileRow << " byte " << i;
    EXPECT_EQ(row[15], 0) << "padding of row " << fileRow;
  }
}

TEST(EncodeBitmapFile, RefusesPicturesItCannotWrite) {
  const std::vector<unsigned char> pixels(64 * 3, 1);
  struct Case {
    std::int32_t width, height;
    const unsigned char* pixels;
    std::size_t stride;
  };
  const Case cases[] = {
      {0, 4, pixels.data(), 12},  {4, 0, pixels.data(), 12},          {-4, 4, pixels.data(), 12},
      {4, -4, pixels.data(), 12}, {16385, 1, pixels.data(), 0x10000}, {1, 16385, pixels.data(), 3},
      {4, 4, nullptr, 12},        {4, 4, pixels.data(), 11},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(EncodeBitmapFile(c.width, c.height, c.pixels, c.stride).empty())
        << c.width << " x " << c.height << ", stride " << c.stride;
  }
}

TEST(EncodeBitmapFile, ThePanoramasTakeTheirFullPixelData) {
  struct Case {
    int side;
    std::size_t pixelBytes;
  };
  for (const Case& c : {Case{1024, 3'145'728}, Case{2048, 12'582'912}}) {
    const std::vector<unsigned char> pixels(static_cast<std::size_t>(c.side) * c.side * 3, 7);
    const std::vector<unsigned char> file =
        EncodeBitmapFile(c.side, c.side, pixels.data(), static_cast<std::size_t>(c.side) * 3);
    ASSERT_EQ(file.size(), 54 + c.pixelBytes);
    BitmapFileHeader fileHeader;
    BitmapInfoHeader infoHeader;
    ASSERT_TRUE(ParseBitmapHeaders(file.data(), file.size(), fileHeader, infoHeader));
    const std::optional<TexturePixels> upload =
        CheckBitmapForUpload(fileHeader, infoHeader, file.size());
    ASSERT_TRUE(upload.has_value()) << c.side;
    EXPECT_EQ(upload->byteCount, c.pixelBytes);
  }
}

TEST(ParseBitmapHeaders, ReadsSignedFieldsAndLeavesAllZeroWhenTooShort) {
  std::vector<unsigned char> file(54, 0);
  const unsigned char minusFour[] = {0xFC, 0xFF, 0xFF, 0xFF};
  std::memcpy(&file[22], minusFour, 4);  // biHeight -4: rows top-down
  std::memcpy(&file[38], minusFour, 4);  // biXPelsPerMeter
  BitmapFileHeader fileHeader;
  BitmapInfoHeader infoHeader;
  ASSERT_TRUE(ParseBitmapHeaders(file.data(), file.size(), fileHeader, infoHeader));
  EXPECT_EQ(infoHeader.biHeight, -4);
  EXPECT_EQ(infoHeader.biXPelsPerMeter, -4);

  const std::vector<unsigned char> full = EncodeBitmapFile(4, 4, file.data(), 12);
  for (std::size_t size : {std::size_t{0}, std::size_t{14}, std::size_t{53}}) {
    fileHeader.bfOffBits = 99;
    infoHeader.biWidth = 99;
    EXPECT_FALSE(ParseBitmapHeaders(full.data(), size, fileHeader, infoHeader)) << size;
    EXPECT_EQ(fileHeader.bfOffBits, 0u);
    EXPECT_EQ(infoHeader.biWidth, 0);
  }
  EXPECT_FALSE(ParseBitmapHeaders(nullptr, 54, fileHeader, infoHeader));
}

TEST(BytesPerPixel, IsTheBitCountByEightRoundedHalfEven) {
  struct Case {
    std::uint16_t bits;
    std::int16_t bytes;
  };
  const Case cases[] = {{24, 3}, {32, 4}, {16, 2}, {8, 1},  {0, 0},       {1, 0},
                        {4, 0},  {12, 2}, {20, 2}, {28, 4}, {65535, 8192}};
  for (const Case& c : cases) EXPECT_EQ(BytesPerPixel(c.bits), c.bytes) << c.bits << " bits";
}

// Headers of a good 2048 x 2048 file, one field then forged at a time.
struct Forgery {
  std::string what;
  void (*forge)(BitmapFileHeader&, BitmapInfoHeader&, std::uint64_t& fileSize);
};

TEST(CheckBitmapForUpload, RefusesEveryLayoutButTheOneTheEncoderWrites) {
  const std::vector<Forgery> forgeries = {
      {"8 bits", [](auto&, auto& i, auto&) { i.biBitCount = 8; }},
      {"16 bits", [](auto&, auto& i, auto&) { i.biBitCount = 16; }},
      {"32 bits", [](auto&, auto& i, auto&) { i.biBitCount = 32; }},
      {"23 bits, also 3 bytes rounded", [](auto&, auto& i, auto&) { i.biBitCount = 23; }},
      {"compression 1", [](auto&, auto& i, auto&) { i.biCompression = 1; }},
      {"compression 3", [](auto&, auto& i, auto&) { i.biCompression = 3; }},
      {"zero width", [](auto&, auto& i, auto&) { i.biWidth = 0; }},
      {"zero height", [](auto&, auto& i, auto&) { i.biHeight = 0; }},
      {"negative width", [](auto&, auto& i, auto&) { i.biWidth = -2048; }},
      {"top-down rows", [](auto&, auto& i, auto&) { i.biHeight = -2048; }},
      {"width above 16384", [](auto&, auto& i, auto&) { i.biWidth = 16388; }},
      {"height above 16384", [](auto&, auto& i, auto&) { i.biHeight = 16385; }},
      {"0x7FFFFFFF square, file as large as can be",
       [](auto&, auto& i, auto& size) {
         i.biWidth = 0x7FFFFFFF;
         i.biHeight = 0x7FFFFFFF;
         size = ~std::uint64_t{0};
       }},
      {"65536 square, whose 32-bit byte count wraps to 0",
       [](auto&, auto& i, auto&) {
         i.biWidth = 65536;
         i.biHeight = 65536;
       }},
      {"padded rows", [](auto&, auto& i, auto&) { i.biWidth = 2046; }},
      {"larger info header", [](auto&, auto& i, auto&) { i.biSize = 124; }},
      {"colour table", [](auto&, auto& i, auto&) { i.biClrUsed = 256; }},
      {"pixel data elsewhere", [](auto& f, auto&, auto&) { f.bfOffBits = 1078; }},
      {"one byte short", [](auto&, auto&, auto& size) { --size; }},
      {"headers only", [](auto&, auto&, auto& size) { size = 54; }},
      {"shorter than the headers", [](auto&, auto&, auto& size) { size = 20; }},
      {"empty file", [](auto&, auto&, auto& size) { size = 0; }},
  };
  const std::vector<unsigned char> pixels(2048 * 3, 0);
  const std::vector<unsigned char> goodFile = EncodeBitmapFile(2048, 1, pixels.data(), 2048 * 3);
  BitmapFileHeader goodFileHeader;
  BitmapInfoHeader goodInfoHeader;
  ASSERT_TRUE(ParseBitmapHeaders(goodFile.data(), goodFile.size(), goodFileHeader, goodInfoHeader));
  goodInfoHeader.biHeight = 2048;
  const std::uint64_t goodSize = 54 + 12'582'912;
  ASSERT_TRUE(CheckBitmapForUpload(goodFileHeader, goodInfoHeader, goodSize).has_value());

  for (const Forgery& forgery : forgeries) {
    BitmapFileHeader fileHeader = goodFileHeader;
    BitmapInfoHeader infoHeader = goodInfoHeader;
    std::uint64_t size = goodSize;
    forgery.forge(fileHeader, infoHeader, size);
    EXPECT_FALSE(CheckBitmapForUpload(fileHeader, infoHeader, size).has_value()) << forgery.what;
  }
}

TEST(CheckBitmapForUpload, AcceptsTheLargestSideAndFilesWithTrailingBytes) {
  BitmapFileHeader fileHeader;
  fileHeader.bfOffBits = 54;
  BitmapInfoHeader infoHeader;
  infoHeader.biSize = 40;
  infoHeader.biBitCount = 24;
  infoHeader.biWidth = 16384;
  infoHeader.biHeight = 16384;
  const std::uint64_t pixelBytes = 16384ull * 16384 * 3;
  const std::optional<TexturePixels> largest =
      CheckBitmapForUpload(fileHeader, infoHeader, 54 + pixelBytes);
  ASSERT_TRUE(largest.has_value());
  EXPECT_EQ(largest->byteCount, pixelBytes);

  infoHeader.biWidth = 4;
  infoHeader.biHeight = 1;
  const std::optional<TexturePixels> longer = CheckBitmapForUpload(fileHeader, infoHeader, 1000);
  ASSERT_TRUE(longer.has_value());
  EXPECT_EQ(longer->byteCount, 12u);  // only the rows, never the trailing bytes
}

}  // namespace
}  // namespace tilvera
