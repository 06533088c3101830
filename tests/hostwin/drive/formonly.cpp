// The settings form alone: the program's main window with its menu and the
// settings form from the program's own resources, shown the way quorlin.exe
// shows them, and nothing else (no profile, no document, no port).  The
// start-up measurement times it beside quorlin.exe and the bare dialog
// program, to tell the share of Wine's cost of making the form's controls
// from the share of the program's own work.
#include <windows.h>

namespace {

INT_PTR CALLBACK FormProc(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }

LRESULT CALLBACK MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_CLOSE:
      DestroyWindow(hwnd);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcW(hwnd, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainProc;
  wc.hInstance = instance;
  wc.hIcon = LoadIconW(instance, MAKEINTRESOURCEW(1));
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  wc.lpszMenuName = L"MAINMENU";
  wc.lpszClassName = L"QuorlinFormOnly";
  if (!RegisterClassExW(&wc)) return 1;
  const DWORD style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN;
  HWND main = CreateWindowExW(0, wc.lpszClassName, L"Quorlin", style, CW_USEDEFAULT, 0, 0, 0, nullptr, nullptr,
                              instance, nullptr);
  if (!main) return 1;
  HWND form = CreateDialogParamW(instance, L"DLGMAIN", main, FormProc, 0);
  if (!form) return 1;
  RECT outer{};
  GetWindowRect(form, &outer);
  const int bx = GetSystemMetrics(SM_CXBORDER);
  const int by = GetSystemMetrics(SM_CYBORDER);
  SetWindowPos(form, nullptr, -bx, -by, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT frame{0, 0, outer.right - outer.left - 2 * bx, outer.bottom - outer.top - 2 * by};
  AdjustWindowRectEx(&frame, style, TRUE, 0);
  SetWindowPos(main, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  ShowWindow(form, SW_SHOW);
  ShowWindow(main, SW_SHOWNORMAL);
  SetForegroundWindow(main);
  SetWindowTextW(main, L"Settings Form Alone");
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    if (IsDialogMessageW(form, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
  return 0;
}
