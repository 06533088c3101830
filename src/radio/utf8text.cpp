/*
 * Turns text between UTF-8, Latin-1 and code points. NextChar reports malformed input as length 0
 * and leaves the substitute to its caller: kNoByte in Utf8ToLatin1, the byte's own value in
 * Utf8Chars. Utf8CharsStrict decodes by itself and puts U+FFFD there. The three reading loops step
 * a single byte past bad input, so they always advance and pick up again at the next good lead
 * byte.
 */
#include "radio/utf8text.h"

namespace {

// The character at text[at] and the bytes it takes; 0 bytes when they are
// no well-formed UTF-8 (an overlong form, a surrogate, a cut sequence).
char32_t NextChar(std::string_view text, std::size_t at, std::size_t& length) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(text[at + k]); };
  const unsigned char lead = b(0);
  length = 1;
  if (lead < 0x80) return lead;
  std::size_t n = 0;
  char32_t c = 0, least = 0;
  if ((lead & 0xE0) == 0xC0) {
    n = 2, c = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    n = 3, c = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    n = 4, c = lead & 0x07, least = 0x10000;
  } else {
    length = 0;
    return 0;
  }
  // Checked before the continuation bytes are read; at is below the size in both callers, so the
  // subtraction cannot wrap.
  if (text.size() - at < n) {
    length = 0;
    return 0;
  }
  for (std::size_t k = 1; k < n; ++k) {
    if ((b(k) & 0xC0) != 0x80) {
      length = 0;
      return 0;
    }
    // Each continuation byte adds six bits: C3 A9 gives (0x03 << 6) | 0x29, which is 0xE9.
    c = (c << 6) | (b(k) & 0x3F);
  }
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
    length = 0;
    return 0;
  }
  length = n;
  return c;
}

}  // namespace

// Surrogates are encoded like other three-byte values, not refused; PathFromUtf16 relies on this
// to keep a lone half.
void AppendUtf8Char(std::string& out, char32_t c) {
  if (c < 0x80) {
    out.push_back(static_cast<char>(c));
  } else if (c < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (c >> 6)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else if (c < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (c >> 12)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (c >> 18)));
    out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
  }
}

std::string Latin1ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // The unsigned loop variable keeps bytes from 0x80 up at 128 to 255; a signed char would turn
  // them into huge code points.
  for (unsigned char c : bytes) AppendUtf8Char(out, c);
  return out;
}

std::string Utf8ToLatin1(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const char32_t c = NextChar(text, at, length);
    if (length == 0) {
      // Every byte of a broken sequence gets its own mark: a cut E2 82 at the end becomes two.
      out.push_back(kNoByte);
      ++at;
      continue;
    }
    out.push_back(c <= 0xFF ? static_cast<char>(c) : kNoByte);
    at += length;
  }
  return out;
}

std::u32string Utf8Chars(std::string_view text) {
  std::u32string out;
  for (std::size_t at = 0; at < text.size();) {
    std::size_t length = 0;
    const char32_t c = NextChar(text, at, length);
    if (length == 0) {
      // A lone E9 is taken as U+00E9; the cast prevents sign extension.
      out.push_back(static_cast<unsigned char>(text[at]));
      ++at;
      continue;
    }
    out.push_back(c);
    at += length;
  }
  return out;
}

std::u32string Utf8CharsStrict(std::string_view s) {
  std::u32string out;
  for (std::size_t k = 0; k < s.size();) {
    const auto b = static_cast<unsigned char>(s[k]);
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = len > 0 && k + static_cast<std::size_t>(len) <= s.size();
    for (int j = 1; ok && j < len; ++j) {
      const auto c = static_cast<unsigned char>(s[k + static_cast<std::size_t>(j)]);
      // The first byte that is no continuation ends the loop, and the partly built cp is then
      // discarded.
      ok = (c >> 6) == 2;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Only the lead is skipped, so a good character right after a cut sequence is still decoded.
      ++k;
    } else {
      out.push_back(cp);
      k += static_cast<std::size_t>(len);
    }
  }
  return out;
}
