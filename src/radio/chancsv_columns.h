// What the reading and the writing of channel lists share: the columns by
// position, the words of each column's values, and the text helpers for
// the file's UTF-8.  Private to the channel-list files.
#pragma once

#include "radio/utf8text.h"

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

#include "radio/chancsv.h"
#include "radio/ft50.h"

namespace chancsv {

// Column positions in kCsvColumns.
enum Col {
  kLocation, kName, kFrequency, kDuplex, kOffset, kTone, kRTone, kCTone, kDtcsCode, kDtcsPolarity,
  kRxDtcsCode, kCrossMode, kMode, kTStep, kSkip, kPower, kComment,
};

inline constexpr int kMhzScale = 6;  // MHz texts are read in Hz
// Values of kHz far past every limit stand for any larger one, so a huge
// number in a file stays a number the rules refuse.
inline constexpr long long kHugeKhz = 99'999'999;
inline constexpr int kDefaultCtcss = 8;  // 88.5 Hz
inline constexpr int kCommentMax = DOC_COMMENT_SIZE - 1;

// --- text helpers ---------------------------------------------------------

std::string Trim(std::string_view s);
// Equal without regard to the case of ASCII letters.
bool SameWord(std::string_view a, std::string_view b);
// UTF-8 to code points; a byte that starts no valid sequence is U+FFFD.
inline std::u32string DecodeUtf8(std::string_view s) { return Utf8CharsStrict(s); }
inline void AppendUtf8(std::string& out, char32_t cp) { AppendUtf8Char(out, cp); }
// A value from the file as a report shows it: control characters as "?",
// at most 40 characters.
std::string Shown(std::string_view s);
std::string Quoted(std::string_view s);
// Windows-1252 text as UTF-8.
std::string Cp1252ToUtf8(const std::string& s);
// The name of the 1-based channel in a document of `channels` memory
// channels: the last ten are the scan limits L1, U1 ... U5.
std::string ChannelName(int channels, int channel);
// The 1-based channel a scan limit's name ("L1" to "U5", in either letter
// case) stands for; 0 for any other text.
int ChannelOfName(int channels, std::string_view name);

// What the whole file says before its rows are read: whether it is UTF-8,
// and the separator its header line uses (the one of comma, semicolon and
// tab it holds most often outside quotes; a comma when none).
struct FileShape {
  bool utf8 = true;
  char separator = ',';
};

// Reads in to its end.
FileShape LookAtFile(std::istream& in);

// --- the value tables -----------------------------------------------------

struct Word {
  const char* text;
  int code;
};

inline constexpr Word kDuplexWords[] = {{"", 0}, {"-", 1}, {"+", 2}, {"split", 3}, {"off", -1}};
inline constexpr int kDuplexOff = -1;
inline constexpr Word kToneWords[] = {{"", 0}, {"Tone", 1}, {"TSQL", 2}, {"DTCS", 3}};
inline constexpr Word kModeWords[] = {{"FM", 0}, {"NFM", 0}, {"AM", 1}, {"WFM", 2}, {"", 0}};
inline constexpr const char* kDuplexOut[] = {"", "-", "+", "split"};
inline constexpr const char* kToneOut[] = {"", "Tone", "TSQL", "DTCS"};
inline constexpr const char* kModeOut[] = {"FM", "AM", "WFM"};
// Steps in tenths of kHz, by step code.
inline constexpr int kStepTenths[] = {50, 100, 125, 150, 200, 250, 500};
inline constexpr const char* kStepOut[] = {"5", "10", "12.5", "15", "20", "25", "50"};
// Low power levels in hundredths of a watt, by level; High is written 5.0W.
inline constexpr const char* kLowPowerOut[] = {"0.1W", "1.0W", "2.5W"};
inline constexpr const char* kHighPowerOut = "5.0W";

template <std::size_t N>
const Word* FindWord(const Word (&words)[N], std::string_view text) {
  for (const Word& w : words) {
    if (SameWord(w.text, text)) return &w;
  }
  return nullptr;
}

}  // namespace chancsv
