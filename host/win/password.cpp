// The Windows 9x screen-saver password services, looked up at run time.
#include "host/logic/command_line.h"
#include "host/win/ekran_koru_yordam.h"
#include "host/win/system_library.h"

namespace EkranKoruYordam {
namespace {

using PwdChangePasswordFn = DWORD(WINAPI*)(LPCSTR provider, HWND owner, DWORD reserved1,
                                           DWORD reserved2);

}  // namespace

void ChangePassword() {
  PreviewParent = tilvera::HandleFromArgumentText(ArgumentText());
  auto change = host::SystemProcedure<PwdChangePasswordFn>(host::LoadSystemLibrary("mpr.dll"),
                                                           "PwdChangePasswordA");
  if (change != nullptr) {
    change("SCRSAVE", reinterpret_cast<HWND>(static_cast<INT_PTR>(PreviewParent)), 0, 0);
  }
}

}  // namespace EkranKoruYordam
