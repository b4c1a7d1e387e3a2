// Declarations shared by the viewer's modules: the active window that the
// tour remembers.
#pragma once

#include <windows.h>

namespace GLdeklarace {

// The first active window that a tour tick found; 0 until then, never reset.
inline HWND SavedActiveWindow = nullptr;

}  // namespace GLdeklarace
