// The Windows clipboard as the forms use it.  The forms' text on it is
// UTF-8 (the channel lists as CSV); the clipboard holds UTF-16
// (CF_UNICODETEXT), so other programs and spreadsheets read it as text.
// The program's own bytes go beside it in a registered format of the
// program's own, which another running copy finds there too.
#pragma once

#include "hostwin/win32.h"

#include <functional>
#include <string>

#include "ui/clipboard.h"

class WinClipboard : public Clipboard {
 public:
  // owner: the window that owns what the program puts on the clipboard.
  explicit WinClipboard(std::function<HWND()> owner) : owner_(std::move(owner)) {}

  static constexpr const wchar_t* kChannelsFormat = L"Quorlin Channels";

  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  std::string GetClipboardChannels() override;
  void SetClipboardChannels(const std::string& text, const std::string& channels) override;

 private:
  // Another program may hold the clipboard for a moment: a few tries.
  bool Open();
  std::function<HWND()> owner_;
};

// UTF-8 and UTF-16; a byte sequence that is not UTF-8 becomes U+FFFD.
std::wstring WidenUtf8(const std::string& text);
std::string NarrowUtf8(const std::wstring& text);
