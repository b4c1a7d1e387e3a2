#include "host/win/frm_ayarlar.h"

#include <memory>

#include "assets/resource_ids.h"
#include "viewer/win/form1.h"

namespace {

rt::PictureBoxOptions KeyHelpBox() {
  rt::PictureBoxOptions options;
  options.scale = rt::ScaleMode::Twips;
  options.back_color = rt::kSystemWindowColor;
  return options;
}

}  // namespace

FrmAyarlar& FrmAyarlar::Instance() {
  static std::unique_ptr<FrmAyarlar> form(new FrmAyarlar());
  return *form;
}

// Client area 9750 x 3615 twips; the box leaves a strip of 15 twips at the
// right.
FrmAyarlar::FrmAyarlar() : Picture1(*this, 0, 0, 9735, 3615, KeyHelpBox()) {
  SetCaption(ViewerCaption);
  SetBorderStyle(rt::BorderStyle::FixedSingle);
  SetScale(rt::ScaleMode::Twips);
  SetClientSize(9750, 3615);
  SetCentreOnScreen(true);
  SetBackColor(0x00FFFFFF);
  SetIcon(::LoadIconA(::GetModuleHandleA(nullptr), MAKEINTRESOURCEA(IDI_TILVERA)));
  OnLoad = [this] { Picture1.SetPicture(rt::DecodeJpegResource(IDR_KEYHELP)); };
}
