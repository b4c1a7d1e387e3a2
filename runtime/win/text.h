// Text conversions at the edge of the system calls. Source texts are UTF-8;
// texts with Turkish letters reach the screen through the wide calls so they
// read right on any ANSI code page.
#pragma once

#include <string>
#include <string_view>

namespace rt {

std::wstring Widen(std::string_view utf8);

}  // namespace rt
