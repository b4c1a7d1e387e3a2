// A program for the installer's tests: run under any name, it copies its
// namesake .exe into the system folder as the viewer's installer does, and
// tells by its exit code how that went.
#include <cstdio>
#include <exception>

#include "viewer/win/form1.h"

namespace {
constexpr int kInstalled = 0;
constexpr int kFailed = 3;
}  // namespace

int main() {
  try {
    Form1::Instance().ekran_koruyucu_yap();
    return kInstalled;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return kFailed;
  }
}
