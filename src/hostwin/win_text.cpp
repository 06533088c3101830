#include "hostwin/win_text.h"

#include "hostwin/win32.h"
#include "radio/pathtext.h"

std::wstring WidenLatin1(const std::string& bytes) {
  std::wstring out;
  out.reserve(bytes.size());
  for (unsigned char c : bytes) out.push_back(static_cast<wchar_t>(c));
  return out;
}

std::string NarrowLatin1(const std::wstring& text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t c : text) out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
  return out;
}

std::wstring WidenPath(const std::string& path) {
  const std::u16string u = PathUtf16(path);
  return std::wstring(u.begin(), u.end());
}

std::string NarrowPath(const std::wstring& path) { return PathFromUtf16(std::u16string(path.begin(), path.end())); }
