// Pixel format, fatal-error box and palette of the drawing surface, and the
// wheel hook on it.
#pragma once

#include <windows.h>

#include <string>

namespace GLinicializace {

// The descriptor handed to ChoosePixelFormat and SetPixelFormat: version 2,
// double-buffered OpenGL (flags 33, not drawing-to-window), RGBA, 24 colour
// and 24 depth bits, main plane; everything else 0.
PIXELFORMATDESCRIPTOR ViewerPixelFormatDescriptor();

// Chooses and sets the pixel format. No matching format: FatalError, which
// does not return. An index that does not fit 16 bits throws, for the
// caller's start-up failure handler. Tests pass their own chooser.
using ChoosePixelFormatFn = int(WINAPI*)(HDC, const PIXELFORMATDESCRIPTOR*);
void SetupPixelFormat(HDC dc, ChoosePixelFormatFn choose = &::ChoosePixelFormat);

// The chooser that the viewer's start-up hands to SetupPixelFormat; tests put
// a failing one here, since the platform cannot be made to fail.
inline ChoosePixelFormatFn ViewerPixelFormatChooser = &::ChoosePixelFormat;

// "Fatal Error: " + reason, captioned "Fatal Error In " + the application's
// title, error icon and OK; then the program ends.
void FatalError(const std::string& reason);

// Builds and realizes a grey-ramp palette when the pixel format needs one.
void SetupPalette(HDC dc);

// The wheel hook on the drawing surface.
inline LONG_PTR PrevWheelProc = 0;
void HookWheel(HWND window);
void UnhookWheel(HWND window);
LRESULT CALLBACK WheelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace GLinicializace
