// Forms: the top-level windows of the program. A form is loaded (created,
// hidden, its Load event run), shown, and unloaded; the process lives while a
// form is loaded. A form's own place and size are in pixels; its children
// are placed in its scale units.
#pragma once

#include <functional>
#include <string>

#include "runtime/win/window.h"

namespace rt {

enum class BorderStyle { None, FixedSingle };
enum class WindowState { Normal, Maximized };

class Form : public Window {
 public:
  ~Form() override;

  // Settings, given before the form is loaded.
  void SetCaption(std::string ansi_caption) { caption_ = std::move(ansi_caption); }
  const std::string& Caption() const { return caption_; }
  void SetBorderStyle(BorderStyle style) { border_ = style; }
  void SetWindowState(WindowState state) { state_ = state; }
  void SetShowInTaskbar(bool show) { show_in_taskbar_ = show; }
  void SetIcon(HICON icon);
  // Client size in the form's scale units, and centring on the screen when
  // it is first shown.
  void SetClientSize(double width, double height);
  void SetCentreOnScreen(bool centre) { centre_ = centre; }

  // Events. Unload receives a cancel flag: a non-zero value keeps the form.
  std::function<void()> OnLoad;
  std::function<void()> OnResize;
  std::function<void()> OnActivate;
  std::function<void()> OnDeactivate;
  std::function<void(int& cancel)> OnUnload;
  std::function<void()> OnTerminate;

  bool IsLoaded() const;
  void Load();    // creates the window hidden and runs Load; once
  void Show();    // modeless; loads first
  void Unload();  // runs Unload (and Terminate) and destroys the window

  // The form's outer place and size, in pixels.
  void Move(int left, int top, int width, int height);
  void SetWidth(int width);
  void SetHeight(int height);

 protected:
  Form();
  LRESULT HandleMessage(UINT message, WPARAM wparam, LPARAM lparam) override;
  void Create() override;

 private:
  DWORD Style() const;
  DWORD ExStyle() const;
  void Paint();
  void Destroy();

  std::string caption_;
  BorderStyle border_ = BorderStyle::FixedSingle;
  WindowState state_ = WindowState::Normal;
  bool show_in_taskbar_ = true;
  bool centre_ = false;
  bool shown_once_ = false;
  bool unloading_ = false;
  double client_width_ = 0;
  double client_height_ = 0;
  HICON icon_ = nullptr;
};

}  // namespace rt
