// The six lighting modes of the function keys. Portable: no windows.h, no GL.
#pragma once

namespace tilvera {

enum class LightingMode {
  Off,       // F3: the photo's own colours
  Green,     // F4
  Red,       // F5
  Blue,      // F6
  Colour,    // F7: yellow light
  LowLight,  // F8: dim light, plus colour material, blending and line state
};

}  // namespace tilvera
