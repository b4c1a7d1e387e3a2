// Print Screen block: while the viewer runs, Print Screen and Alt+Print
// Screen are hot-keys of the viewer window, whose procedure swallows them.
#pragma once

#include <windows.h>

namespace PrnScr {

inline HWND PrnScrWindow = nullptr;  // the window that carries the block
inline LONG_PTR PrevPrnScrProc = 0;  // its procedure before the block

constexpr int kAltPrintScreenId = 1;
constexpr int kPrintScreenId = 2;

void BlockPrintScreen(HWND window);
void UnblockPrintScreen();
LRESULT CALLBACK PrnScrWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace PrnScr
