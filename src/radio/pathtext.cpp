/*
 * Converts paths between UTF-8 bytes and UTF-16 units and opens files by them. DecodeAt serves
 * both PathUtf16 and PathCharBytes, so cutting a name and converting it agree on where characters
 * begin, while PathFromUtf16 goes back through AppendUtf8Char. On Windows the file open goes
 * through FsPath; elsewhere the bytes pass unchanged. PathLatin1 uses the strict decoder instead,
 * which takes no surrogates.
 */
#include "radio/pathtext.h"

#include "radio/utf8text.h"

namespace {

// The character at s[k] and its length in bytes; U+FFFD and 1 for a byte
// that begins none (a stray continuation byte, a cut or overlong sequence,
// a value past U+10FFFF).  A surrogate's three bytes stand for that unit.
char32_t DecodeAt(std::string_view s, std::size_t k, std::size_t& len) {
  const auto b = static_cast<unsigned char>(s[k]);
  // The lead byte's top bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte
  // fits no case and gives 0.
  len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
  char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
  bool ok = len > 0 && k + len <= s.size();
  for (std::size_t j = 1; ok && j < len; ++j) {
    const auto c = static_cast<unsigned char>(s[k + j]);
    ok = (c >> 6) == 2;
    cp = (cp << 6) | (c & 0x3F);
  }
  static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
  // An overlong form falls below the least value of its length: C0 80 decodes to 0, under 0x80.
  if (ok && (cp < kMin[len] || cp > 0x10FFFF)) ok = false;
  if (!ok) {
    len = 1;
    return U'\uFFFD';
  }
  return cp;
}

}  // namespace

// DecodeAt reads path[at] before any check, so at must be below path.size().
std::size_t PathCharBytes(std::string_view path, std::size_t at) {
  std::size_t len = 0;
  DecodeAt(path, at, len);
  return len;
}

std::u16string PathUtf16(std::string_view path) {
  std::u16string out;
  out.reserve(path.size());
  for (std::size_t k = 0; k < path.size();) {
    std::size_t len = 0;
    const char32_t cp = DecodeAt(path, k, len);
    k += len;
    if (cp < 0x10000) {
      out.push_back(static_cast<char16_t>(cp));
    } else {
      // For U+1F600 the offset is 0xF600: its upper bits, 0x3D, give 0xD83D and its low ten,
      // 0x200, give 0xDE00.
      out.push_back(static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FF)));
    }
  }
  return out;
}

std::string PathFromUtf16(std::u16string_view path) {
  std::string out;
  out.reserve(path.size());
  for (std::size_t k = 0; k < path.size(); ++k) {
    const char32_t u = path[k];
    if (u >= 0xD800 && u <= 0xDBFF && k + 1 < path.size() && path[k + 1] >= 0xDC00 && path[k + 1] <= 0xDFFF) {
      AppendUtf8Char(out, 0x10000 + ((u - 0xD800) << 10) + (path[k + 1] - 0xDC00));
      ++k;
    } else {
      // A lone half of a pair is kept as its own number.
      AppendUtf8Char(out, u);
    }
  }
  return out;
}

std::string PathLatin1(const std::string& path) {
  std::string out;
  for (char32_t c : Utf8CharsStrict(path)) out.push_back(c < 0x100 ? static_cast<char>(c) : '?');
  return out;
}

#ifdef _WIN32

std::filesystem::path FsPath(const std::string& path) {
  const std::u16string u = PathUtf16(path);
  // wchar_t is 16 bits on Windows, so the units are copied one for one, lone surrogates included.
  return std::filesystem::path(std::wstring(u.begin(), u.end()));
}

std::string PathText(const std::filesystem::path& path) {
  const std::wstring& w = path.native();
  return PathFromUtf16(std::u16string(w.begin(), w.end()));
}

std::FILE* OpenPathFile(const std::string& path, const char* mode) {
  std::wstring wmode;
  for (const char* m = mode; *m; ++m) wmode.push_back(static_cast<wchar_t>(*m));
  return _wfopen(FsPath(path).c_str(), wmode.c_str());
}

#else

std::filesystem::path FsPath(const std::string& path) { return std::filesystem::path(path); }
std::string PathText(const std::filesystem::path& path) { return path.string(); }

std::FILE* OpenPathFile(const std::string& path, const char* mode) { return std::fopen(path.c_str(), mode); }

#endif
