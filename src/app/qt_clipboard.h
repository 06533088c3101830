// The desktop's clipboard for the forms: its plain text, as UTF-8, and the
// program's own bytes beside it under a MIME type of the program's own,
// which another running copy of the program finds there too.
#pragma once

#include "ui/clipboard.h"

class QtClipboard : public Clipboard {
 public:
  static constexpr const char* kChannelsMimeType = "application/x-quorlin-channels";

  std::string GetClipboardText() override;
  void SetClipboardText(const std::string& text) override;
  std::string GetClipboardChannels() override;
  void SetClipboardChannels(const std::string& text, const std::string& channels) override;
};
