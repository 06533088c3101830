#include "radio/pathtext.h"

#include "radio/utf8text.h"

namespace {

template <class Chars>
std::string KeepLatin1(const Chars& chars) {
  std::string out;
  out.reserve(chars.size());
  for (auto c : chars) out.push_back(static_cast<unsigned long>(c) < 0x100 ? static_cast<char>(c) : '?');
  return out;
}

}  // namespace

#ifdef _WIN32
#include <windows.h>

std::filesystem::path FsPath(const std::string& path) {
  if (path.empty()) return {};
  const int n = MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
  std::wstring w(static_cast<std::size_t>(n > 0 ? n : 0), L'\0');
  if (n > 0) MultiByteToWideChar(CP_ACP, 0, path.data(), static_cast<int>(path.size()), w.data(), n);
  return std::filesystem::path(w);
}

std::string PathText(const std::filesystem::path& path) {
  const std::wstring& w = path.native();
  if (w.empty()) return {};
  const int n = WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(n > 0 ? n : 0), '\0');
  if (n > 0) WideCharToMultiByte(CP_ACP, 0, w.data(), static_cast<int>(w.size()), out.data(), n, nullptr, nullptr);
  return out;
}

std::string PathLatin1(const std::string& path) { return KeepLatin1(FsPath(path).native()); }

#else

std::filesystem::path FsPath(const std::string& path) { return std::filesystem::path(path); }
std::string PathText(const std::filesystem::path& path) { return path.string(); }
std::string PathLatin1(const std::string& path) { return KeepLatin1(Utf8CharsStrict(path)); }

#endif
