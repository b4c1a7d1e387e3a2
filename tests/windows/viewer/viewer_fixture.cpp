#include "tests/windows/viewer/viewer_fixture.h"

#include <algorithm>

#include "runtime/win/app.h"
#include "runtime/win/msgbox.h"
#include "viewer/gl/gl_api.h"

namespace viewer_test {

std::vector<EndSnapshot> g_ends;
std::vector<ShownBox> g_boxes;

namespace {

void RecordEnd() {
  EndSnapshot snapshot;
  snapshot.cursor_count = CursorDisplayCount();
  if (Form1::Exists()) {
    Form1& form = Form1::Instance();
    if (form.Picture1.hWnd() != nullptr)
      snapshot.picture1_proc = WindowProcOf(form.Picture1.hWnd());
    if (form.hWnd() != nullptr) snapshot.form1_proc = WindowProcOf(form.hWnd());
    snapshot.banner_visible = form.Foto_Orta_Mesaj.Visible() || form.Foto_Dusuk_Mesaj.Visible();
    snapshot.texture_name = form.TextureNames[0];
  }
  snapshot.boxes_shown = g_boxes.size();
  g_ends.push_back(snapshot);
}

int RecordBox(std::string_view text, unsigned style, std::string_view title) {
  g_boxes.push_back(ShownBox{std::string(text), style, std::string(title)});
  return IDOK;
}

}  // namespace

void RecordEndsAndBoxes() {
  g_ends.clear();
  g_boxes.clear();
  rt::SetEndHandlerForTests(&RecordEnd);
  rt::SetMsgBoxHandlerForTests(&RecordBox);
}

void StopRecordingEndsAndBoxes() {
  rt::SetEndHandlerForTests(nullptr);
  rt::SetMsgBoxHandlerForTests(nullptr);
}

int CursorDisplayCount() {
  const int raised = ::ShowCursor(TRUE);
  ::ShowCursor(FALSE);
  return raised - 1;
}

void PumpPending() {
  MSG msg;
  while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
}

bool PumpUntil(const std::function<bool()>& done, DWORD timeout_ms) {
  const DWORD start = ::GetTickCount();
  while (!done()) {
    if (::GetTickCount() - start > timeout_ms) return done();
    PumpPending();
    ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 5, QS_ALLINPUT);
  }
  return true;
}

LONG_PTR WindowProcOf(HWND window) { return ::GetWindowLongPtrA(window, GWLP_WNDPROC); }

RECT PlaceInParent(HWND child) {
  RECT place{};
  ::GetWindowRect(child, &place);
  ::MapWindowPoints(HWND_DESKTOP, ::GetParent(child), reinterpret_cast<POINT*>(&place), 2);
  return place;
}

void ViewerTest::SetUp() {
  RecordEndsAndBoxes();
  cursor_before_load_ = CursorDisplayCount();
}

void ViewerTest::TearDown() { StopRecordingEndsAndBoxes(); }

Form1& ViewerTest::ShowViewer() {
  Form1& form = Form1::Instance();
  // Load creates the windows before it runs the Load event, which hooks them.
  auto load = form.OnLoad;
  form.OnLoad = [this, &form, load] {
    picture1_proc_before_hook_ = WindowProcOf(form.Picture1.hWnd());
    form1_proc_before_block_ = WindowProcOf(form.hWnd());
    load();
  };
  form.Show();
  return form;
}

int BoundTextureWidth() {
  GLint width = 0;
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  return width;
}

const rt::Picture& PhotoOfBoundTexture(Form1& form) {
  return BoundTextureWidth() == 1024 ? form.Foto_Kucuk.GetPicture() : form.Foto_Buyuk.GetPicture();
}

Rgb RenderCentrePixel(Form1& form) {
  form.Pohled();
  form.otoc();  // compiles display list 1 with the view as it stands, and swaps
  glCallList(1);
  glFinish();
  const GLint x = static_cast<GLint>(form.Picture1.ScaleWidth()) / 2;
  const GLint y = static_cast<GLint>(form.Picture1.ScaleHeight()) / 2;
  unsigned char rgb[4] = {};
  glReadBuffer(GL_BACK);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(x, y, 1, 1, GL_RGB, GL_UNSIGNED_BYTE, rgb);
  return Rgb{rgb[0], rgb[1], rgb[2]};
}

void ExpectCentreShowsPhoto(Form1& form) {
  const rt::Picture& photo = PhotoOfBoundTexture(form);
  ASSERT_FALSE(photo.empty());
  const Rgb centre = RenderCentrePixel(form);
  // s = 0.75 is the line between columns 0.75 W - 1 and 0.75 W, t = 0.5 the
  // one between rows H/2 - 1 and H/2 (rows counted from the top).
  const int column = photo.width * 3 / 4;
  const int row = photo.height / 2;
  Rgb low{255, 255, 255}, high{0, 0, 0};
  for (int y = row - 3; y <= row + 2; ++y) {
    for (int x = column - 3; x <= column + 2; ++x) {
      const unsigned char* bgr = photo.PixelAt(x, y);
      low = Rgb{std::min<int>(low.r, bgr[2]), std::min<int>(low.g, bgr[1]),
                std::min<int>(low.b, bgr[0])};
      high = Rgb{std::max<int>(high.r, bgr[2]), std::max<int>(high.g, bgr[1]),
                 std::max<int>(high.b, bgr[0])};
    }
  }
  constexpr int kRounding = 2;
  const auto within = [](int value, int lowest, int highest) {
    return value >= lowest - kRounding && value <= highest + kRounding;
  };
  EXPECT_TRUE(within(centre.r, low.r, high.r) && within(centre.g, low.g, high.g) &&
              within(centre.b, low.b, high.b))
      << "centre (" << centre.r << ", " << centre.g << ", " << centre.b << "), photo from ("
      << low.r << ", " << low.g << ", " << low.b << ") to (" << high.r << ", " << high.g << ", "
      << high.b << ")";
}

}  // namespace viewer_test
