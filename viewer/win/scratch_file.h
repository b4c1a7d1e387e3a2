// The scratch bitmap of the texture loader: one file in a folder directly
// under the root of drive C:.
#pragma once

namespace scratch {

inline constexpr const char* kFolder = "C:\\Mezrin";
inline constexpr const char* kFile = "C:\\Mezrin\\panorama.bmp";

}  // namespace scratch
