// Loads a DLL of the system from the system folder only, never by a bare
// name: a DLL of the same name planted beside the program must not run.
#pragma once

#include <windows.h>

namespace host {

HMODULE LoadSystemLibrary(const char* file_name);

// The exported routine `name` of `module` as a function pointer of type Fn,
// or null.
template <typename Fn>
Fn SystemProcedure(HMODULE module, const char* name) {
  if (module == nullptr) return nullptr;
  // GetProcAddress hands out a generic pointer; the caller names its type.
  return reinterpret_cast<Fn>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace host
