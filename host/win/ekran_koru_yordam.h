// The start-up procedure of the program and the host's shared state.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>

namespace EkranKoruYordam {

// The screen's twips per pixel, whole numbers, set by Main on every start.
inline std::int16_t TwipsX = 0;
inline std::int16_t TwipsY = 0;
// The window handle read after "/P" (and after "/A").
inline std::int32_t PreviewParent = 0;

// Reads the screen-saver command line and starts one of the four modes.
void Main();

// True when no top-level window bears the title (visible or hidden, of any
// program).
bool FirstInstance(const std::string& title);

// The system's screen-saver password change for the provider "SCRSAVE",
// owned by the window named after "/A". Where the system offers none,
// nothing happens.
void ChangePassword();

// The argument text of this process's command line.
std::string ArgumentText();

}  // namespace EkranKoruYordam
