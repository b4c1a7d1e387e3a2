// Saving a picture as a Windows bitmap file.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "runtime/portable/bitmap_file.h"
#include "runtime/win/files.h"
#include "runtime/win/picture.h"

namespace {

TEST(PictureTest, SavedBitmapHasTheHeaderAndBottomUpRows) {
  rt::Picture picture;
  picture.width = 4;
  picture.height = 2;
  picture.bits.assign(picture.RowStride() * 2, 0);
  picture.bits[0] = 1;  // blue of the bottom-left pixel
  picture.bits[1] = 2;
  picture.bits[2] = 3;
  const std::string path = "C:\\picture_test.bmp";
  ASSERT_TRUE(rt::SavePicture(picture, path));
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> file((std::istreambuf_iterator<char>(in)), {});
  in.close();
  rt::Kill(path);
  ASSERT_EQ(file.size(), 54u + 2 * 12);
  EXPECT_EQ(file[0], 'B');
  EXPECT_EQ(file[1], 'M');
  EXPECT_EQ(file[54], 1);
  EXPECT_EQ(file[55], 2);
  EXPECT_EQ(file[56], 3);
}

// SavePicture streams the rows itself; its file must be the encoder's.
TEST(PictureTest, SavedFileEqualsTheEncodedFileForPaddedAndUnpaddedRows) {
  for (const auto& [width, height] : {std::pair{3, 2}, std::pair{4, 3}, std::pair{650, 286}}) {
    rt::Picture picture;
    picture.width = width;
    picture.height = height;
    picture.bits.resize(picture.RowStride() * height);
    for (std::size_t i = 0; i < picture.bits.size(); ++i) picture.bits[i] = (i * 7) % 251;
    // Row padding carries no picture: the encoder writes zeros there.
    for (int y = 0; y < height; ++y)
      for (std::size_t x = width * 3u; x < picture.RowStride(); ++x)
        picture.bits[y * picture.RowStride() + x] = 0;
    const std::string path = "C:\\picture_test_equal.bmp";
    ASSERT_TRUE(rt::SavePicture(picture, path));
    std::ifstream in(path, std::ios::binary);
    std::vector<unsigned char> saved((std::istreambuf_iterator<char>(in)), {});
    in.close();
    rt::Kill(path);
    EXPECT_EQ(saved,
              tilvera::EncodeBitmapFile(width, height, picture.bits.data(), picture.RowStride()))
        << width << " x " << height;
  }
}

TEST(PictureTest, EmptyPictureAndGarbageStreamSaveAndDecodeNothing) {
  EXPECT_FALSE(rt::SavePicture(rt::Picture{}, "C:\\never.bmp"));
  EXPECT_FALSE(rt::FileExists("C:\\never.bmp"));
  const unsigned char garbage[] = {0xFF, 0xD8, 0x00, 0x01, 0x02};
  EXPECT_TRUE(rt::DecodeJpeg(garbage, sizeof garbage).empty());
  EXPECT_TRUE(rt::DecodeJpeg(nullptr, 0).empty());
}

}  // namespace
