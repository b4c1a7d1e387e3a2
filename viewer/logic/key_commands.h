// The viewer's keyboard: what one key-down does, by its virtual-key code.
// Portable: no windows.h, no GL.
#pragma once

#include <cstdint>

#include "viewer/logic/lighting_mode.h"
#include "viewer/logic/redraw.h"
#include "viewer/logic/view_state.h"

namespace tilvera {

// The Windows virtual-key codes of the commands.
namespace virtual_key {
constexpr std::int16_t kEscape = 27;
constexpr std::int16_t kPageUp = 33;    // VK_PRIOR
constexpr std::int16_t kPageDown = 34;  // VK_NEXT
constexpr std::int16_t kEnd = 35;
constexpr std::int16_t kHome = 36;
constexpr std::int16_t kLeft = 37;
constexpr std::int16_t kUp = 38;
constexpr std::int16_t kRight = 39;
constexpr std::int16_t kDown = 40;
constexpr std::int16_t kF1 = 112;
constexpr std::int16_t kF2 = 113;
constexpr std::int16_t kF3 = 114;
constexpr std::int16_t kF4 = 115;
constexpr std::int16_t kF5 = 116;
constexpr std::int16_t kF6 = 117;
constexpr std::int16_t kF7 = 118;
constexpr std::int16_t kF8 = 119;
constexpr std::int16_t kF9 = 120;
constexpr std::int16_t kF10 = 121;
}  // namespace virtual_key

// What a key command asks of the viewer window beyond the view state.
// Not a RedrawSink: the window implements both, and one base each is enough.
class KeyCommandShell {
 public:
  virtual bool IsKeyHelpVisible() const = 0;
  // Places the 650 x 290 key help centred on the window's current size
  // (KeyHelpRect) and shows it; also when it is shown already.
  virtual void ShowKeyHelp() = 0;
  virtual void HideKeyHelp() = 0;
  // Restores the hooks, shows the cursor and ends the program; in production
  // it does not return.
  virtual void RunExitSequence() = 0;
  // Sets the GL lights for the mode, then compiles and shows the sphere anew
  // and sets the projection again (otoc, Pohled).
  virtual void ApplyLightingMode(LightingMode mode) = 0;

 protected:
  ~KeyCommandShell() = default;
};

// One key-down: restarts the tour (TourCounter = 0) for every key, then runs
// the key's command, if it has one:
//   F1 shows the key help; Esc leaves when the help is shown, else shows it;
//   F2 widest view (FieldOfView 120, SphereScale 0.00321), full redraw;
//   F9 hides the help; F10 leaves;
//   Home / End scale the sphere by 1.1 / 0.9 within 0.00321..9.99999, plain;
//   Page Down / Page Up widen / narrow by 3 degrees within 60..120, full;
//   Down / Up tilt and Right / Left turn by one degree, unlimited, plain;
//   F3..F8 switch the lighting mode.
// Shift, Ctrl and Alt play no part: only the code is passed.
void RunKeyCommand(std::int16_t KeyCode, ViewState& state, KeyCommandShell& shell,
                   RedrawSink& redraw);

}  // namespace tilvera
