// The preview form of "/P": never shown; its panel Picture1 is moved into
// the preview window of the Display Properties dialog.
#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "runtime/win/form.h"
#include "runtime/win/label.h"
#include "runtime/win/picture_box.h"
#include "runtime/win/timer.h"

class FrmÖnizleme : public rt::Form {
 public:
  static FrmÖnizleme& Instance();

  rt::Timer Timer1;         // the watchdog, 400 ms
  rt::PictureBox Picture1;  // the panel
  // The label array: index 2 stands on the form, the others on the panel.
  std::array<std::unique_ptr<rt::Label>, 6> Label1;

 private:
  FrmÖnizleme();
  void FormLoad();
  void Watchdog();
  void FormUnload();
};

namespace EkranKoruYordam {

// -1 while the panel sits in the preview window; any other value counts as
// detached.
inline std::int16_t PreviewAttached = 0;
// The panel's own procedure while the hook is in place, 0 otherwise.
inline LONG_PTR PrevPreviewProc = 0;

void HookPreview(HWND window);
void UnhookPreview(HWND window);
LRESULT CALLBACK PreviewWindowProc(HWND window, UINT message, WPARAM wparam, LPARAM lparam);

}  // namespace EkranKoruYordam
