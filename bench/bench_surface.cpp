#include "bench/bench_surface.h"

#include "viewer/win/gl_inicializace.h"

namespace bench {
namespace {

bool g_end_requested = false;

LRESULT CALLBACK BenchWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN:
      if (wparam == VK_F10) {
        g_end_requested = true;
        return 0;
      }
      break;
    case WM_SYSKEYUP:
      if (wparam == VK_F10) return 0;  // F10 alone would enter the menu loop
      break;
    case WM_CLOSE:
      g_end_requested = true;
      return 0;
    case WM_ERASEBKGND:
      return 1;  // every frame covers every pixel
    default:
      break;
  }
  return ::DefWindowProcA(window, message, wparam, lparam);
}

const char* RegisterBenchClass(const char* name, UINT style) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof existing;
  if (::GetClassInfoExA(::GetModuleHandleA(nullptr), name, &existing)) return name;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof wc;
  wc.style = style;
  wc.lpfnWndProc = &BenchWindowProc;
  wc.hInstance = ::GetModuleHandleA(nullptr);
  wc.lpszClassName = name;
  ::RegisterClassExA(&wc);
  return name;
}

}  // namespace

BenchSurface::~BenchSurface() {
  if (context_ != nullptr) {
    ::wglMakeCurrent(nullptr, nullptr);
    ::wglDeleteContext(context_);
  }
  if (frame_ != nullptr) ::DestroyWindow(frame_);
}

bool BenchSurface::Open(const char* caption) {
  width_ = ::GetSystemMetrics(SM_CXSCREEN);
  height_ = ::GetSystemMetrics(SM_CYSCREEN);
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  frame_ = ::CreateWindowExA(
      WS_EX_TOPMOST | WS_EX_TOOLWINDOW, RegisterBenchClass("TilveraBenchFrame", 0), caption,
      WS_POPUP | WS_CLIPCHILDREN, 0, 0, width_, height_, nullptr, nullptr, instance, nullptr);
  if (frame_ == nullptr) return false;
  surface_ = ::CreateWindowExA(0, RegisterBenchClass("TilveraBenchSurface", CS_OWNDC), "",
                               WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0, 0,
                               width_, height_, frame_, nullptr, instance, nullptr);
  if (surface_ == nullptr) return false;
  ::ShowWindow(frame_, SW_SHOW);
  ::SetForegroundWindow(frame_);
  ::SetFocus(surface_);

  dc_ = ::GetDC(surface_);
  const PIXELFORMATDESCRIPTOR pfd = GLinicializace::ViewerPixelFormatDescriptor();
  const int format = ::ChoosePixelFormat(dc_, &pfd);
  if (format == 0 || !::SetPixelFormat(dc_, format, &pfd)) return false;
  context_ = ::wglCreateContext(dc_);
  return context_ != nullptr && ::wglMakeCurrent(dc_, context_);
}

void BenchSurface::SwapSurfaceBuffers() { ::SwapBuffers(dc_); }

void PumpMessages() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      g_end_requested = true;
      continue;
    }
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

bool EndRequested() { return g_end_requested; }

}  // namespace bench
