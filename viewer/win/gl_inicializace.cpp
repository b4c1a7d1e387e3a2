#include "viewer/win/gl_inicializace.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

#include "runtime/win/app.h"
#include "runtime/win/msgbox.h"
#include "viewer/win/form1.h"
#include "runtime/win/window_proc_hook.h"

namespace GLinicializace {

PIXELFORMATDESCRIPTOR ViewerPixelFormatDescriptor() {
  PIXELFORMATDESCRIPTOR pfd{};
  pfd.nSize = sizeof(PIXELFORMATDESCRIPTOR);
  pfd.nVersion = 2;
  pfd.dwFlags = PFD_DOUBLEBUFFER | PFD_SUPPORT_OPENGL;  // 33
  pfd.iPixelType = PFD_TYPE_RGBA;
  pfd.cColorBits = 24;
  pfd.cDepthBits = 24;
  pfd.iLayerType = PFD_MAIN_PLANE;
  return pfd;
}

void SetupPixelFormat(HDC dc, ChoosePixelFormatFn choose) {
  const PIXELFORMATDESCRIPTOR pfd = ViewerPixelFormatDescriptor();
  const int chosen = choose(dc, &pfd);
  if (chosen < std::numeric_limits<std::int16_t>::min() ||
      chosen > std::numeric_limits<std::int16_t>::max())
    throw std::range_error("pixel format index");
  const std::int16_t index = static_cast<std::int16_t>(chosen);
  if (index == 0) {
    FatalError("Could not retrieve pixel format!");
    return;  // only reached where a test handles the end of the program
  }
  ::SetPixelFormat(dc, index, &pfd);
}

void FatalError(const std::string& reason) {
  rt::MsgBox("Fatal Error: " + reason, MB_OK | MB_ICONERROR, "Fatal Error In " + rt::App::Title());
  rt::End();
}

void SetupPalette(HDC dc) {
  PIXELFORMATDESCRIPTOR pfd{};
  const int index = ::GetPixelFormat(dc);
  ::DescribePixelFormat(dc, index, sizeof(PIXELFORMATDESCRIPTOR), &pfd);
  if ((pfd.dwFlags & PFD_NEED_PALETTE) == 0) return;
  // A palette holds at most 256 entries: deeper formats get the first 256
  // steps of the ramp.
  const int count = pfd.cColorBits >= 8 ? 256 : 1 << pfd.cColorBits;
  std::vector<unsigned char> storage(sizeof(LOGPALETTE) + 256 * sizeof(PALETTEENTRY));
  auto* palette = reinterpret_cast<LOGPALETTE*>(storage.data());
  palette->palVersion = 0x300;
  palette->palNumEntries = static_cast<WORD>(count);
  for (int i = 0; i < count; ++i) {
    palette->palPalEntry[i] =
        PALETTEENTRY{static_cast<BYTE>(i), static_cast<BYTE>(i), static_cast<BYTE>(i), 0};
  }
  HPALETTE handle = ::CreatePalette(palette);
  if (handle != nullptr) {
    ::SelectPalette(dc, handle, FALSE);
    ::RealizePalette(dc);
  }
}

void HookWheel(HWND window) { PrevWheelProc = hooks::ReplaceWindowProc(window, &WheelWindowProc); }

void UnhookWheel(HWND window) { hooks::RestoreWindowProc(window, PrevWheelProc); }

LRESULT CALLBACK WheelWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_MOUSEWHEEL) {
    // The whole wParam as a signed 32-bit number: its sign is the delta's.
    Form1::Instance().scroll_move(static_cast<std::int32_t>(static_cast<std::uint32_t>(wparam)));
  }
  if (PrevWheelProc == 0) return 0;
  return hooks::Forward(PrevWheelProc, window, message, wparam, lparam);
}

}  // namespace GLinicializace
