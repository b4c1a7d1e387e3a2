#include <windows.h>

#include "host/logic/command_line.h"
#include "host/win/ekran_koru_yordam.h"
#include "host/win/frm_ayarlar.h"
#include "host/win/frm_onizleme.h"
#include "runtime/portable/rounding.h"
#include "runtime/win/screen.h"
#include "viewer/win/form1.h"

namespace EkranKoruYordam {

std::string ArgumentText() { return std::string(tilvera::ArgumentText(::GetCommandLineA())); }

bool FirstInstance(const std::string& title) {
  return ::FindWindowA(nullptr, title.c_str()) == nullptr;
}

void Main() {
  TwipsX = static_cast<std::int16_t>(tilvera::RoundHalfEven(rt::Screen::TwipsPerPixelX()));
  TwipsY = static_cast<std::int16_t>(tilvera::RoundHalfEven(rt::Screen::TwipsPerPixelY()));

  const std::string arguments = ArgumentText();
  switch (tilvera::ModeOfSwitch(tilvera::ArgumentSwitch(arguments))) {
    case tilvera::StartMode::Settings:
      FrmAyarlar::Instance().Show();
      break;
    case tilvera::StartMode::Viewer:
      if (!FirstInstance(ViewerCaption)) return;
      Form1::Instance().Show();
      break;
    case tilvera::StartMode::Preview:
      PreviewParent = tilvera::HandleFromArgumentText(arguments);
      FrmÖnizleme::Instance().Load();
      break;
    case tilvera::StartMode::ChangePassword:
      ChangePassword();
      break;
    case tilvera::StartMode::None:
      break;
  }
}

}  // namespace EkranKoruYordam
