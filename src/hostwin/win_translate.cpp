#include "hostwin/win_translate.h"

#include <string>

#include "hostwin/win_text.h"
#include "radio/catalog.h"

namespace {

void TranslateWindowText(HWND hwnd) {
  const int length = GetWindowTextLengthW(hwnd);
  if (length <= 0) return;
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  text.resize(static_cast<std::size_t>(GetWindowTextW(hwnd, text.data(), length + 1)));
  const std::string english = NarrowText(text);
  const char* translated = Tr(english.c_str());
  if (english != translated) SetWindowTextW(hwnd, WidenText(translated).c_str());
}

BOOL CALLBACK TranslateChild(HWND child, LPARAM) {
  TranslateWindowText(child);
  return TRUE;
}

}  // namespace

void TranslateDialogTexts(HWND dialog) {
  TranslateWindowText(dialog);
  EnumChildWindows(dialog, TranslateChild, 0);
}
