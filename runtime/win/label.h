// Windowless labels: painted by their parent with a transparent background,
// sized to their caption.
#pragma once

#include <string>

#include "runtime/win/window.h"

namespace rt {

struct Font {
  std::string face = "MS Sans Serif";  // the window's default font
  double size = 8.25;                  // points
  bool bold = false;
  bool italic = false;
  int charset = DEFAULT_CHARSET;
};

class Label {
 public:
  // Left and top are in the parent's scale units.
  Label(Window& parent, std::string caption, double left, double top, Color color, Font font);

  const std::string& Caption() const { return caption_; }  // UTF-8
  double Left() const { return left_; }
  double Top() const { return top_; }
  Color ForeColor() const { return color_; }
  const Font& GetFont() const { return font_; }
  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Size of the caption in pixels, as the label sizes itself.
  SIZE MeasureCaption(HDC dc) const;
  void Paint(HDC dc) const;

 private:
  HFONT MakeFont(HDC dc) const;

  Window& parent_;
  std::string caption_;
  double left_;
  double top_;
  Color color_;
  Font font_;
  bool visible_ = true;
};

}  // namespace rt
