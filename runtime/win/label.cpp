#include "runtime/win/label.h"

#include "runtime/win/text.h"

namespace rt {

Label::Label(Window& parent, std::string caption, double left, double top, Color color, Font font)
    : parent_(parent),
      caption_(std::move(caption)),
      left_(left),
      top_(top),
      color_(color),
      font_(std::move(font)) {
  parent_.AddLabel(this);
}

HFONT Label::MakeFont(HDC dc) const {
  const int height =
      -::MulDiv(static_cast<int>(font_.size * 100 + 0.5), ::GetDeviceCaps(dc, LOGPIXELSY), 7200);
  const std::wstring face = Widen(font_.face);
  return ::CreateFontW(height, 0, 0, 0, font_.bold ? FW_BOLD : FW_NORMAL, font_.italic, FALSE,
                       FALSE, static_cast<DWORD>(font_.charset), OUT_DEFAULT_PRECIS,
                       CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE,
                       face.c_str());
}

SIZE Label::MeasureCaption(HDC dc) const {
  SIZE size{};
  HFONT font = MakeFont(dc);
  HGDIOBJ old = ::SelectObject(dc, font);
  const std::wstring text = Widen(caption_);
  ::GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  ::SelectObject(dc, old);
  ::DeleteObject(font);
  return size;
}

void Label::Paint(HDC dc) const {
  if (!visible_ || caption_.empty()) return;
  HFONT font = MakeFont(dc);
  HGDIOBJ old = ::SelectObject(dc, font);
  ::SetBkMode(dc, TRANSPARENT);
  ::SetTextColor(dc, ResolveColor(color_));
  const std::wstring text = Widen(caption_);
  ::TextOutW(dc, parent_.ToPixelsX(left_), parent_.ToPixelsY(top_), text.c_str(),
             static_cast<int>(text.size()));
  ::SelectObject(dc, old);
  ::DeleteObject(font);
}

}  // namespace rt
