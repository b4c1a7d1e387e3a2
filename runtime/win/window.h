// The base of forms and picture boxes: one Win32 window (ANSI, so that the
// hooks of the program can subclass it with SetWindowLongPtrA and forward with
// CallWindowProcA), the child controls it holds, its windowless labels and
// its clocks.
#pragma once

#include <windows.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace rt {

class Label;
class Timer;

enum class ScaleMode { Twips, Pixels };

// Colours are 0x00BBGGRR; 0x800000nn names the system colour nn.
using Color = std::uint32_t;
constexpr Color kSystemWindowColor = 0x80000005;
constexpr Color kSystemWindowTextColor = 0x80000008;
COLORREF ResolveColor(Color color);

class Window {
 public:
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  virtual ~Window();

  HWND hWnd() const { return hwnd_; }
  bool IsCreated() const { return hwnd_ != nullptr; }
  Window* Parent() const { return parent_; }

  // The unit in which this window's children are placed and its inner size
  // is measured.
  ScaleMode Scale() const { return scale_; }
  void SetScale(ScaleMode scale) { scale_ = scale; }
  // Inner (client) size in this window's own scale units.
  double ScaleWidth() const;
  double ScaleHeight() const;

  // Conversion between this window's scale units and pixels; fractions of
  // a pixel round half to even.
  int ToPixelsX(double units) const;
  int ToPixelsY(double units) const;
  double FromPixelsX(int pixels) const;
  double FromPixelsY(int pixels) const;

  Color BackColor() const { return back_color_; }
  void SetBackColor(Color color);

  bool Visible() const;
  void SetVisible(bool visible);

  // Children and clocks register themselves with their parent.
  void AddChild(Window* child) { children_.push_back(child); }
  void AddLabel(Label* label) { labels_.push_back(label); }
  void AddTimer(Timer* timer) { timers_.push_back(timer); }
  const std::vector<Window*>& Children() const { return children_; }
  const std::vector<Label*>& Labels() const { return labels_; }

 protected:
  explicit Window(Window* parent);

  // Creates the children (in their order, each below the ones before it)
  // and starts the clocks; forms call it from Load.
  void CreateChildren();
  void StopTimers();
  void PaintLabels(HDC dc) const;
  void FillBackground(HDC dc, const RECT& area) const;

  // Registers a window class once and returns its name.
  static const char* RegisterClassOnce(const char* name, UINT style, HCURSOR cursor);
  static LRESULT CALLBACK StaticWindowProc(HWND hwnd, UINT message, WPARAM wparam, LPARAM lparam);
  virtual LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam);
  // Creates this window; a child creates its own children after itself.
  virtual void Create() = 0;

  HWND hwnd_ = nullptr;
  Window* parent_ = nullptr;
  ScaleMode scale_ = ScaleMode::Twips;
  Color back_color_ = kSystemWindowColor;
  bool visible_ = true;

 private:
  bool HandleTimer(UINT_PTR id);

  std::vector<Window*> children_;
  std::vector<Label*> labels_;
  std::vector<Timer*> timers_;
};

}  // namespace rt
