// The application object and the end of the program.
#pragma once

#include <string>

namespace rt {

class Form;

namespace App {

// The application's title: captions of the message boxes.
const std::string& Title();
void SetTitle(std::string title);

// Folder of the program file, without a trailing backslash (a drive root
// keeps its "C:\" form), and the program file's name without its extension.
std::string Path();
std::string EXEName();

// Takes the program out of the list of running applications (the task
// list and the taskbar): every top-level window becomes a tool window.
void SetTaskVisible(bool visible);
bool TaskVisible();

}  // namespace App

// Ends the program at once: no further event of any window or clock runs.
// It returns only where a test has put a handler of its own in its place.
void End();

// Tests replace the end of the process with a handler that records it and
// returns. Pass nullptr to restore the real end.
using EndHandler = void (*)();
void SetEndHandlerForTests(EndHandler handler);

// Runs the message loop while at least one form is loaded.
int RunMessageLoop();

// Loaded-form bookkeeping used by Form.
void NoteFormLoaded(Form* form);
void NoteFormUnloaded(Form* form);
int LoadedFormCount();
bool IsLoadedForm(const Form* form);
Form* FormOfWindow(void* hwnd);

}  // namespace rt
