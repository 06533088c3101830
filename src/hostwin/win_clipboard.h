// The desktop's clipboard for the forms on Windows: its plain text, as
// UTF-8 (the forms' clipboard text), kept as Unicode text on the clipboard.
#pragma once

#include "hostwin/win32.h"

#include "ui/clipboard.h"

class WinClipboard : public Clipboard {
 public:
  // owner: the window that owns what is put on the clipboard (may be null).
  explicit WinClipboard(HWND owner = nullptr) : owner_(owner) {}
  void SetOwner(HWND owner) { owner_ = owner; }
  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;

 private:
  HWND owner_;
};
