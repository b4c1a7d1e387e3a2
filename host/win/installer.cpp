// The installer: the program's .exe copied into the system folder as a
// screen saver. A method of the viewer window that uses none of its state.
#include <windows.h>

#include <stdexcept>

#include "host/logic/install_paths.h"
#include "runtime/win/app.h"
#include "runtime/win/files.h"
#include "viewer/win/form1.h"

// Throws std::runtime_error when the system folder is unknown or the copy
// fails (no .exe beside the program, a target that cannot be written); an
// existing target is replaced.
void Form1::ekran_koruyucu_yap() {
  char buffer[tilvera::kSystemFolderBufferSize] = {};
  const UINT length =
      ::GetSystemDirectoryA(buffer, static_cast<UINT>(tilvera::kSystemFolderBufferSize));
  // 0 is a failure; a count that does not fit the 145 characters is the size
  // the folder would need, and its first characters are not a folder.
  const auto system_folder =
      tilvera::SystemFolderFromResult(buffer, tilvera::kSystemFolderBufferSize, length);
  if (!system_folder) throw std::runtime_error("the system folder is not known");
  const tilvera::InstallPaths paths =
      tilvera::ScreenSaverInstallPaths(*system_folder, rt::App::Path(), rt::App::EXEName());
  if (!rt::FileCopy(paths.source, paths.target)) {
    throw std::runtime_error("cannot copy " + paths.source + " to " + paths.target);
  }
}
