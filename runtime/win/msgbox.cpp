#include "runtime/win/msgbox.h"

#include <windows.h>

#include "runtime/win/text.h"

namespace rt {
namespace {
MsgBoxHandler g_handler = nullptr;
}

void SetMsgBoxHandlerForTests(MsgBoxHandler handler) { g_handler = handler; }

int MsgBox(std::string_view text, unsigned style, std::string_view title) {
  if (g_handler != nullptr) return g_handler(text, style, title);
  const std::wstring wide_text = Widen(text);
  const std::wstring wide_title = Widen(title);
  return ::MessageBoxW(nullptr, wide_text.c_str(), wide_title.c_str(), style);
}

}  // namespace rt
