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

// Routines that no start-up path calls.

// The system's screen-saver password check, asked with the viewer window
// (loaded first, not shown, when it is not loaded yet). True when the check
// answers yes. Where the system has no such check, the answer is false.
bool VerifyPassword();

// True when the desktop settings of the current user ask for a screen-saver
// password.
bool UsesPassword();

// One registry value as text; the empty text on every failure. rootKey is
// one of the predefined root keys as a signed 32-bit number (0x80000001 for
// HKEY_CURRENT_USER); any other number is refused before the registry is
// touched.
std::string ReadRegistryValue(const std::int32_t& rootKey, const std::string& subKey,
                              const std::string& valueName);

}  // namespace EkranKoruYordam
