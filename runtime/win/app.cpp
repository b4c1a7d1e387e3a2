#include "runtime/win/app.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "runtime/win/form.h"

namespace rt {
namespace {

std::string g_title = "Tilvera";
bool g_task_visible = true;
EndHandler g_end_handler = nullptr;
std::vector<Form*> g_loaded_forms;

std::string ModuleFileName() {
  char buffer[MAX_PATH + 1] = {};
  const DWORD length = ::GetModuleFileNameA(nullptr, buffer, MAX_PATH);
  return std::string(buffer, length);
}

BOOL CALLBACK HideFromTaskList(HWND hwnd, LPARAM) {
  DWORD pid = 0;
  ::GetWindowThreadProcessId(hwnd, &pid);
  if (pid != ::GetCurrentProcessId()) return TRUE;
  LONG_PTR ex = ::GetWindowLongPtrA(hwnd, GWL_EXSTYLE);
  ex = (ex & ~static_cast<LONG_PTR>(WS_EX_APPWINDOW)) | WS_EX_TOOLWINDOW;
  ::SetWindowLongPtrA(hwnd, GWL_EXSTYLE, ex);
  return TRUE;
}

}  // namespace

namespace App {

const std::string& Title() { return g_title; }
void SetTitle(std::string title) { g_title = std::move(title); }

std::string Path() {
  const std::string file = ModuleFileName();
  const size_t slash = file.find_last_of("\\/");
  if (slash == std::string::npos) return {};
  // A drive root keeps its backslash ("C:\"), as the folder is named there.
  if (slash == 2 && file[1] == ':') return file.substr(0, 3);
  return file.substr(0, slash);
}

std::string EXEName() {
  const std::string file = ModuleFileName();
  const size_t slash = file.find_last_of("\\/");
  std::string name = slash == std::string::npos ? file : file.substr(slash + 1);
  const size_t dot = name.find_last_of('.');
  if (dot != std::string::npos) name.resize(dot);
  return name;
}

void SetTaskVisible(bool visible) {
  g_task_visible = visible;
  if (!visible) ::EnumWindows(HideFromTaskList, 0);
}

bool TaskVisible() { return g_task_visible; }

}  // namespace App

void End() {
  if (g_end_handler != nullptr) {
    g_end_handler();
    return;
  }
  ::ExitProcess(0);
}

void SetEndHandlerForTests(EndHandler handler) { g_end_handler = handler; }

int RunMessageLoop() {
  MSG msg;
  while (LoadedFormCount() > 0) {
    const BOOL got = ::GetMessageA(&msg, nullptr, 0, 0);
    if (got == 0 || got == -1) break;
    ::TranslateMessage(&msg);
    ::DispatchMessageA(&msg);
  }
  return 0;
}

void NoteFormLoaded(Form* form) {
  if (!IsLoadedForm(form)) g_loaded_forms.push_back(form);
}

void NoteFormUnloaded(Form* form) {
  g_loaded_forms.erase(std::remove(g_loaded_forms.begin(), g_loaded_forms.end(), form),
                       g_loaded_forms.end());
  // Wakes the loop so that it sees the count fall to zero.
  if (g_loaded_forms.empty()) ::PostThreadMessageA(::GetCurrentThreadId(), WM_NULL, 0, 0);
}

int LoadedFormCount() { return static_cast<int>(g_loaded_forms.size()); }

bool IsLoadedForm(const Form* form) {
  return std::find(g_loaded_forms.begin(), g_loaded_forms.end(), form) != g_loaded_forms.end();
}

Form* FormOfWindow(void* hwnd) {
  for (Form* form : g_loaded_forms) {
    if (form->hWnd() == static_cast<HWND>(hwnd)) return form;
  }
  return nullptr;
}

}  // namespace rt
