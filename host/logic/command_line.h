// The screen-saver command line: the argument text, its two-character switch
// and the window handle behind "/P" and "/A". Texts are ANSI bytes.
// Portable: no windows.h.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace tilvera {

enum class StartMode {
  Settings,        // "/C": the settings window, modeless
  Viewer,          // "/S": the full-screen viewer
  Preview,         // "/P": the caption panel in the given preview window
  ChangePassword,  // "/A": the system's password change, owned by the given window
  None,            // any other switch: nothing starts
};

// The command line as the system hands it over, less the program's own name
// and the blanks and tabs behind it; the rest stays exactly as it is. The name
// runs to the first blank or tab outside double quotes, so both
// "C:\Program Files\tilvera.scr" /p 1234 and tilvera.scr /s work. Blanks
// before the name are skipped too.
std::string_view ArgumentText(std::string_view commandLine);

// The first two characters of the argument text (fewer when it is shorter),
// ASCII letters upper-cased; an empty argument text gives "/S".
std::string ArgumentSwitch(std::string_view argumentText);

// The mode of a switch, compared exactly: "/C", "/S", "/P", "/A"; anything
// else (also a switch in lower case) is None.
StartMode ModeOfSwitch(std::string_view argumentSwitch);

// ModeOfSwitch(ArgumentSwitch(argumentText)).
StartMode ModeOfArgumentText(std::string_view argumentText);

// The argument text from its third character on, read leniently as a number
// and rounded half-even. A value outside the signed 32-bit range reads 0, as
// does text with no number: no handle is ever wrapped or saturated into
// another window's.
std::int32_t HandleFromArgumentText(std::string_view argumentText);

}  // namespace tilvera
