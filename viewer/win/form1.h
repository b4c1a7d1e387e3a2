// The viewer window: one borderless window over the whole screen with the
// OpenGL drawing surface, the hidden picture boxes that carry the built-in
// pictures, the key help, a key-hint label and the viewer's two clocks. It
// owns the view state that the rest of the viewer reads and changes.
#pragma once

#include <cstdint>

#include "runtime/win/form.h"
#include "runtime/win/label.h"
#include "runtime/win/picture_box.h"
#include "runtime/win/timer.h"
#include "viewer/gl/surface.h"
#include "viewer/logic/key_commands.h"
#include "viewer/logic/mouse_look.h"
#include "viewer/logic/redraw.h"
#include "viewer/logic/view_state.h"

// The caption of the viewer, which the single-instance test looks for.
inline constexpr const char* ViewerCaption = "Tilvera Panoramik Ekran Koruyucusu";

class Form1 : public rt::Form,
              private tilvera::RedrawSink,
              private tilvera::KeyCommandShell,
              private tilvera::MouseLookShell {
 public:
  // The one viewer window of the process, created on first use.
  static Form1& Instance();
  static bool Exists();

  // Controls, in the order in which they are created (an earlier one lies
  // above a later sibling).
  rt::Timer Timer1;                 // the tour clock, 1 ms
  rt::PictureBox Picture2;          // the key help
  rt::PictureBox Picture1;          // the OpenGL drawing surface
  rt::Timer Timer2;                 // the banner clock, 5000 ms
  rt::PictureBox Foto_Orta_Mesaj;   // medium-quality banner
  rt::PictureBox Foto_Dusuk_Mesaj;  // low-quality banner
  rt::PictureBox Foto_Kucuk;        // the panorama, 1024 x 1024
  rt::PictureBox Foto_Buyuk;        // the panorama, 2048 x 2048
  rt::Label Label1;

  // View state (degrees, pixels; see ViewState).
  tilvera::ViewState View;
  std::int32_t TextureNames[2] = {0, 0};

  // Operations, in the order the window declares them.
  void ekran_koruyucu_yap();
  void key_isle(std::int16_t& KeyCode);
  void Objekt();
  void opengl_hareket(std::int32_t& X, std::int32_t& Y);
  void opengl_ayarlar1();
  bool LoadGLTextures();
  void otoc();
  void Pohled();
  void kamera();
  void scroll_move(std::int32_t wParam);

  // The regular way out: both window procedures back, the cursor shown, the
  // program ended at once.
  void RunExitSequence() override;

  // One tick of the tour clock.
  void TourTick();

 private:
  Form1();

  // The drawing surface as the GL code sees it.
  class Surface final : public tilvera::gl::DrawingSurface {
   public:
    explicit Surface(rt::PictureBox& box) : box_(box) {}
    double ScaleWidth() const override { return box_.ScaleWidth(); }
    double ScaleHeight() const override { return box_.ScaleHeight(); }
    void SwapSurfaceBuffers() override;

   private:
    rt::PictureBox& box_;
  };

  void FormLoad();
  void FormResize();
  void FormActivate();
  void BannerClockTick();
  void FocusDrawingSurface();
  void DecodePictures();
  void MouseMoveOverPictureBox();
  void RouteInput(rt::PictureBox& box);

  // tilvera::RedrawSink
  void PlainRedraw() override;
  void FullRedraw() override;
  // tilvera::KeyCommandShell
  bool IsKeyHelpVisible() const override;
  void ShowKeyHelp() override;
  void HideKeyHelp() override;
  void ApplyLightingMode(tilvera::LightingMode mode) override;
  // tilvera::MouseLookShell
  void MoveCursorTo(std::int32_t x, std::int32_t y) override;
  void GetMousePos() override;

  Surface surface_;
  // Set by the first exit sequence: whichever way out runs first is the only
  // one, also where the end of the program returns (a test's end handler).
  bool leaving_ = false;
};
