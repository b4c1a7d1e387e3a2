// The program file: the screen saver's start-up, then the message loop for
// as long as one of its windows is loaded.
#include <windows.h>

#include "host/win/ekran_koru_yordam.h"
#include "runtime/win/app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  rt::App::SetTitle("Tilvera Panorama");
  EkranKoruYordam::Main();
  return rt::RunMessageLoop();
}
