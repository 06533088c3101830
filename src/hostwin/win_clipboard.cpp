/*
 * Moves plain text between the forms' UTF-8 strings and the Windows clipboard's UTF-16 block.
 * Reading copies the text out before the clipboard closes; writing fills a global block first,
 * then hands it over. Failures are silent: a read yields an empty string.
 */
#include "hostwin/win_clipboard.h"

#include <cstring>
#include <string>

namespace {

std::wstring FromUtf8(const std::string& s) {
  if (s.empty()) return {};
  // The first call only measures; with an explicit length, n counts no terminating zero.
  const int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

// len counts UTF-16 units, not bytes: "é" is 1 here and 2 in the result.
std::string ToUtf8(const wchar_t* w, std::size_t len) {
  if (len == 0) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(len), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, w, static_cast<int>(len), s.data(), n, nullptr, nullptr);
  return s;
}

}  // namespace

std::string WinClipboard::GetClipboardText() {
  if (!OpenClipboard(owner_)) return {};
  std::string text;
  // The handle stays the clipboard's, so it is unlocked but never freed here.
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* w = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Never past the block, whether or not it ends in a zero.
      const std::size_t room = GlobalSize(data) / sizeof(wchar_t);
      std::size_t len = 0;
      while (len < room && w[len] != L'\0') ++len;
      text = ToUtf8(w, len);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return text;
}

void WinClipboard::SetClipboardText(const std::string& text) {
  const std::wstring w = FromUtf8(text);
  // Allocated before opening, so failure here keeps the old contents; "ab" needs 6 bytes with its
  // zero.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (w.size() + 1) * sizeof(wchar_t));
  if (!block) return;
  if (auto* p = static_cast<wchar_t*>(GlobalLock(block))) {
    std::memcpy(p, w.c_str(), (w.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
  }
  if (!OpenClipboard(owner_)) {
    GlobalFree(block);
    return;
  }
  // Removes the old contents in all formats.
  EmptyClipboard();
  // The clipboard owns the block once it took it.
  if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  CloseClipboard();
}
