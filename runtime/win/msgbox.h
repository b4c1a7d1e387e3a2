// Message boxes. Texts are UTF-8 and shown through MessageBoxW.
#pragma once

#include <string_view>

namespace rt {

// Shows a modal box with the given style (MB_* values) and waits for it;
// returns the button pressed.
int MsgBox(std::string_view text, unsigned style, std::string_view title);

}  // namespace rt
