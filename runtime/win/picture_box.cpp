#include "runtime/win/picture_box.h"

namespace rt {
namespace {

std::int16_t ShiftState() {
  std::int16_t shift = 0;
  if (::GetKeyState(VK_SHIFT) < 0) shift |= 1;
  if (::GetKeyState(VK_CONTROL) < 0) shift |= 2;
  if (::GetKeyState(VK_MENU) < 0) shift |= 4;
  return shift;
}

std::int16_t ButtonState(WPARAM wparam) {
  std::int16_t button = 0;
  if (wparam & MK_LBUTTON) button |= 1;
  if (wparam & MK_RBUTTON) button |= 2;
  if (wparam & MK_MBUTTON) button |= 4;
  return button;
}

}  // namespace

PictureBox::PictureBox(Window& parent, double left, double top, double width, double height,
                       PictureBoxOptions options)
    : Window(&parent), left_(left), top_(top), width_(width), height_(height), options_(options) {
  scale_ = options.scale;
  back_color_ = options.back_color;
  visible_ = options.visible;
}

void PictureBox::Create() {
  UINT class_style = options_.own_dc ? CS_OWNDC : 0;
  const char* name = options_.own_dc
                         ? (options_.hide_pointer ? "TilveraSurfaceNoPointer" : "TilveraSurface")
                         : (options_.hide_pointer ? "TilveraPictureNoPointer" : "TilveraPicture");
  HCURSOR cursor =
      options_.hide_pointer ? nullptr : ::LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
  RegisterClassOnce(name, class_style, cursor);
  DWORD style = WS_CHILD | WS_CLIPSIBLINGS;
  if (visible_) style |= WS_VISIBLE;
  if (options_.clip_children) style |= WS_CLIPCHILDREN;
  ::CreateWindowExA(0, name, "", style, parent_->ToPixelsX(left_), parent_->ToPixelsY(top_),
                    parent_->ToPixelsX(width_), parent_->ToPixelsY(height_), parent_->hWnd(),
                    nullptr, ::GetModuleHandleA(nullptr), this);
  CreateChildren();
}

void PictureBox::SetPicture(Picture picture) {
  picture_ = std::move(picture);
  if (hwnd_ != nullptr) ::InvalidateRect(hwnd_, nullptr, TRUE);
}

void PictureBox::Move(double left, double top, double width, double height) {
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  if (hwnd_ != nullptr) {
    ::SetWindowPos(hwnd_, nullptr, parent_->ToPixelsX(left), parent_->ToPixelsY(top),
                   parent_->ToPixelsX(width), parent_->ToPixelsY(height),
                   SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void PictureBox::SetWidth(double width) { Move(left_, top_, width, height_); }
void PictureBox::SetHeight(double height) { Move(left_, top_, width_, height); }
double PictureBox::Left() const { return left_; }
double PictureBox::Top() const { return top_; }
double PictureBox::Width() const { return width_; }
double PictureBox::Height() const { return height_; }

void PictureBox::SetFocus() {
  if (hwnd_ != nullptr) ::SetFocus(hwnd_);
}

bool PictureBox::HasFocus() const { return hwnd_ != nullptr && ::GetFocus() == hwnd_; }

HDC PictureBox::hDC() const {
  // With CS_OWNDC the window keeps this one device context for its life, so
  // it is never released; other boxes have none to hand out.
  if (hwnd_ == nullptr || !options_.own_dc) return nullptr;
  if (own_dc_ == nullptr) own_dc_ = ::GetDC(hwnd_);
  return own_dc_;
}

void PictureBox::Paint() {
  PAINTSTRUCT ps;
  HDC dc = ::BeginPaint(hwnd_, &ps);
  if (!picture_.empty()) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = picture_.width;
    info.bmiHeader.biHeight = picture_.height;  // bottom-up rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    // Unscaled from the top-left corner; what does not fit is cut off.
    ::SetDIBitsToDevice(
        dc, 0, 0, static_cast<DWORD>(picture_.width), static_cast<DWORD>(picture_.height), 0, 0, 0,
        static_cast<UINT>(picture_.height), picture_.bits.data(), &info, DIB_RGB_COLORS);
  }
  PaintLabels(dc);
  ::EndPaint(hwnd_, &ps);
  if (OnPaint) OnPaint();
}

LRESULT PictureBox::HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT:
      Paint();
      return 0;
    case WM_ERASEBKGND: {
      // A drawing surface paints every pixel itself; erasing would flicker.
      if (options_.own_dc && picture_.empty()) return 1;
      RECT client{};
      ::GetClientRect(hwnd_, &client);
      FillBackground(reinterpret_cast<HDC>(wparam), client);
      return 1;
    }
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: {
      std::int16_t key_code = static_cast<std::int16_t>(wparam);
      std::int16_t shift = ShiftState();
      if (OnKeyDown) OnKeyDown(key_code, shift);
      // F10 and Alt alone would otherwise enter the menu loop.
      if (message == WM_SYSKEYDOWN && wparam != VK_F10 && wparam != VK_MENU)
        return ::DefWindowProcA(hwnd_, message, wparam, lparam);
      return 0;
    }
    case WM_SYSKEYUP:
      if (wparam == VK_F10 || wparam == VK_MENU) return 0;
      return ::DefWindowProcA(hwnd_, message, wparam, lparam);
    case WM_MOUSEMOVE:
      if (OnMouseMove) {
        const int x = static_cast<short>(LOWORD(lparam));
        const int y = static_cast<short>(HIWORD(lparam));
        OnMouseMove(ButtonState(wparam), ShiftState(), static_cast<float>(FromPixelsX(x)),
                    static_cast<float>(FromPixelsY(y)));
      }
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus();
      return 0;
    case WM_SETCURSOR:
      if (options_.hide_pointer && LOWORD(lparam) == HTCLIENT) {
        ::SetCursor(nullptr);
        return TRUE;
      }
      return ::DefWindowProcA(hwnd_, message, wparam, lparam);
    default:
      return Window::HandleMessage(message, wparam, lparam);
  }
}

}  // namespace rt
