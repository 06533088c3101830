#include "radio/misc.h"

#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include "radio/factory.h"
#include "radio/text.h"

long GetBcd(const unsigned char* src, int digits) {
  long result = 0;
  for (int d = 0; d < digits; ++d) {
    const unsigned char byte = src[d / 2];
    // A nibble above 9 is added as it stands, so 0xFF 0xFF 0xFF reads 1666665.
    const int nibble = (d % 2 == 0) ? (byte >> 4) : (byte & 0x0F);
    result = result * 10 + nibble;
  }
  return result;
}

void SetBcd(unsigned char* dst, long value, int digits) {
  unsigned long v = value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
  unsigned char* p = dst + digits / 2 - 1;
  for (int d = 0; d < digits; ++d) {
    const auto digit = static_cast<unsigned char>(v % 10);
    v /= 10;
    if (d % 2 == 0) {
      *p = digit;  // low nibble, high nibble cleared
    } else {
      *p = static_cast<unsigned char>(*p | (digit << 4));
      if (d + 1 < digits) --p;
    }
  }
}

namespace {

unsigned char Ft50Code(char ch) {
  // Characters outside the plain ASCII letters are left alone by the upper
  // casing, so they fall through to the space code below.
  ch = UpperAscii(ch);
  for (int code = 0; code < LEGAL_ALPHA_LEN; ++code) {
    if (LegalAlpha[code] == ch) return static_cast<unsigned char>(code);
  }
  return FT50_SPACE_CODE;
}

}  // namespace

void AsciiToFT50(unsigned char* dst, const char* text, int count) {
  for (int k = 0; k < count; ++k) {
    if (*text == '\0') {
      dst[k] = FT50_SPACE_CODE;
    } else {
      dst[k] = Ft50Code(*text++);
    }
  }
}

char FT50CharOf(unsigned char code) { return code < LEGAL_ALPHA_DECODE_LIMIT ? LegalAlpha[code] : '?'; }

bool IsAlphaTagChar(char c) {
  if (c == '\0') return false;
  unsigned char code = 0;
  const char text[2] = {c, '\0'};
  AsciiToFT50(&code, text, 1);
  return FT50CharOf(code) == c;
}

void FT50ToAscii(char* dst, const unsigned char* codes, int count) {
  for (int k = 0; k < count; ++k) dst[k] = FT50CharOf(codes[k]);
  dst[count] = '\0';
}

namespace {

// The decimal number at the start of s, read the way the C library's atol
// does: leading white space, an optional sign, then digits.  The text is at
// most 17 characters, so the number always fits.
long long LeadingNumber(const std::string& s) {
  std::size_t k = 0;
  while (k < s.size() && (s[k] == ' ' || (s[k] >= '\t' && s[k] <= '\r'))) ++k;
  bool negative = false;
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) {
    negative = s[k] == '-';
    ++k;
  }
  long long n = 0;
  for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
    n = n * 10 + (s[k] - '0');
  }
  return negative ? -n : n;
}

}  // namespace

long FreqStrToLong(const char* text) {
  std::string s;
  for (int k = 0; k < 17 && text[k] != '\0'; ++k) s.push_back(text[k]);
  s = ToUpperAscii(s);
  bool khz = false;
  if (auto k = s.find('K'); k != std::string::npos) {
    s.resize(k);
    khz = true;
  }
  if (auto m = s.find('M'); m != std::string::npos) {
    s.resize(m);  // MHz is the default unit; the "M" only ends the number
  }
  std::string fractionText;
  bool hasPoint = false;
  if (auto p = s.find('.'); p != std::string::npos) {
    fractionText = s.substr(p + 1);
    s.resize(p);
    hasPoint = true;
  }
  long long whole = LeadingNumber(s);
  long long fraction = 0;
  if (hasPoint) {
    while (!fractionText.empty() && fractionText.back() == ' ') fractionText.pop_back();
    while (fractionText.size() < 3) fractionText.push_back('0');
    fractionText.resize(3);
    fraction = LeadingNumber(fractionText);
  }
  if (whole < 0 || fraction < 0) {
    whole = 0;
    fraction = 0;
  }
  if (fraction == 0 && whole > 9999) khz = true;
  if (khz) return static_cast<long>(whole);
  // Sixteen digits before a point would overflow when made kHz; no such
  // number is a frequency, so it is held at the largest value.
  constexpr long long kLimit = (std::numeric_limits<long>::max() - 999) / 1000;
  if (whole > kLimit) return std::numeric_limits<long>::max();
  return static_cast<long>(whole * 1000 + fraction);
}

void FormatFreq(long kHz, char* dst) {
  // Every frequency fits a 32-bit count, whose text is at most 13
  // characters; anything wider is cut to the 16-byte buffer callers give.
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld.%03ld", kHz / 1000, kHz % 1000);
  std::size_t n = std::strlen(buf);
  if (n > 15) n = 15;
  std::memcpy(dst, buf, n);
  dst[n] = '\0';
}

int CharToHex(int ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  return 0;
}

char HexToChar(int value) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  return kDigits[value & 15];
}

int IsStrAllSpaces(const char* s) {
  for (; *s != '\0'; ++s) {
    if (*s != ' ') return 0;
  }
  return 1;
}

void StripTrailingSpaces(char* s) {
  std::size_t n = std::strlen(s);
  while (n > 0 && s[n - 1] == ' ') s[--n] = '\0';
}
