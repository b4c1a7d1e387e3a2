// Picture boxes: child windows that draw a picture unscaled from their
// top-left corner, hold labels, take the focus and raise key, mouse and paint
// events.
#pragma once

#include <cstdint>
#include <functional>

#include "runtime/win/picture.h"
#include "runtime/win/window.h"

namespace rt {

struct PictureBoxOptions {
  bool visible = true;
  bool own_dc = false;         // a device context of its own for its whole life (CS_OWNDC)
  bool hide_pointer = false;   // a mouse pointer with no image
  bool clip_children = false;  // children and siblings are never drawn over (GL surfaces)
  ScaleMode scale = ScaleMode::Twips;
  Color back_color = kSystemWindowColor;
};

class PictureBox : public Window {
 public:
  // The place and size are in the parent's scale units.
  PictureBox(Window& parent, double left, double top, double width, double height,
             PictureBoxOptions options = {});

  void SetPicture(Picture picture);
  const Picture& GetPicture() const { return picture_; }

  // Place and size in the parent's scale units.
  void Move(double left, double top, double width, double height);
  void SetWidth(double width);
  void SetHeight(double height);
  double Left() const;
  double Top() const;
  double Width() const;
  double Height() const;

  void SetFocus();
  bool HasFocus() const;
  // The drawing surface's own device context (own_dc boxes only; null
  // otherwise).
  HDC hDC() const;

  // Events. KeyDown comes for WM_KEYDOWN and WM_SYSKEYDOWN alike (F10 and
  // keys held with Alt arrive as the latter).
  std::function<void()> OnPaint;
  std::function<void(std::int16_t& key_code, std::int16_t& shift)> OnKeyDown;
  std::function<void(std::int16_t button, std::int16_t shift, float x, float y)> OnMouseMove;

 protected:
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Create() override;

 private:
  void Paint();

  double left_, top_, width_, height_;
  PictureBoxOptions options_;
  Picture picture_;
  mutable HDC own_dc_ = nullptr;
};

}  // namespace rt
