#include "runtime/win/window.h"

#include "runtime/portable/rounding.h"
#include "runtime/win/label.h"
#include "runtime/win/screen.h"
#include "runtime/win/timer.h"

namespace rt {

COLORREF ResolveColor(Color color) {
  if ((color & 0xFF000000u) == 0x80000000u) return ::GetSysColor(static_cast<int>(color & 0xFFu));
  return static_cast<COLORREF>(color & 0x00FFFFFFu);
}

Window::Window(Window* parent) : parent_(parent) {
  if (parent_ != nullptr) parent_->AddChild(this);
}

Window::~Window() {
  if (hwnd_ != nullptr) {
    ::SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
    ::DestroyWindow(hwnd_);
  }
}

double Window::ScaleWidth() const {
  RECT client{};
  if (hwnd_ != nullptr) ::GetClientRect(hwnd_, &client);
  return FromPixelsX(client.right - client.left);
}

double Window::ScaleHeight() const {
  RECT client{};
  if (hwnd_ != nullptr) ::GetClientRect(hwnd_, &client);
  return FromPixelsY(client.bottom - client.top);
}

int Window::ToPixelsX(double units) const {
  const double pixels = scale_ == ScaleMode::Pixels ? units : units / Screen::TwipsPerPixelX();
  return static_cast<int>(tilvera::RoundHalfEven(pixels));
}

int Window::ToPixelsY(double units) const {
  const double pixels = scale_ == ScaleMode::Pixels ? units : units / Screen::TwipsPerPixelY();
  return static_cast<int>(tilvera::RoundHalfEven(pixels));
}

double Window::FromPixelsX(int pixels) const {
  return scale_ == ScaleMode::Pixels ? pixels : pixels * Screen::TwipsPerPixelX();
}

double Window::FromPixelsY(int pixels) const {
  return scale_ == ScaleMode::Pixels ? pixels : pixels * Screen::TwipsPerPixelY();
}

void Window::SetBackColor(Color color) {
  back_color_ = color;
  if (hwnd_ != nullptr) ::InvalidateRect(hwnd_, nullptr, TRUE);
}

bool Window::Visible() const { return visible_; }

void Window::SetVisible(bool visible) {
  visible_ = visible;
  if (hwnd_ != nullptr) ::ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void Window::CreateChildren() {
  for (Window* child : children_) {
    child->Create();
    // Among siblings, a control created earlier lies above a later one.
    if (child->hwnd_ != nullptr) {
      ::SetWindowPos(child->hwnd_, HWND_BOTTOM, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
  }
  for (Timer* timer : timers_) timer->Start();
}

void Window::StopTimers() {
  for (Timer* timer : timers_) timer->Stop();
  for (Window* child : children_) child->StopTimers();
}

void Window::PaintLabels(HDC dc) const {
  for (const Label* label : labels_) label->Paint(dc);
}

void Window::FillBackground(HDC dc, const RECT& area) const {
  HBRUSH brush = ::CreateSolidBrush(ResolveColor(back_color_));
  ::FillRect(dc, &area, brush);
  ::DeleteObject(brush);
}

const char* Window::RegisterClassOnce(const char* name, UINT style, HCURSOR cursor) {
  WNDCLASSEXA existing{};
  existing.cbSize = sizeof(existing);
  HINSTANCE instance = ::GetModuleHandleA(nullptr);
  if (::GetClassInfoExA(instance, name, &existing)) return name;
  WNDCLASSEXA wc{};
  wc.cbSize = sizeof(wc);
  wc.style = style;
  wc.lpfnWndProc = &Window::StaticWindowProc;
  wc.hInstance = instance;
  wc.hCursor = cursor;
  wc.lpszClassName = name;
  ::RegisterClassExA(&wc);
  return name;
}

LRESULT CALLBACK Window::StaticWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_NCCREATE) {
    const auto* create = reinterpret_cast<const CREATESTRUCTA*>(lparam);
    auto* self = static_cast<Window*>(create->lpCreateParams);
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    if (self != nullptr) self->hwnd_ = hwnd;
  }
  auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self == nullptr) return ::DefWindowProcA(hwnd, message, wparam, lparam);
  if (message == WM_NCDESTROY) {
    ::SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
    self->hwnd_ = nullptr;
    return ::DefWindowProcA(hwnd, message, wparam, lparam);
  }
  return self->HandleMessage(message, wparam, lparam);
}

LRESULT Window::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  if (message == WM_TIMER && HandleTimer(static_cast<UINT_PTR>(wparam))) return 0;
  return ::DefWindowProcA(hwnd_, message, wparam, lparam);
}

bool Window::HandleTimer(UINT_PTR id) {
  for (Timer* timer : timers_) {
    if (timer->Id() == id) {
      timer->Fire();
      return true;
    }
  }
  return false;
}

}  // namespace rt
