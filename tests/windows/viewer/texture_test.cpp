// The panorama texture: through the scratch bitmap in C:\Mezrin and back,
// whatever state that place is in, and the reading of forged bitmaps.
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/resource_ids.h"
#include "runtime/portable/bitmap_file.h"
#include "runtime/win/files.h"
#include "runtime/win/picture.h"
#include "tests/windows/viewer/viewer_fixture.h"
#include "viewer/gl/gl_api.h"
#include "viewer/win/scratch_bitmap.h"
#include "viewer/win/scratch_file.h"

namespace {

const std::string kOtherFile = std::string(scratch::kFolder) + "\\notes.txt";

void WriteBytes(const std::string& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

std::vector<unsigned char> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<unsigned char>((std::istreambuf_iterator<char>(in)), {});
}

// A valid 4 x 2 bitmap of the encoder's layout, all pixels one colour.
std::vector<unsigned char> SmallBitmap(unsigned char blue, unsigned char green, unsigned char red) {
  std::vector<unsigned char> pixels;
  for (int i = 0; i < 8; ++i) pixels.insert(pixels.end(), {blue, green, red});
  return tilvera::EncodeBitmapFile(4, 2, pixels.data(), 12);
}

// Leaves C:\ as a normal run finds it: no scratch folder, file or stand-in.
void ClearScratchPlace() {
  rt::Kill(scratch::kFile);
  rt::Kill(kOtherFile);
  rt::RmDir(scratch::kFolder);
  rt::Kill(scratch::kFolder);  // where a test put a file in the folder's place
}

// The state the scratch place is in when the viewer loads.
enum class ScratchPlace { Empty, FolderWithAnotherFile, ScratchFileLeftBehind, FileInTheWay };

struct PlaceCase {
  const char* name;
  ScratchPlace place;
};

void PrintTo(const PlaceCase& c, std::ostream* out) { *out << c.name; }

class TextureLoaderTest : public viewer_test::ViewerTest,
                          public ::testing::WithParamInterface<PlaceCase> {
 protected:
  void SetUp() override {
    ViewerTest::SetUp();
    ClearScratchPlace();
  }
  void TearDown() override {
    ClearScratchPlace();
    ViewerTest::TearDown();
  }
};

TEST_P(TextureLoaderTest, GivesATexturedSphereAndLeavesNoScratchFile) {
  const std::vector<unsigned char> other_contents = {'k', 'e', 'e', 'p'};
  switch (GetParam().place) {
    case ScratchPlace::Empty:
      break;
    case ScratchPlace::FolderWithAnotherFile:
      ASSERT_TRUE(rt::MkDir(scratch::kFolder));
      WriteBytes(kOtherFile, other_contents);
      break;
    case ScratchPlace::ScratchFileLeftBehind:
      // Were it used, the sphere would be one red 4 x 2 texture.
      ASSERT_TRUE(rt::MkDir(scratch::kFolder));
      WriteBytes(scratch::kFile, SmallBitmap(0, 0, 255));
      break;
    case ScratchPlace::FileInTheWay:
      // A file where the folder belongs: the folder cannot be made, so the
      // scratch file cannot be written.
      WriteBytes(scratch::kFolder, other_contents);
      break;
  }

  Form1& form = ShowViewer();

  EXPECT_FALSE(rt::FileExists(scratch::kFile));
  switch (GetParam().place) {
    case ScratchPlace::Empty:
    case ScratchPlace::ScratchFileLeftBehind:
      EXPECT_FALSE(rt::FolderExists(scratch::kFolder));
      EXPECT_FALSE(rt::FileExists(scratch::kFolder));
      break;
    case ScratchPlace::FolderWithAnotherFile:
      EXPECT_TRUE(rt::FolderExists(scratch::kFolder));
      EXPECT_EQ(ReadBytes(kOtherFile), other_contents);
      break;
    case ScratchPlace::FileInTheWay:
      EXPECT_EQ(ReadBytes(scratch::kFolder), other_contents);
      break;
  }

  // The bound texture is the loader's and has the photo's size.
  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  EXPECT_EQ(bound, form.TextureNames[0]);
  EXPECT_EQ(form.TextureNames[1], 0);
  const int width = viewer_test::BoundTextureWidth();
  EXPECT_TRUE(width == 2048 || width == 1024) << width;
  GLint height = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  EXPECT_EQ(height, width);
  viewer_test::ExpectCentreShowsPhoto(form);
  EXPECT_NE(form.Foto_Orta_Mesaj.Visible(), form.Foto_Dusuk_Mesaj.Visible())
      << "exactly one banner";
}

INSTANTIATE_TEST_SUITE_P(
    Places, TextureLoaderTest,
    ::testing::Values(PlaceCase{"Empty", ScratchPlace::Empty},
                      PlaceCase{"FolderWithAnotherFile", ScratchPlace::FolderWithAnotherFile},
                      PlaceCase{"ScratchFileLeftBehind", ScratchPlace::ScratchFileLeftBehind},
                      PlaceCase{"FileInTheWay", ScratchPlace::FileInTheWay}),
    [](const ::testing::TestParamInfo<PlaceCase>& info) { return info.param.name; });

struct PhotoCase {
  const char* what;
  int resource;
  std::int32_t side;
  std::size_t pixel_bytes;
};

// The save and the read back that the loader runs, on the two photos.
TEST(ScratchBitmapTest, ThePhotosComeBackWhole) {
  const PhotoCase photos[] = {
      {"2048 x 2048", IDR_PANORAMA_LARGE, 2048, 12582912},
      {"1024 x 1024", IDR_PANORAMA_SMALL, 1024, 3145728},
  };
  const std::string path = scratch::kFile;
  ClearScratchPlace();
  ASSERT_TRUE(rt::MkDir(scratch::kFolder));
  for (const PhotoCase& photo : photos) {
    SCOPED_TRACE(photo.what);
    const rt::Picture picture = rt::DecodeJpegResource(photo.resource);
    ASSERT_EQ(picture.width, photo.side);
    ASSERT_EQ(picture.height, photo.side);
    ASSERT_TRUE(rt::SavePicture(picture, path));
    const scratch::ReadBackPixels pixels = scratch::ReadScratchBitmap(path);
    EXPECT_EQ(pixels.width, photo.side);
    EXPECT_EQ(pixels.height, photo.side);
    ASSERT_EQ(pixels.bytes.size(), photo.pixel_bytes);
    // First the bottom row, from the left; last the top row's right end.
    const unsigned char* bottom_left = picture.PixelAt(0, photo.side - 1);
    EXPECT_EQ(std::memcmp(pixels.bytes.data(), bottom_left, 3), 0);
    const unsigned char* top_right = picture.PixelAt(photo.side - 1, 0);
    EXPECT_EQ(std::memcmp(pixels.bytes.data() + pixels.bytes.size() - 3, top_right, 3), 0);
  }
  ClearScratchPlace();
}

void PutU16(std::vector<unsigned char>& file, std::size_t offset, std::uint16_t value) {
  file[offset] = static_cast<unsigned char>(value);
  file[offset + 1] = static_cast<unsigned char>(value >> 8);
}

void PutU32(std::vector<unsigned char>& file, std::size_t offset, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) file[offset + i] = static_cast<unsigned char>(value >> (8 * i));
}

struct ForgedCase {
  const char* what;
  void (*forge)(std::vector<unsigned char>& file);
};

constexpr std::size_t kWidthAt = 18, kHeightAt = 22, kBitCountAt = 28, kCompressionAt = 30;

// Bitmaps that the loader did not write give no pixels, and never a crash
// or a read past the data.
TEST(ScratchBitmapTest, ForgedBitmapsGiveNoPixels) {
  const ForgedCase cases[] = {
      {"8 bits per pixel", [](auto& f) { PutU16(f, kBitCountAt, 8); }},
      {"32 bits per pixel", [](auto& f) { PutU16(f, kBitCountAt, 32); }},
      {"0 bits per pixel", [](auto& f) { PutU16(f, kBitCountAt, 0); }},
      {"run-length compressed", [](auto& f) { PutU32(f, kCompressionAt, 1); }},
      {"bit fields", [](auto& f) { PutU32(f, kCompressionAt, 3); }},
      {"width 0x7FFFFFFF", [](auto& f) { PutU32(f, kWidthAt, 0x7FFFFFFF); }},
      {"height 0x7FFFFFFF", [](auto& f) { PutU32(f, kHeightAt, 0x7FFFFFFF); }},
      {"65536 x 65536, whose byte count wraps to 0 in 32 bits",
       [](auto& f) {
         PutU32(f, kWidthAt, 65536);
         PutU32(f, kHeightAt, 65536);
       }},
      {"40000 x 40000",
       [](auto& f) {
         PutU32(f, kWidthAt, 40000);
         PutU32(f, kHeightAt, 40000);
       }},
      {"negative width", [](auto& f) { PutU32(f, kWidthAt, static_cast<std::uint32_t>(-4)); }},
      {"negative height (top-down rows)",
       [](auto& f) { PutU32(f, kHeightAt, static_cast<std::uint32_t>(-2)); }},
      {"most negative height", [](auto& f) { PutU32(f, kHeightAt, 0x80000000u); }},
      {"zero width", [](auto& f) { PutU32(f, kWidthAt, 0); }},
      {"truncated pixel data", [](auto& f) { f.resize(f.size() - 10); }},
      {"headers only", [](auto& f) { f.resize(54); }},
      {"53 bytes", [](auto& f) { f.resize(53); }},
      {"empty file", [](auto& f) { f.clear(); }},
  };
  char folder[MAX_PATH] = {};
  ::GetTempPathA(MAX_PATH, folder);
  const std::string path = std::string(folder) + "tilvera_forged.bmp";

  const std::vector<unsigned char> valid = SmallBitmap(1, 2, 3);
  ASSERT_EQ(valid.size(), 54u + 24);
  WriteBytes(path, valid);
  const scratch::ReadBackPixels control = scratch::ReadScratchBitmap(path);
  ASSERT_EQ(control.width, 4) << "the unforged bitmap is read";
  ASSERT_EQ(control.height, 2);
  ASSERT_EQ(control.bytes.size(), 24u);

  for (const ForgedCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> file = valid;
    c.forge(file);
    WriteBytes(path, file);
    const scratch::ReadBackPixels pixels = scratch::ReadScratchBitmap(path);
    EXPECT_TRUE(pixels.bytes.empty());
    EXPECT_EQ(pixels.width, 0);
    EXPECT_EQ(pixels.height, 0);
  }
  rt::Kill(path);
  const scratch::ReadBackPixels missing = scratch::ReadScratchBitmap(path);
  EXPECT_TRUE(missing.bytes.empty());
  EXPECT_EQ(missing.width, 0);
}

}  // namespace
