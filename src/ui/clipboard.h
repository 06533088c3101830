// The system clipboard as the forms use it: plain text in and out.  Text
// crosses as UTF-8, as the channel lists on it are written.  The Qt program
// gives the desktop's clipboard, the tests a string.
#pragma once

#include <string>

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text; empty when it holds none.
  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
};
