// Reading the scratch bitmap back for the texture upload.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace scratch {

// The pixels read back from a bitmap file: only what the header check
// allows (24 bits per pixel, uncompressed, bottom-up, a sane size, the file
// long enough), so the upload can never read past the buffer. Anything else
// gives no pixels.
struct ReadBackPixels {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<unsigned char> bytes;  // width x height x 3, rows bottom-up
};

ReadBackPixels ReadScratchBitmap(const std::string& path);

}  // namespace scratch
