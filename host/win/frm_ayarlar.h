// The settings window of "/C": the key-help picture and nothing else.
#pragma once

#include "runtime/win/form.h"
#include "runtime/win/picture_box.h"

class FrmAyarlar : public rt::Form {
 public:
  static FrmAyarlar& Instance();

  rt::PictureBox Picture1;  // the key help, drawn unscaled and cut at the box's edges

 private:
  FrmAyarlar();
};
