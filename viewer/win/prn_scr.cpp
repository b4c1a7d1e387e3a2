#include "viewer/win/prn_scr.h"

#include "runtime/win/window_proc_hook.h"

namespace PrnScr {

void BlockPrintScreen(HWND window) {
  PrnScrWindow = window;
  // A combination that another program holds is simply not swallowed.
  ::RegisterHotKey(PrnScrWindow, kAltPrintScreenId, MOD_ALT, VK_SNAPSHOT);
  ::RegisterHotKey(PrnScrWindow, kPrintScreenId, 0, VK_SNAPSHOT);
  PrevPrnScrProc = hooks::ReplaceWindowProc(PrnScrWindow, &PrnScrWindowProc);
}

void UnblockPrintScreen() {
  // The hot-keys stay registered until the window goes with the process.
  hooks::RestoreWindowProc(PrnScrWindow, PrevPrnScrProc);
}

LRESULT CALLBACK PrnScrWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_HOTKEY) return 1;  // every hot-key of the window, whatever its id
  if (message == WM_DESTROY) UnblockPrintScreen();
  return hooks::Forward(PrevPrnScrProc, window, message, wparam, lparam);
}

}  // namespace PrnScr
