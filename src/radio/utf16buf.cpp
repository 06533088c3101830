/*
 * Converts a UTF-16 byte source to UTF-8 one buffer at a time. A byte-order mark has to be taken
 * before construction, because the constructor remembers the source's position as the start of the
 * text. underflow pulls units through NextUnit, joins surrogate pairs and fills out_ through
 * Append. Positions count UTF-8 bytes handed out, not source bytes, and seeking can only report
 * the current place or rewind.
 */
#include "radio/utf16buf.h"

bool Utf16ToUtf8Buf::TakeByteOrderMark(std::streambuf& source, bool& bigEndian) {
  const int first = source.sgetc();
  if (first != 0xFF && first != 0xFE) return false;
  source.sbumpc();
  const int second = source.sgetc();
  if (second != (first == 0xFF ? 0xFE : 0xFF)) {
    // Gives back the first byte, so text without a mark loses nothing.
    source.sungetc();
    return false;
  }
  source.sbumpc();
  bigEndian = first == 0xFE;
  return true;
}

Utf16ToUtf8Buf::Utf16ToUtf8Buf(std::streambuf& source, bool bigEndian)
    : source_(source),
      bigEndian_(bigEndian),
      sourceStart_(source.pubseekoff(0, std::ios_base::cur, std::ios_base::in)) {}

int Utf16ToUtf8Buf::NextUnit() {
  if (pendingUnit_ >= 0) {
    const int unit = pendingUnit_;
    pendingUnit_ = -1;
    return unit;
  }
  const int a = source_.sbumpc();
  if (a == traits_type::eof()) return -1;
  const int b = source_.sbumpc();
  if (b == traits_type::eof()) return -2;
  // sbumpc yields 0 to 255 here, so the bytes combine without sign trouble: 41 00 in little-endian
  // order gives 0x0041.
  return bigEndian_ ? (a << 8) | b : (b << 8) | a;
}

void Utf16ToUtf8Buf::Append(char32_t cp) {
  auto put = [&](unsigned v) { out_[outSize_++] = static_cast<char>(v); };
  if (cp < 0x80) {
    put(cp);
  } else if (cp < 0x800) {
    put(0xC0 | (cp >> 6));
    put(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    put(0xE0 | (cp >> 12));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  } else {
    put(0xF0 | (cp >> 18));
    put(0x80 | ((cp >> 12) & 0x3F));
    put(0x80 | ((cp >> 6) & 0x3F));
    put(0x80 | (cp & 0x3F));
  }
}

Utf16ToUtf8Buf::int_type Utf16ToUtf8Buf::underflow() {
  if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
  // The old block has been read to its end; its size is added before outSize_ is cleared, or later
  // positions would be short.
  delivered_ += static_cast<long long>(outSize_);
  outSize_ = 0;
  // Room for one more character of at most four bytes.
  while (outSize_ + 4 <= out_.size()) {
    const int unit = NextUnit();
    if (unit == -1) break;
    char32_t cp = unit < 0 ? U'\uFFFD' : static_cast<char32_t>(unit);
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      // A high surrogate stands for a character only with a low one after it.
      const int low = NextUnit();
      if (low >= 0xDC00 && low <= 0xDFFF) {
        // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
        cp = 0x10000 + ((cp - 0xD800) << 10) + static_cast<char32_t>(low - 0xDC00);
      } else {
        cp = U'\uFFFD';
        // The unit after an unpaired high surrogate may be a character or begin a pair itself, so
        // it is kept for the next NextUnit call. The negative end codes are not units and are not
        // kept.
        if (low >= 0) pendingUnit_ = low;
      }
    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
      cp = U'\uFFFD';
    }
    Append(cp);
    if (unit < 0) break;
  }
  setg(out_.data(), out_.data(), out_.data() + outSize_);
  return outSize_ == 0 ? traits_type::eof() : traits_type::to_int_type(out_[0]);
}

Utf16ToUtf8Buf::pos_type Utf16ToUtf8Buf::seekoff(off_type off, std::ios_base::seekdir dir,
                                                 std::ios_base::openmode which) {
  if (dir == std::ios_base::cur && off == 0) {
    if (sourceStart_ == pos_type(off_type(-1))) return pos_type(off_type(-1));
    return pos_type(off_type(delivered_ + (gptr() - eback())));
  }
  if (dir == std::ios_base::beg) return seekpos(pos_type(off), which);
  return pos_type(off_type(-1));
}

Utf16ToUtf8Buf::pos_type Utf16ToUtf8Buf::seekpos(pos_type pos, std::ios_base::openmode) {
  // Only the start of the text can be found again.
  if (pos != pos_type(0) || sourceStart_ == pos_type(off_type(-1))) return pos_type(off_type(-1));
  if (source_.pubseekpos(sourceStart_, std::ios_base::in) != sourceStart_) return pos_type(off_type(-1));
  delivered_ = 0;
  outSize_ = 0;
  pendingUnit_ = -1;
  // An empty get area forces the next read into underflow, which refills from the rewound source.
  setg(nullptr, nullptr, nullptr);
  return pos;
}
