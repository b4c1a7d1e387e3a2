// The Windows 9x screen-saver password services, looked up at run time from
// the system folder.
#include <cstdint>

#include "host/logic/command_line.h"
#include "host/win/ekran_koru_yordam.h"
#include "host/win/system_library.h"
#include "viewer/win/form1.h"

namespace EkranKoruYordam {
namespace {

using PwdChangePasswordFn = DWORD(WINAPI*)(LPCSTR provider, HWND owner, DWORD reserved1,
                                           DWORD reserved2);
using VerifyScreenSavePwdFn = BOOL(WINAPI*)(HWND window);

HWND AsWindow(std::int32_t handle) { return reinterpret_cast<HWND>(static_cast<INT_PTR>(handle)); }

}  // namespace

void ChangePassword() {
  PreviewParent = tilvera::HandleFromArgumentText(ArgumentText());
  // NOTE: only the Windows 9x password provider has this routine; Wine's is
  // a stub that shows nothing. Without it nothing happens.
  auto change = host::SystemProcedure<PwdChangePasswordFn>(host::LoadSystemLibrary("mpr.dll"),
                                                           "PwdChangePasswordA");
  if (change != nullptr) change("SCRSAVE", AsWindow(PreviewParent), 0, 0);
}

bool VerifyPassword() {
  Form1& viewer = Form1::Instance();
  if (!viewer.IsLoaded()) viewer.Load();
  const HWND window = viewer.hWnd();
  // NOTE: password.cpl exists on Windows 9x only; NT systems and Wine have
  // no such check. There is nobody to confirm the password, so the answer
  // is false: a caller must not take a missing check for a right password.
  HMODULE library = host::LoadSystemLibrary("password.cpl");
  auto verify = host::SystemProcedure<VerifyScreenSavePwdFn>(library, "VerifyScreenSavePwd");
  bool verified = false;
  if (verify != nullptr) {
    // The check's answer counts as a 16-bit value.
    verified = (static_cast<std::uint32_t>(verify(window)) & 0xFFFFu) != 0;
  }
  if (library != nullptr) ::FreeLibrary(library);
  return verified;
}

}  // namespace EkranKoruYordam
