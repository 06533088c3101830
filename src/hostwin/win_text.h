// The one conversion between the program's text and the wide (UTF-16) text
// of the Win32 functions.  The forms' texts are UTF-8 (the radio's own 8-bit
// texts are converted by the forms where they read and write the records),
// so nothing depends on the system's code page.  Paths cross the same way,
// never through the system's code page, but keep a lone half of a UTF-16
// surrogate pair, which a Windows name may hold (radio/pathtext.h).
#pragma once

#include <string>

std::wstring WidenText(const std::string& utf8);
// A lone surrogate becomes U+FFFD.
std::string NarrowText(const std::wstring& text);

std::wstring WidenPath(const std::string& path);
std::string NarrowPath(const std::wstring& path);
