// The pattern of the program's three window-procedure hooks: replace a
// window's procedure, keep the replaced one, and forward to it. The kept
// value may be a cookie that only CallWindowProcA understands, so it is never
// called directly.
#pragma once

#include <windows.h>

namespace hooks {

// Installs `procedure` on `window`; returns the replaced procedure (0 when
// the window could not be subclassed).
inline LONG_PTR ReplaceWindowProc(HWND window, WNDPROC procedure) {
  return ::SetWindowLongPtrA(window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(procedure));
}

// Puts a kept procedure back.
inline void RestoreWindowProc(HWND window, LONG_PTR previous) {
  ::SetWindowLongPtrA(window, GWLP_WNDPROC, previous);
}

inline LRESULT Forward(LONG_PTR previous, HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  return ::CallWindowProcA(reinterpret_cast<WNDPROC>(previous), window, message, wparam, lparam);
}

}  // namespace hooks
