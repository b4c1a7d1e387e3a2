#include "runtime/win/form.h"

#include "runtime/win/app.h"
#include "runtime/win/screen.h"

namespace rt {
namespace {

// The form that is active among this program's forms: Activate comes when
// another form of the program (or none) was, Deactivate only when another
// form of the program becomes active.
Form* g_active_form = nullptr;

}  // namespace

Form::Form() : Window(nullptr) {}

Form::~Form() {
  if (g_active_form == this) g_active_form = nullptr;
  NoteFormUnloaded(this);
}

void Form::SetIcon(HICON icon) {
  icon_ = icon;
  if (hwnd_ != nullptr) {
    ::SendMessageA(hwnd_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(icon));
    ::SendMessageA(hwnd_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(icon));
  }
}

void Form::SetClientSize(double width, double height) {
  client_width_ = width;
  client_height_ = height;
}

DWORD Form::Style() const {
  DWORD style = WS_CLIPCHILDREN;
  if (border_ == BorderStyle::None) {
    style |= WS_POPUP;
  } else {
    style |= WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;  // no minimize, no maximize, no sizing
  }
  return style;
}

DWORD Form::ExStyle() const { return show_in_taskbar_ ? WS_EX_APPWINDOW : WS_EX_TOOLWINDOW; }

bool Form::IsLoaded() const { return IsLoadedForm(this); }

void Form::Create() {
  const char* window_class =
      RegisterClassOnce("TilveraForm", 0, ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512)));
  RECT frame{0, 0, ToPixelsX(client_width_), ToPixelsY(client_height_)};
  ::AdjustWindowRectEx(&frame, Style(), FALSE, ExStyle());
  ::CreateWindowExA(ExStyle(), window_class, caption_.c_str(), Style(), 0, 0,
                    frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                    ::GetModuleHandleA(nullptr), this);
  if (hwnd_ != nullptr && icon_ != nullptr) SetIcon(icon_);
}

void Form::Load() {
  if (IsLoaded() || hwnd_ != nullptr) return;
  Create();
  if (hwnd_ == nullptr) return;
  NoteFormLoaded(this);
  CreateChildren();
  if (!App::TaskVisible()) App::SetTaskVisible(false);
  if (OnLoad) OnLoad();
}

void Form::Show() {
  Load();
  if (!IsLoaded() || hwnd_ == nullptr) return;
  if (!shown_once_ && centre_) {
    RECT window{};
    ::GetWindowRect(hwnd_, &window);
    const int width = window.right - window.left;
    const int height = window.bottom - window.top;
    ::SetWindowPos(hwnd_, nullptr, (Screen::Width() - width) / 2, (Screen::Height() - height) / 2,
                   0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  shown_once_ = true;
  ::ShowWindow(hwnd_, state_ == WindowState::Maximized ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
  if (hwnd_ != nullptr) ::UpdateWindow(hwnd_);
}

void Form::Unload() {
  if (!IsLoaded() || unloading_) return;
  unloading_ = true;
  int cancel = 0;
  if (OnUnload) OnUnload(cancel);
  if (cancel != 0) {
    unloading_ = false;
    return;
  }
  Destroy();
  if (OnTerminate) OnTerminate();
  unloading_ = false;
}

void Form::Destroy() {
  StopTimers();
  if (g_active_form == this) g_active_form = nullptr;
  if (hwnd_ != nullptr) ::DestroyWindow(hwnd_);
  hwnd_ = nullptr;
  NoteFormUnloaded(this);
}

void Form::Move(int left, int top, int width, int height) {
  if (hwnd_ != nullptr)
    ::SetWindowPos(hwnd_, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetWidth(int width) {
  RECT window{};
  if (hwnd_ == nullptr || !::GetWindowRect(hwnd_, &window)) return;
  ::SetWindowPos(hwnd_, nullptr, 0, 0, width, window.bottom - window.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::SetHeight(int height) {
  RECT window{};
  if (hwnd_ == nullptr || !::GetWindowRect(hwnd_, &window)) return;
  ::SetWindowPos(hwnd_, nullptr, 0, 0, window.right - window.left, height,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Form::Paint() {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd_, &ps);
  PaintLabels(dc);
  ::EndPaint(hwnd_, &ps);
}

LRESULT Form::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CLOSE:
      Unload();
      return 0;
    case WM_ENDSESSION:
      if (wparam != 0) Unload();
      return 0;
    case WM_SIZE:
      if (OnResize) OnResize();
      return 0;
    case WM_ACTIVATE:
      // The default gives the form the focus; the Activate event may then
      // hand it to a control.
      ::DefWindowProcA(hwnd_, message, wparam, lparam);
      if (LOWORD(wparam) == WA_INACTIVE) {
        Form* next = FormOfWindow(reinterpret_cast<void*>(lparam));
        if (next != nullptr && next != this && OnDeactivate) OnDeactivate();
      } else if (g_active_form != this) {
        g_active_form = this;
        if (OnActivate) OnActivate();
      }
      return 0;
    case WM_ERASEBKGND: {
      RECT client{};
      ::GetClientRect(hwnd_, &client);
      FillBackground(reinterpret_cast<HDC>(wparam), client);
      return 1;
    }
    case WM_PAINT:
      Paint();
      return 0;
    default:
      return Window::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace rt
