/*
 * Converts between UTF-8 and UTF-16, building and splitting surrogate pairs itself for shown text
 * and leaving paths to PathUtf16 and PathFromUtf16.
 */
#include "hostwin/win_text.h"

#include "hostwin/win32.h"
#include "radio/pathtext.h"
#include "radio/utf8text.h"

std::wstring WidenText(const std::string& utf8) {
  std::wstring out;
  for (char32_t c : Utf8Chars(utf8)) {
    if (c >= 0x10000) {
      // U+1F600 becomes 0xF600 here, whose upper bits give 0xD83D and lower ten bits 0xDE00.
      c -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (c >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (c & 0x3FF)));
    } else {
      out.push_back(static_cast<wchar_t>(c));
    }
  }
  return out;
}

std::string NarrowText(const std::wstring& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    char32_t c = static_cast<char16_t>(text[i]);
    // The length is tested before the next unit is read, and a matched low half is consumed by the
    // ++i below.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char16_t>(text[++i]) - 0xDC00);
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    AppendUtf8Char(out, c);
  }
  return out;
}

std::wstring WidenPath(const std::string& path) {
  const std::u16string u = PathUtf16(path);
  return std::wstring(u.begin(), u.end());
}

std::string NarrowPath(const std::wstring& path) { return PathFromUtf16(std::u16string(path.begin(), path.end())); }
