// What the viewer's Wine tests share: the end of the program and the message
// boxes recorded instead of happening, message pumping with a deadline, the
// cursor's display count, and the viewer window shown with the window
// procedures it had before its hooks.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "viewer/win/form1.h"

namespace viewer_test {

// A message box as the program would have shown it.
struct ShownBox {
  std::string text;  // UTF-8
  unsigned style = 0;
  std::string title;
};

// What the program looked like when it asked to end.
struct EndSnapshot {
  int cursor_count = 0;
  LONG_PTR picture1_proc = 0;  // 0 when the window was not made yet
  LONG_PTR form1_proc = 0;
  std::size_t boxes_shown = 0;
  bool banner_visible = false;
  std::int32_t texture_name = 0;
};

// Every end of the program since the handlers were installed.
extern std::vector<EndSnapshot> g_ends;
extern std::vector<ShownBox> g_boxes;

// Routes the end of the program and the message boxes to the records above,
// and back to the real ones.
void RecordEndsAndBoxes();
void StopRecordingEndsAndBoxes();

// The cursor's display count (the cursor shows while it is 0 or more).
int CursorDisplayCount();

// Dispatches what is queued, WM_TIMER included.
void PumpPending();
// Pumps until `done` holds or `timeout_ms` pass; returns `done()`.
bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms);

LONG_PTR WindowProcOf(HWND window);
template <typename Procedure>
LONG_PTR AsLongPtr(Procedure procedure) {
  return reinterpret_cast<LONG_PTR>(procedure);
}

// A child's place and size in its parent's client pixels.
RECT PlaceInParent(HWND child);

// Shows the viewer with ends and boxes recorded, and keeps the window
// procedures of Picture1 and Form1 as they were just before Load hooked them.
class ViewerTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Form1::Instance().Show(), remembering the procedures before the hooks.
  Form1& ShowViewer();

  int cursor_before_load_ = 0;
  LONG_PTR picture1_proc_before_hook_ = 0;
  LONG_PTR form1_proc_before_block_ = 0;
};

// Draws one frame of the view as it stands (projection, model-view, display
// list 1 compiled anew) into the back buffer and reads its centre pixel.
struct Rgb {
  int r = 0, g = 0, b = 0;
};
Rgb RenderCentrePixel(Form1& form);

// The photo that the bound texture was made from, by the texture's width.
const rt::Picture& PhotoOfBoundTexture(Form1& form);
int BoundTextureWidth();

// The frame's centre shows the photo at s = 0.75, t = 0.5. Linear filtering
// blends the 2 x 2 texels around the sampled point, and the pixel's centre
// lies within one texel of s = 0.75, t = 0.5 (at a 100 degree view over 768
// pixels a pixel spans under 0.2 degrees, a texel 0.18 by 0.09 degrees), so
// each channel must lie within the range of the texels up to two away, give
// or take 2 for GL's own rounding.
void ExpectCentreShowsPhoto(Form1& form);

}  // namespace viewer_test
