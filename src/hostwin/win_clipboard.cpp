#include "hostwin/win_clipboard.h"

#include <cstring>

std::wstring WidenUtf8(const std::string& text) {
  if (text.empty()) return {};
  const int n = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n);
  return out;
}

std::string NarrowUtf8(const std::wstring& text) {
  if (text.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                    nullptr);
  std::string out(static_cast<size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), n, nullptr, nullptr);
  return out;
}

bool WinClipboard::Open() {
  HWND owner = owner_ ? owner_() : nullptr;
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(20);
  }
  return false;
}

std::string WinClipboard::GetClipboardText() {
  if (!IsClipboardFormatAvailable(CF_UNICODETEXT) || !Open()) return {};
  std::wstring text;
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    if (const auto* chars = static_cast<const wchar_t*>(GlobalLock(data))) {
      // Up to the terminating zero, never past the block.
      const size_t room = GlobalSize(data) / sizeof(wchar_t);
      size_t n = 0;
      while (n < room && chars[n] != L'\0') ++n;
      text.assign(chars, n);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return NarrowUtf8(text);
}

void WinClipboard::SetClipboardText(const std::string& text) {
  const std::wstring wide = WidenUtf8(text);
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, (wide.size() + 1) * sizeof(wchar_t));
  if (!block) return;
  if (auto* chars = static_cast<wchar_t*>(GlobalLock(block))) {
    std::memcpy(chars, wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
    GlobalUnlock(block);
  }
  if (!Open()) {
    GlobalFree(block);
    return;
  }
  EmptyClipboard();
  // The clipboard owns the block once it took it.
  if (!SetClipboardData(CF_UNICODETEXT, block)) GlobalFree(block);
  CloseClipboard();
}
