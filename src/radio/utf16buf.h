// UTF-16 text read as UTF-8: what spreadsheets save as "Unicode text" is
// UTF-16 with a byte-order mark, and the channel-list reader takes UTF-8.
//
// The buffer converts while it is read, a few thousand units at a time, so
// a file of any size is read in bounded memory.  It can go back to the
// start of its text (seekg to the position tellg gave there), as the
// channel-list reader does between its passes.
#pragma once

#include <array>
#include <streambuf>

class Utf16ToUtf8Buf : public std::streambuf {
 public:
  // Takes the byte-order mark FF FE (little-endian) or FE FF (big-endian)
  // at the source's position; false leaves the source where it was.
  static bool TakeByteOrderMark(std::streambuf& source, bool& bigEndian);

  // Reads from the source's position on, which is just after the mark.
  Utf16ToUtf8Buf(std::streambuf& source, bool bigEndian);

 protected:
  int_type underflow() override;
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode which) override;
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override;

 private:
  int NextUnit();  // the next 16-bit unit, -1 at the end, -2 for a lone last byte
  void Append(char32_t cp);

  std::streambuf& source_;
  bool bigEndian_;
  pos_type sourceStart_;
  long long delivered_ = 0;  // bytes of UTF-8 before the buffer's start
  int pendingUnit_ = -1;     // a unit read ahead, after a high surrogate
  std::array<char, 4096> out_{};
  std::size_t outSize_ = 0;
};
