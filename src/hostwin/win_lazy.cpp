#include "hostwin/win_lazy.h"

FARPROC LazyProc(const wchar_t* dll, const char* name) {
  // A library stays loaded once loaded: the process keeps it to its end.
  HMODULE module = GetModuleHandleW(dll);
  if (!module) module = LoadLibraryExW(dll, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
  return module ? GetProcAddress(module, name) : nullptr;
}
