// The lighting modes of F3 to F8: switches, the colours of light 0 and, for
// the low light, material, colour-material, blending and line state.
#pragma once

#include "viewer/logic/lighting_mode.h"

namespace tilvera::gl {

// Sets the mode's light state in the current context. Redrawing under it
// (otoc, then Pohled) is the caller's. Nothing here is ever undone: what the
// low light sets beyond the lights stays through every later mode. A value
// outside the enumeration changes nothing.
void ApplyLightingMode(LightingMode mode);

}  // namespace tilvera::gl
