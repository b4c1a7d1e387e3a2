#include "runtime/win/msgbox.h"

#include <windows.h>

#include "runtime/win/text.h"

namespace rt {

int MsgBox(std::string_view text, unsigned style, std::string_view title) {
  const std::wstring wide_text = Widen(text);
  const std::wstring wide_title = Widen(title);
  return ::MessageBoxW(nullptr, wide_text.c_str(), wide_title.c_str(), style);
}

}  // namespace rt
