// A bare Win32 dialog program: one modal dialog from a resource template,
// nothing else.  The start-up measurement compares quorlin.exe's start
// under Wine with this one's.
#include <windows.h>

#include "baredlg.h"

namespace {

INT_PTR CALLBACK BareDlgProc(HWND dlg, UINT msg, WPARAM wp, LPARAM) {
  switch (msg) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
        EndDialog(dlg, LOWORD(wp));
        return TRUE;
      }
      return FALSE;
    case WM_CLOSE:
      EndDialog(dlg, IDCANCEL);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  return static_cast<int>(DialogBoxW(instance, MAKEINTRESOURCEW(IDD_BARE), nullptr, BareDlgProc));
}
