// Shows each dialog template of the Windows program, filled with the widest
// texts its form puts into it, and saves a picture of it, for looking at
// the layout (cut-off text, overlaps, alignment).  Not a test: run it under
// Wine with its own desktop, so Wine draws the frames,
//   wine explorer /desktop=shots,1100x820 resource_shots.exe OUTDIR
// and it writes OUTDIR/NAME.bmp for every template (the settings form in a
// frame with the program's menu, as the main window shows it).
#include <cstdio>
#include <string>
#include <vector>

#include "template_table.h"
#include "hostwin/resources/ids.h"

#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
#include <commctrl.h>

namespace {

// Each byte's value becomes the wide character of the same number, which is right because Latin-1
// is the first 256 code points of Unicode. The loop variable must be unsigned: as a signed char,
// byte 0xE9 would be widened to 0xFFE9.
std::wstring Wide(const std::string& latin1) {
  std::wstring w;
  for (unsigned char c : latin1) w += static_cast<wchar_t>(c);
  return w;
}

// The progress bar as the program draws it: a third done.
INT_PTR CALLBACK ShotProc(HWND, UINT msg, WPARAM, LPARAM lp) {
  if (msg == WM_INITDIALOG) return TRUE;
  // Windows sends this to the parent of an owner-drawn control, so the dialog itself has to paint
  // the bar.
  if (msg == WM_DRAWITEM) {
    auto* d = reinterpret_cast<DRAWITEMSTRUCT*>(lp);
    RECT r = d->rcItem;
    FrameRect(d->hDC, &r, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // One pixel in on each side, so that the white fill leaves the black frame standing.
    InflateRect(&r, -1, -1);
    FillRect(d->hDC, &r, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    RECT fill = r;
    // Integer division rounds down: an inside 200 pixels wide gets 66 blue ones.
    fill.right = r.left + (r.right - r.left) / 3;
    HBRUSH blue = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(d->hDC, &fill, blue);
    DeleteObject(blue);
    SetBkMode(d->hDC, TRANSPARENT);
    SetTextColor(d->hDC, RGB(0, 0, 255));
    DrawTextW(d->hDC, L"33%", -1, &r, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    return TRUE;
  }
  return FALSE;
}

// Puts the sample texts and states into a dialog that already exists, finding each control by its
// id; ids the dialog lacks are passed over.
void Fill(HWND dlg, const TemplateSpec& t) {
  for (const CtlSpec& c : t.controls) {
    HWND w = GetDlgItem(dlg, c.id);
    if (!w) continue;
    switch (c.kind) {
      case CtlKind::DropList:
      case CtlKind::DropDown:
        if (!c.sample.empty()) {
          // The widened text is a temporary that lives until the end of this statement, which is
          // enough because SendMessageW returns only after the message is handled.
          SendMessageW(w, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(c.sample).c_str()));
          SendMessageW(w, CB_SETCURSEL, 0, 0);
        }
        break;
      case CtlKind::Edit:
      case CtlKind::Static:
        if (!c.sample.empty()) SetWindowTextW(w, Wide(c.sample).c_str());
        break;
      case CtlKind::Check:
        // Odd ids are checked and even ones are not, so a picture can show both states.
        SendMessageW(w, BM_SETCHECK, (c.id % 2) ? BST_CHECKED : BST_UNCHECKED, 0);
        break;
      case CtlKind::ChannelList: {
        std::vector<int> stops = ChannelListTabStops();
        SendMessageW(w, LB_SETTABSTOPS, stops.size(), reinterpret_cast<LPARAM>(stops.data()));
        for (const std::string& line : SampleChannelLines()) {
          SendMessageW(w, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(line).c_str()));
        }
        SendMessageW(w, LB_SETCURSEL, 2, 0);
        break;
      }
      default:
        break;
    }
  }
}

// Handles messages for at least ms milliseconds. Without this the windows would not get their
// paint messages, since the program has no other message loop.
void Pump(int ms) {
  const DWORD end = GetTickCount() + ms;
  while (GetTickCount() < end) {
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&m);
      DispatchMessageW(&m);
    }
    Sleep(10);
  }
}

// The screen inside rect, as a 24-bit bitmap file.
bool SaveScreen(const RECT& r, const std::wstring& path) {
  const int w = r.right - r.left, h = r.bottom - r.top;
  HDC screen = GetDC(nullptr);
  HDC mem = CreateCompatibleDC(screen);
  BITMAPINFO bi{};
  bi.bmiHeader.biSize = sizeof bi.bmiHeader;
  bi.bmiHeader.biWidth = w;
  // A positive height makes the rows run bottom-up, as a bitmap file stores them, so the bits can
  // be written unchanged.
  bi.bmiHeader.biHeight = h;
  bi.bmiHeader.biPlanes = 1;
  bi.bmiHeader.biBitCount = 24;
  void* bits = nullptr;
  HBITMAP bmp = CreateDIBSection(screen, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ old = SelectObject(mem, bmp);
  BitBlt(mem, 0, 0, w, h, screen, r.left, r.top, SRCCOPY);
  // GDI may still hold the copy in its batch; it must be finished before bits is read directly.
  GdiFlush();
  // Rows are padded to a multiple of four bytes: 101 pixels take 303 bytes, stored as 304.
  const DWORD rowBytes = ((w * 3 + 3) / 4) * 4;
  BITMAPFILEHEADER fh{};
  fh.bfType = 0x4D42;
  fh.bfOffBits = sizeof fh + sizeof bi.bmiHeader;
  fh.bfSize = fh.bfOffBits + rowBytes * h;
  bool ok = false;
  if (FILE* f = _wfopen(path.c_str(), L"wb")) {
    ok = fwrite(&fh, sizeof fh, 1, f) == 1 && fwrite(&bi.bmiHeader, sizeof bi.bmiHeader, 1, f) == 1 &&
         fwrite(bits, rowBytes * h, 1, f) == 1;
    fclose(f);
  }
  // A bitmap cannot be deleted properly while selected into a device context, so the old one goes
  // back first.
  SelectObject(mem, old);
  DeleteObject(bmp);
  DeleteDC(mem);
  ReleaseDC(nullptr, screen);
  return ok;
}

LRESULT CALLBACK FrameProc(HWND w, UINT msg, WPARAM wp, LPARAM lp) { return DefWindowProcW(w, msg, wp, lp); }

}  // namespace

int WINAPI wWinMain(HINSTANCE inst, HINSTANCE, PWSTR cmd, int) {
  InitCommonControls();
  // The whole command line is the directory, blanks included; without one the pictures go to the
  // current directory.
  const std::wstring dir = cmd && *cmd ? cmd : L".";
  WNDCLASSW wc{};
  wc.lpfnWndProc = FrameProc;
  wc.hInstance = inst;
  wc.hIcon = LoadIconW(inst, MAKEINTRESOURCEW(IDI_QUORLIN));
  wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
  wc.lpszMenuName = L"MainMenu";
  wc.lpszClassName = L"FT50MainWin";
  RegisterClassW(&wc);
  int failures = 0;
  for (const TemplateSpec& t : Templates()) {
    HWND frame = nullptr;
    HWND dlg = nullptr;
    RECT shot;
    if (t.child) {
      frame = CreateWindowW(L"FT50MainWin", L"Quorlin - NONAME.RDF", WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 10, 10,
                            100, 100, nullptr, nullptr, inst, nullptr);
      dlg = CreateDialogParamW(inst, Wide(t.name).c_str(), frame, ShotProc, 0);
      if (dlg) {
        // As the main window fits itself to the form.
        RECT r;
        GetWindowRect(dlg, &r);
        const int bx = GetSystemMetrics(SM_CXBORDER), by = GetSystemMetrics(SM_CYBORDER);
        // Moves the form's own border just outside the frame's client area, where it is clipped.
        // The client area is therefore two borders smaller than the form: 602 pixels wide with a
        // border of 1 gives 600.
        SetWindowPos(dlg, nullptr, -bx, -by, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
        RECT want{0, 0, r.right - r.left - 2 * bx, r.bottom - r.top - 2 * by};
        AdjustWindowRect(&want, WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, TRUE);
        SetWindowPos(frame, nullptr, 0, 0, want.right - want.left, want.bottom - want.top, SWP_NOMOVE | SWP_NOZORDER);
        ShowWindow(dlg, SW_SHOW);
        ShowWindow(frame, SW_SHOW);
      }
    } else {
      dlg = CreateDialogParamW(inst, Wide(t.name).c_str(), nullptr, ShotProc, 0);
      if (dlg) {
        SetWindowPos(dlg, HWND_TOP, 10, 10, 0, 0, SWP_NOSIZE);
        ShowWindow(dlg, SW_SHOW);
      }
    }
    if (!dlg) {
      ++failures;
      continue;
    }
    Fill(dlg, t);
    // The picture is copied from the screen, so the filled controls must have been painted by
    // then.
    Pump(400);
    GetWindowRect(frame ? frame : dlg, &shot);
    if (!SaveScreen(shot, dir + L"\\" + Wide(t.name) + L".bmp")) ++failures;
    DestroyWindow(dlg);
    if (frame) DestroyWindow(frame);
    // Gives what lay beneath time to repaint before the next window appears in the same place.
    Pump(100);
  }
  // The exit code counts the templates that could not be created or saved; 0 means every picture
  // was written.
  return failures;
}
