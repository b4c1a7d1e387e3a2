// Message boxes. Texts are UTF-8 and shown through MessageBoxW.
#pragma once

#include <string_view>

namespace rt {

// Shows a modal box with the given style (MB_* values) and waits for it;
// returns the button pressed.
int MsgBox(std::string_view text, unsigned style, std::string_view title);

// Tests see the boxes instead of the user: the handler gets what would be
// shown and returns the button. Pass nullptr to show real boxes again.
using MsgBoxHandler = int (*)(std::string_view text, unsigned style, std::string_view title);
void SetMsgBoxHandlerForTests(MsgBoxHandler handler);

}  // namespace rt
