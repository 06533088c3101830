// The desktop's clipboard for the forms: its plain text, as UTF-8.
#pragma once

#include "ui/clipboard.h"

class QtClipboard : public Clipboard {
 public:
  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;
};
