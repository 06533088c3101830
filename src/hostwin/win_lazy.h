// System libraries the program needs only for some commands (the file
// choosers and the print dialog, the screen readers' annotations), loaded
// the first time they are used instead of at every start: each library
// loaded at start, and the libraries it loads in turn, lengthen the time to
// the main window.
#pragma once

#include "hostwin/win32.h"

// The function name of dll, loaded on first use; null when either is missing.
FARPROC LazyProc(const wchar_t* dll, const char* name);

template <class F>
F* LazyFunction(const wchar_t* dll, const char* name) {
  return reinterpret_cast<F*>(reinterpret_cast<void*>(LazyProc(dll, name)));
}
