#include "viewer/win/form1.h"

#include <windows.h>

#include <memory>

#include "assets/resource_ids.h"
#include "runtime/win/app.h"
#include "runtime/win/screen.h"
#include "viewer/gl/drawing.h"
#include "viewer/gl/lighting.h"
#include "viewer/logic/layout.h"
#include "viewer/logic/tour.h"
#include "viewer/win/fare.h"
#include "viewer/win/gl_deklarace.h"
#include "viewer/win/gl_inicializace.h"
#include "viewer/win/prn_scr.h"

namespace {

std::unique_ptr<Form1>& TheForm1() {
  static std::unique_ptr<Form1> form;
  return form;
}

// Design places are in twips; the viewer measures in pixels.
double Px(double twips) { return twips / rt::Screen::TwipsPerPixelX(); }
double Py(double twips) { return twips / rt::Screen::TwipsPerPixelY(); }

rt::PictureBoxOptions Hidden() {
  rt::PictureBoxOptions options;
  options.visible = false;
  options.scale = rt::ScaleMode::Pixels;
  return options;
}

rt::PictureBoxOptions DrawingSurface() {
  rt::PictureBoxOptions options;
  options.own_dc = true;
  options.hide_pointer = true;
  options.clip_children = true;
  options.scale = rt::ScaleMode::Pixels;
  return options;
}

}  // namespace

Form1& Form1::Instance() {
  if (!TheForm1()) TheForm1().reset(new Form1());
  return *TheForm1();
}

bool Form1::Exists() { return TheForm1() != nullptr; }

Form1::Form1()
    : Timer1(*this, 1),
      Picture2(*this, 0, Py(5280), Px(9780), Py(4380), Hidden()),
      Picture1(*this, 0, 0, Px(12000), Py(7665), DrawingSurface()),
      Timer2(Picture1, 5000),
      Foto_Orta_Mesaj(Picture1, 0, Py(3840), Px(9150), Py(1200), Hidden()),
      Foto_Dusuk_Mesaj(Picture1, 0, Py(2400), Px(9150), Py(1200), Hidden()),
      Foto_Kucuk(Picture1, Px(3360), Py(480), Px(2655), Py(1815), Hidden()),
      Foto_Buyuk(Picture1, 0, 0, Px(3255), Py(2295), Hidden()),
      Label1(*this, "F1 = Yardım - F10 Çıkış", 0, Py(120), 0x000000, rt::Font{}),
      surface_(Picture1) {
  SetCaption(ViewerCaption);
  SetBorderStyle(rt::BorderStyle::None);
  SetWindowState(rt::WindowState::Maximized);
  SetScale(rt::ScaleMode::Pixels);
  SetBackColor(rt::kSystemWindowColor);
  SetShowInTaskbar(false);
  SetIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_TILVERA)));

  OnLoad = [this] { FormLoad(); };
  OnResize = [this] { FormResize(); };
  OnActivate = [this] { FormActivate(); };
  OnDeactivate = [this] { RunExitSequence(); };
  OnUnload = [this](int&) { RunExitSequence(); };
  OnTerminate = [this] { RunExitSequence(); };
  Timer1.OnTimer = [this] { TourTick(); };
  Timer2.OnTimer = [this] { BannerClockTick(); };
  Picture1.OnPaint = [this] { tilvera::gl::PaintSurface(surface_); };
  for (rt::PictureBox* box :
       {&Picture1, &Picture2, &Foto_Orta_Mesaj, &Foto_Dusuk_Mesaj, &Foto_Buyuk, &Foto_Kucuk}) {
    RouteInput(*box);
  }
}

void Form1::RouteInput(rt::PictureBox& box) {
  box.OnKeyDown = [this](std::int16_t& key_code, std::int16_t&) { key_isle(key_code); };
  box.OnMouseMove = [this](std::int16_t, std::int16_t, float, float) { MouseMoveOverPictureBox(); };
}

void Form1::DecodePictures() {
  Foto_Buyuk.SetPicture(rt::DecodeJpegResource(IDR_PANORAMA_LARGE));
  Foto_Kucuk.SetPicture(rt::DecodeJpegResource(IDR_PANORAMA_SMALL));
  Foto_Orta_Mesaj.SetPicture(rt::DecodeJpegResource(IDR_BANNER_MEDIUM));
  Foto_Dusuk_Mesaj.SetPicture(rt::DecodeJpegResource(IDR_BANNER_LOW));
  Picture2.SetPicture(rt::DecodeJpegResource(IDR_KEYHELP));
}

void Form1::FormLoad() {
  DecodePictures();
  SetHeight(0);
  SetWidth(0);
  View.EyePosition = tilvera::view_start::kEyePosition;
  View.FieldOfView = tilvera::view_start::kFieldOfView;
  opengl_ayarlar1();
  GLinicializace::HookWheel(Picture1.hWnd());
  rt::App::SetTaskVisible(false);
  PrnScr::BlockPrintScreen(hWnd());
  ::ShowCursor(0);
  Move(0, 0, rt::Screen::Width(), rt::Screen::Height());
}

void Form1::FormResize() {
  Picture1.Move(0, 0, ScaleWidth(), ScaleHeight());
  FullRedraw();
  const tilvera::PixelRect banner = tilvera::BannerRect(ScaleWidth(), ScaleHeight());
  Foto_Dusuk_Mesaj.Move(banner.left, banner.top, banner.width, banner.height);
  Foto_Orta_Mesaj.Move(banner.left, banner.top, banner.width, banner.height);
}

void Form1::FormActivate() {
  // Topmost, keeping its place and size: SWP_NOSIZE | SWP_NOMOVE |
  // SWP_NOACTIVATE | SWP_SHOWWINDOW.
  ::SetWindowPos(hWnd(), HWND_TOPMOST, 0, 0, 0, 0, 0x53);
  Picture1.SetFocus();
}

void Form1::BannerClockTick() {
  Foto_Orta_Mesaj.SetVisible(false);
  Foto_Dusuk_Mesaj.SetVisible(false);
  Timer2.SetEnabled(false);
  Timer1.SetEnabled(true);
  FocusDrawingSurface();
}

// NOTE: a focus request on a control of an inactive window activates that
// window for this thread, even with another program in front (Wine does so).
// Picture1 therefore takes the focus only while the viewer is the active
// window; otherwise the tour would make it active again before its
// active-window test and never see that another window took over.
void Form1::FocusDrawingSurface() {
  if (::GetActiveWindow() == hWnd()) Picture1.SetFocus();
}

void Form1::RunExitSequence() {
  if (leaving_) return;
  leaving_ = true;
  GLinicializace::UnhookWheel(Picture1.hWnd());
  PrnScr::UnblockPrintScreen();
  ::ShowCursor(1);
  rt::End();
}

void Form1::TourTick() {
  FocusDrawingSurface();
  tilvera::CountTourTick(View);
  if (GLdeklarace::SavedActiveWindow == nullptr) {
    GLdeklarace::SavedActiveWindow = ::GetActiveWindow();
  } else if (::GetActiveWindow() != GLdeklarace::SavedActiveWindow) {
    // Another window (or none) became active: the end, without restoring.
    rt::End();
    return;
  }
  tilvera::RunTourSchedule(View, *this);
  tilvera::WrapTourCounter(View);
}

void Form1::key_isle(std::int16_t& KeyCode) { tilvera::RunKeyCommand(KeyCode, View, *this, *this); }

void Form1::MouseMoveOverPictureBox() {
  // The event's own coordinates are not used: the shared cursor point is.
  opengl_hareket(Fare::CursorPoint.x, Fare::CursorPoint.y);
  View.TourCounter = 0;
}

void Form1::opengl_hareket(std::int32_t& X, std::int32_t& Y) {
  tilvera::MouseLook(X, Y, ScaleWidth(), ScaleHeight(), View, *this, *this);
}

void Form1::scroll_move(std::int32_t wParam) { tilvera::ScrollMove(wParam, View, *this); }

void Form1::Objekt() { tilvera::gl::Objekt(); }
void Form1::otoc() { tilvera::gl::otoc(View, surface_); }
void Form1::Pohled() { tilvera::gl::Pohled(View, surface_); }
void Form1::kamera() { tilvera::gl::kamera(View, surface_); }
void Form1::PlainRedraw() { tilvera::gl::PlainRedraw(View, surface_); }
void Form1::FullRedraw() { tilvera::gl::FullRedraw(View, surface_); }

bool Form1::IsKeyHelpVisible() const { return Picture2.Visible(); }

void Form1::ShowKeyHelp() {
  const tilvera::PixelRect help = tilvera::KeyHelpRect(ScaleWidth(), ScaleHeight());
  Picture2.Move(help.left, help.top, help.width, help.height);
  Picture2.SetVisible(true);
}

void Form1::HideKeyHelp() { Picture2.SetVisible(false); }

void Form1::ApplyLightingMode(tilvera::LightingMode mode) {
  tilvera::gl::ApplyLightingMode(mode);
  otoc();
  Pohled();
}

void Form1::MoveCursorTo(std::int32_t x, std::int32_t y) { ::SetCursorPos(x, y); }
void Form1::GetMousePos() { Fare::GetMousePos(); }

void Form1::Surface::SwapSurfaceBuffers() { ::SwapBuffers(box_.hDC()); }
