#include "hostwin/win_clipboard.h"

#include <cstdint>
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

namespace {

// A movable block holding the bytes, for the clipboard to take.
HGLOBAL BlockOf(const void* bytes, size_t size) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size > 0 ? size : 1);
  if (!block) return nullptr;
  if (void* to = GlobalLock(block)) {
    if (size > 0) std::memcpy(to, bytes, size);
    GlobalUnlock(block);
  }
  return block;
}

// Hands the block to the open clipboard, which owns it once it took it.
void Give(UINT format, HGLOBAL block) {
  if (block && !SetClipboardData(format, block)) GlobalFree(block);
}

UINT ChannelsFormat() { return RegisterClipboardFormatW(WinClipboard::kChannelsFormat); }

}  // namespace

void WinClipboard::SetClipboardText(const std::string& text) { SetClipboardChannels(text, {}); }

void WinClipboard::SetClipboardChannels(const std::string& text, const std::string& channels) {
  const std::wstring wide = WidenUtf8(text);
  HGLOBAL textBlock = BlockOf(wide.c_str(), (wide.size() + 1) * sizeof(wchar_t));
  // A block may come back larger than it was asked for: its first four
  // bytes say how many follow.
  std::string framed;
  if (!channels.empty()) {
    const auto n = static_cast<std::uint32_t>(channels.size());
    framed.assign(reinterpret_cast<const char*>(&n), sizeof n);
    framed += channels;
  }
  HGLOBAL channelsBlock = framed.empty() ? nullptr : BlockOf(framed.data(), framed.size());
  const UINT format = ChannelsFormat();
  if (!Open()) {
    if (textBlock) GlobalFree(textBlock);
    if (channelsBlock) GlobalFree(channelsBlock);
    return;
  }
  EmptyClipboard();
  Give(CF_UNICODETEXT, textBlock);
  if (format != 0) {
    Give(format, channelsBlock);
  } else if (channelsBlock) {
    GlobalFree(channelsBlock);
  }
  CloseClipboard();
}

std::string WinClipboard::GetClipboardChannels() {
  const UINT format = ChannelsFormat();
  if (format == 0 || !IsClipboardFormatAvailable(format) || !Open()) return {};
  std::string bytes;
  if (HANDLE data = GetClipboardData(format)) {
    if (const auto* from = static_cast<const char*>(GlobalLock(data))) {
      // The length the block gives, when the block holds that many: another
      // program's block is never read past its end.
      const size_t room = GlobalSize(data);
      std::uint32_t n = 0;
      if (room >= sizeof n) std::memcpy(&n, from, sizeof n);
      if (room >= sizeof n && n <= room - sizeof n) bytes.assign(from + sizeof n, n);
      GlobalUnlock(data);
    }
  }
  CloseClipboard();
  return bytes;
}
