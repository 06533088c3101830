// What the tests of the Win32 program share: answering its dialogs from a
// timer as a user would, reading a message box, letting messages through.
#pragma once

#include "hostwin/win32.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "hostwin/win_text.h"

// Finds the program's dialog with the caption given and acts on it once it
// is on screen, from a timer of the test's own thread (the dialog's loop
// runs the timer).  A window class given ("#32770", a dialog or message box)
// tells it from the main window while that is titled the same.
struct Answerer {
  static inline std::wstring caption;
  static inline std::wstring windowClass;
  static inline std::function<void(HWND)> act;
  static inline bool done = false;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dlg = FindWindowW(windowClass.empty() ? nullptr : windowClass.c_str(), caption.c_str());
    if (!dlg || done) return;
    done = true;
    KillTimer(nullptr, id);
    // A copy runs, so the action may arm the next answer.
    const std::function<void(HWND)> what = act;
    what(dlg);
  }
  static void Arm(const wchar_t* text, std::function<void(HWND)> what, const wchar_t* inClass = nullptr) {
    caption = text;
    windowClass = inClass ? inClass : L"";
    act = std::move(what);
    done = false;
    SetTimer(nullptr, 0, 50, Tick);
  }
};

// The texts of a message box's static controls, its message among them.
inline std::vector<std::string> StaticTexts(HWND box) {
  std::vector<std::string> texts;
  EnumChildWindows(
      box,
      [](HWND w, LPARAM p) -> BOOL {
        wchar_t cls[16] = {};
        GetClassNameW(w, cls, 15);
        if (lstrcmpiW(cls, L"Static") == 0) {
          wchar_t buf[512] = {};
          SendMessageW(w, WM_GETTEXT, 511, reinterpret_cast<LPARAM>(buf));
          reinterpret_cast<std::vector<std::string>*>(p)->push_back(NarrowText(buf));
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&texts));
  return texts;
}

// Lets the thread's messages through, a quit message (the main window's
// end) taken out of the way of the tests after.
inline void PumpMessages() {
  MSG msg;
  for (int round = 0; round < 20; ++round) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      if (msg.message == WM_QUIT) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}
