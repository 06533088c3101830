#include "hostwin/win_text.h"

#include <filesystem>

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

// The program's paths are in the system's code page, as the radio library's
// file functions take them.
std::wstring WidenPath(const std::string& path) { return FsPath(path).native(); }

std::string NarrowPath(const std::wstring& path) { return PathText(std::filesystem::path(path)); }
