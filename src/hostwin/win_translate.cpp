#include "hostwin/win_translate.h"

#include <algorithm>
#include <string>
#include <vector>

#include "forms/language.h"
#include "hostwin/win_text.h"
#include "radio/catalog.h"

namespace {

std::wstring TextOf(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return {};
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  return text;
}

void TranslateWindowText(HWND hwnd) {
  const std::string english = NarrowText(TextOf(hwnd));
  if (english.empty()) return;
  const char* translated = Tr(english.c_str());
  if (english != translated) SetWindowTextW(hwnd, WidenText(translated).c_str());
}

std::vector<HWND> Children(HWND dialog) {
  std::vector<HWND> all;
  for (HWND c = GetWindow(dialog, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) all.push_back(c);
  return all;
}

RECT RectIn(HWND ctl, HWND dialog) {
  RECT r;
  GetWindowRect(ctl, &r);
  MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

bool IsClass(HWND w, const wchar_t* name) {
  wchar_t buf[32] = {};
  GetClassNameW(w, buf, 32);
  return lstrcmpiW(buf, name) == 0;
}

// How much wider a control must be to show its whole text on one line: a
// label or a button (a check box beside its box, a group box's title between
// its corners); 0 when it fits, or is a text that wraps or is drawn by the
// program.
int Missing(HWND w) {
  const std::wstring text = TextOf(w);
  if (text.empty() || text.find(L'\n') != std::wstring::npos) return 0;
  const LONG style = GetWindowLongW(w, GWL_STYLE);
  RECT r;
  GetClientRect(w, &r);
  const int inner = r.right - r.left;
  int room = -1;
  bool prefix = true;
  if (IsClass(w, L"Static")) {
    const LONG type = style & SS_TYPEMASK;
    if (type != SS_LEFT && type != SS_CENTER && type != SS_RIGHT && type != SS_LEFTNOWORDWRAP) return 0;
    if (style & SS_ENDELLIPSIS) return 0;
    // Room for two lines or more: it wraps.  (A label one line high is as
    // high as its font, 16 pixels or more in a Japanese one.)
    if (r.bottom - r.top >= 2 * LineHeight(w)) return 0;
    room = inner;
    prefix = !(style & SS_NOPREFIX);
  } else if (IsClass(w, L"Button")) {
    const LONG type = style & BS_TYPEMASK;
    room = type == BS_AUTOCHECKBOX || type == BS_CHECKBOX || type == BS_AUTO3STATE || type == BS_3STATE ||
                   type == BS_AUTORADIOBUTTON || type == BS_RADIOBUTTON
               ? inner - GetSystemMetrics(SM_CXMENUCHECK) - 4
           : type == BS_GROUPBOX ? inner - 12
                                 : inner - 6;
  } else {
    return 0;
  }
  const int need = TextWidth(w, text, prefix);
  return need > room ? need - room : 0;
}

void Move(HWND w, HWND dialog, int dx, int grow) {
  const RECT r = RectIn(w, dialog);
  SetWindowPos(w, nullptr, r.left + dx, r.top, r.right - r.left + grow, r.bottom - r.top,
               SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes room for a control that needs more width: it grows, every control
// to its right moves right (so columns stay columns), the group boxes
// around it grow, and so does the dialog.
void Widen(HWND dialog, HWND ctl, int by) {
  const RECT was = RectIn(ctl, dialog);
  for (HWND w : Children(dialog)) {
    if (w == ctl) continue;
    const RECT r = RectIn(w, dialog);
    if (r.left >= was.right) {
      Move(w, dialog, by, 0);
    } else if (r.right >= was.right && r.left <= was.left && r.top <= was.top && r.bottom >= was.bottom) {
      Move(w, dialog, 0, by);  // a group box around it
    }
  }
  Move(ctl, dialog, 0, by);
  RECT outer;
  GetWindowRect(dialog, &outer);
  SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left + by, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The height a text of several lines takes in the control's font.
int TextHeight(HWND ctl, const std::wstring& text, int width) {
  HDC dc = GetDC(ctl);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(ctl, WM_GETFONT, 0, 0)));
  RECT r{0, 0, width, 0};
  DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
  SelectObject(dc, old);
  ReleaseDC(ctl, dc);
  return r.bottom - r.top;
}

// Makes room below a text that needs more lines: it grows, every control
// under it moves down, and so does the dialog's bottom.
void Lengthen(HWND dialog, HWND ctl, int by) {
  const RECT was = RectIn(ctl, dialog);
  for (HWND w : Children(dialog)) {
    if (w != ctl && RectIn(w, dialog).top >= was.bottom) {
      const RECT r = RectIn(w, dialog);
      SetWindowPos(w, nullptr, r.left, r.top + by, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  SetWindowPos(ctl, nullptr, 0, 0, was.right - was.left, was.bottom - was.top + by,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  RECT outer;
  GetWindowRect(dialog, &outer);
  SetWindowPos(dialog, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top + by,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CALLBACK TranslateChild(HWND child, LPARAM) {
  TranslateWindowText(child);
  return TRUE;
}

}  // namespace

// The width of a one-line text in the control's font, an "&" not counted.
int TextWidth(HWND ctl, std::wstring text, bool prefix) {
  if (prefix) {
    std::wstring shown;
    for (std::size_t i = 0; i < text.size(); ++i) {
      if (text[i] == L'&' && i + 1 < text.size()) ++i;
      shown += text[i];
    }
    text = shown;
  }
  HDC dc = GetDC(ctl);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(ctl, WM_GETFONT, 0, 0)));
  SIZE size{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
  SelectObject(dc, old);
  ReleaseDC(ctl, dc);
  return size.cx;
}

// The height of one line of text in the control's font.
int LineHeight(HWND ctl) {
  HDC dc = GetDC(ctl);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(ctl, WM_GETFONT, 0, 0)));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  SelectObject(dc, old);
  ReleaseDC(ctl, dc);
  return tm.tmHeight > 0 ? tm.tmHeight : 13;
}

// How much wider a drop-down list must be to show its longest entry.
int MissingForEntries(HWND combo) {
  const LRESULT count = SendMessageW(combo, CB_GETCOUNT, 0, 0);
  int widest = 0;
  for (LRESULT i = 0; i < count; ++i) {
    const LRESULT length = SendMessageW(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(i), 0);
    if (length <= 0) continue;
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    SendMessageW(combo, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<std::size_t>(length));
    widest = std::max(widest, TextWidth(combo, text, false));
  }
  RECT r;
  GetClientRect(combo, &r);
  const int room = r.right - 4 - GetSystemMetrics(SM_CXVSCROLL) - 2;
  return widest > room ? widest - room : 0;
}

void FitFormTexts(HWND dialog) {
  if (LanguageInUse() == "en") return;
  for (HWND w : Children(dialog)) {
    if (IsClass(w, L"ComboBox")) {
      if (const int missing = MissingForEntries(w)) Widen(dialog, w, missing);
      continue;
    }
    if (!IsClass(w, L"Static")) continue;
    const std::wstring text = TextOf(w);
    if (text.find(L'\n') == std::wstring::npos) continue;
    RECT r;
    GetClientRect(w, &r);
    const int need = TextHeight(w, text, r.right);
    if (need > r.bottom) Lengthen(dialog, w, need - r.bottom);
  }
}

void TranslateDialogTexts(HWND dialog) {
  // English is the templates' own layout.
  if (LanguageInUse() == "en") return;
  TranslateWindowText(dialog);
  EnumChildWindows(dialog, TranslateChild, 0);
  for (HWND w : Children(dialog)) {
    if (const int missing = Missing(w)) Widen(dialog, w, missing);
  }
}
