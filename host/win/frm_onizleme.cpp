#include "host/win/frm_onizleme.h"

#include "assets/resource_ids.h"
#include "host/win/ekran_koru_yordam.h"
#include "viewer/win/form1.h"
#include "runtime/win/window_proc_hook.h"

namespace {

constexpr rt::Color kBlack = 0x00000000;
constexpr rt::Color kWhite = 0x00FFFFFF;
constexpr rt::Color kRed = 0x000000FF;
constexpr int kTurkishCharset = 162;

rt::Font TimesNewRoman(double size, bool bold = false, bool italic = false) {
  return rt::Font{"Times New Roman", size, bold, italic, kTurkishCharset};
}

rt::PictureBoxOptions Panel() {
  rt::PictureBoxOptions options;
  options.scale = rt::ScaleMode::Twips;
  options.back_color = kBlack;
  return options;
}

}  // namespace

FrmÖnizleme& FrmÖnizleme::Instance() {
  static std::unique_ptr<FrmÖnizleme> form(new FrmÖnizleme());
  return *form;
}

FrmÖnizleme::FrmÖnizleme() : Timer1(*this, 400), Picture1(*this, 120, 0, 2055, 1680, Panel()) {
  SetCaption(ViewerCaption);
  SetBorderStyle(rt::BorderStyle::None);
  SetShowInTaskbar(false);
  SetScale(rt::ScaleMode::Twips);
  SetBackColor(kBlack);
  SetIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_TILVERA)));

  // Positions in twips from the panel's top-left corner.
  Label1[0] =
      std::make_unique<rt::Label>(Picture1, "Tilvera", 480, 0, kWhite, TimesNewRoman(14.25));
  Label1[1] =
      std::make_unique<rt::Label>(Picture1, " Panoramik", 480, 240, kWhite, TimesNewRoman(14.25));
  Label1[2] =
      std::make_unique<rt::Label>(*this, "", 0, 0, kWhite, TimesNewRoman(14.25, true, true));
  Label1[3] = std::make_unique<rt::Label>(Picture1, "Ekran Koruyucu", 480, 720, kWhite,
                                          TimesNewRoman(9.75));
  Label1[4] = std::make_unique<rt::Label>(Picture1, "tilvera.example", 240, 1320, kRed,
                                          TimesNewRoman(14.25, true));
  Label1[5] = std::make_unique<rt::Label>(Picture1, "( Ver.1.0.0.3 )", 600, 960, kWhite,
                                          TimesNewRoman(9.75));

  OnLoad = [this] { FormLoad(); };
  OnUnload = [this](int&) { FormUnload(); };
  Timer1.OnTimer = [this] { Watchdog(); };
}

void FrmÖnizleme::FormLoad() {
  using namespace EkranKoruYordam;
  HookPreview(Picture1.hWnd());
  HWND preview = reinterpret_cast<HWND>(static_cast<INT_PTR>(PreviewParent));
  RECT client{0, 0, 0, 0};
  ::GetClientRect(preview, &client);
  const std::int32_t width = (client.right - client.left) * TwipsX;
  const std::int32_t height = (client.bottom - client.top) * TwipsY;
  Picture1.Move(0, 0, width, height);
  ::SetParent(Picture1.hWnd(), preview);
  PreviewAttached = -1;
}

void FrmÖnizleme::Watchdog() {
  using namespace EkranKoruYordam;
  const bool window_exists =
      ::IsWindow(reinterpret_cast<HWND>(static_cast<INT_PTR>(PreviewParent))) != 0;
  if (!window_exists || PreviewAttached != -1) Unload();
}

void FrmÖnizleme::FormUnload() { EkranKoruYordam::UnhookPreview(Picture1.hWnd()); }

namespace EkranKoruYordam {

void HookPreview(HWND window) {
  PrevPreviewProc = hooks::ReplaceWindowProc(window, &PreviewWindowProc);
}

void UnhookPreview(HWND window) {
  if (PrevPreviewProc == 0) return;
  hooks::RestoreWindowProc(window, PrevPreviewProc);
  PrevPreviewProc = 0;
}

LRESULT CALLBACK PreviewWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
  if (PrevPreviewProc == 0) return 0;
  if (message != WM_CLOSE) return hooks::Forward(PrevPreviewProc, window, message, wparam, lparam);
  // Takes the panel back into the hidden form; the next watchdog tick
  // unloads the form.
  FrmÖnizleme& form = FrmÖnizleme::Instance();
  ::SetParent(form.Picture1.hWnd(), form.hWnd());
  PreviewAttached = 0;
  return 0;
}

}  // namespace EkranKoruYordam
