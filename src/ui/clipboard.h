// The system clipboard as the forms use it: plain text in and out, and
// beside the text the program's own bytes for what the text cannot carry
// (whole channels, in a format of the program's own).  Text crosses as
// UTF-8, as the channel lists on it are written.  The Qt program gives the
// desktop's clipboard, the Windows program the system's, the tests a string.
#pragma once

#include <string>

class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // The clipboard's text; empty when it holds none.
  virtual std::string GetClipboardText() = 0;
  virtual void SetClipboardText(const std::string& text) = 0;
  // The program's own bytes on the clipboard; empty when it holds none,
  // as when another program put something there since.
  virtual std::string GetClipboardChannels() { return {}; }
  // Puts text and the program's own bytes on the clipboard together, in
  // place of whatever it held.
  virtual void SetClipboardChannels(const std::string& text, const std::string& channels) {
    (void)channels;
    SetClipboardText(text);
  }
};
