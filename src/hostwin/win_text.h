// The one conversion between the program's text and the wide (UTF-16) text
// of the Win32 functions.  The forms' texts are 8-bit bytes, one character
// each, as the radio's files hold them (the Latin-1 set): each byte becomes
// the character of the same number and back, so nothing depends on the
// system's code page.  Paths are the exception: the program holds them in
// UTF-8 (radio/pathtext.h) and they cross as UTF-16, never through the
// system's code page.
#pragma once

#include <string>

std::wstring WidenLatin1(const std::string& bytes);
// A character outside the Latin-1 set becomes '?'.
std::string NarrowLatin1(const std::wstring& text);

std::wstring WidenPath(const std::string& path);
std::string NarrowPath(const std::wstring& path);
