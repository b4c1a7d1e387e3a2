// The viewer's OpenGL start-up on the drawing surface.
#include <windows.h>

#include <exception>

#include "runtime/win/app.h"
#include "runtime/win/msgbox.h"
#include "viewer/gl/drawing.h"
#include "viewer/win/form1.h"
#include "viewer/win/gl_inicializace.h"

namespace {

// The contact number of the start-up failure box (a number reserved for
// fiction: it reaches nobody).
constexpr const char* kSupportTelephone = "+1 202 555 0143";

}  // namespace

void Form1::opengl_ayarlar1() {
  try {
    if (View.SphereScale == 0.0f) View.SphereScale = tilvera::view_start::kSphereScale;
    View.Pitch = 0.0f;
    View.Yaw = 0.0f;
    View.Roll = 0.0f;
    GLinicializace::SetupPixelFormat(Picture1.hDC(), GLinicializace::ViewerPixelFormatChooser);
    HGLRC context = ::wglCreateContext(Picture1.hDC());
    // Made current once and never released: it lives as long as the process.
    ::wglMakeCurrent(Picture1.hDC(), context);
    tilvera::gl::SetInitialState();
    LoadGLTextures();
  } catch (const std::exception&) {
    rt::MsgBox(
        std::string("Hata Oluştu - ") + kSupportTelephone + " Telefona bildire bildirebilirsiniz?",
        MB_OK, rt::App::Title());
    rt::End();
  }
}
