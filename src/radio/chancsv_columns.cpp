// The text helpers the channel-list files share.
#include "radio/chancsv_columns.h"

#include <cctype>
#include <istream>

#include "radio/text.h"

namespace chancsv {

std::string Trim(std::string_view s) { return std::string(TrimBlanks(s)); }

bool SameWord(std::string_view a, std::string_view b) { return SameTextIgnoringCase(a, b); }

// A value from the file as a report shows it: control characters as "?",
// at most 40 characters.
std::string Shown(std::string_view s) {
  const std::u32string cps = DecodeUtf8(s);
  std::string out;
  std::size_t n = 0;
  for (char32_t cp : cps) {
    if (++n > 40) {
      out += "...";
      break;
    }
    AppendUtf8(out, cp < 0x20 || (cp >= 0x7F && cp < 0xA0) ? U'?' : cp);
  }
  return out;
}

std::string Quoted(std::string_view s) { return "\"" + Shown(s) + "\""; }

// The name of the 1-based channel in a document of `channels` memory
// channels: the last ten are the scan limits L1, U1 ... U5.
std::string ChannelName(int channels, int channel) {
  static constexpr const char* kLimits[10] = {"L1", "U1", "L2", "U2", "L3", "U3", "L4", "U4", "L5", "U5"};
  if (channel > channels - 10 && channel >= 1 && channel <= channels) return kLimits[channel - (channels - 9)];
  return std::to_string(channel);
}

int ChannelOfName(int channels, std::string_view name) {
  if (name.size() != 2 || channels < 10) return 0;
  for (int channel = channels - 9; channel <= channels; ++channel) {
    const std::string limit = ChannelName(channels, channel);
    if (std::toupper(static_cast<unsigned char>(name[0])) == limit[0] && name[1] == limit[1]) return channel;
  }
  return 0;
}

namespace {

// Windows-1252 for the bytes 0x80 to 0x9F; the five it leaves undefined
// are not text.
constexpr char16_t kCp1252[32] = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

}  // namespace

std::string Cp1252ToUtf8(const std::string& s) {
  std::string out;
  for (char c : s) {
    const auto b = static_cast<unsigned char>(c);
    AppendUtf8(out, b >= 0x80 && b < 0xA0 ? kCp1252[b - 0x80] : b);
  }
  return out;
}

FileShape LookAtFile(std::istream& in) {
  FileShape shape;
  int need = 0;            // continuation bytes still due in a UTF-8 sequence
  bool header = false;     // inside the first line that is not blank
  bool headerDone = false;
  bool quoted = false;
  long counts[3] = {0, 0, 0};
  static constexpr char kSeparators[3] = {',', ';', '\t'};
  auto look = [&](unsigned char b) {
    if (need > 0) {
      if ((b >> 6) != 2) shape.utf8 = false;
      --need;
    } else if (b >= 0x80) {
      need = (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
      if (need < 0 || b == 0xC0 || b == 0xC1) {
        shape.utf8 = false;
        need = 0;
      }
    }
    if (headerDone) return;
    if (b == '"') quoted = !quoted;
    if (!quoted && (b == '\n' || b == '\r')) {
      headerDone = header;
      return;
    }
    if (b != ' ' && b != '\t' && b != ',' && b != ';') header = true;
    for (int k = 0; k < 3; ++k) {
      if (!quoted && b == static_cast<unsigned char>(kSeparators[k])) ++counts[k];
    }
  };
  char chunk[8192];
  for (std::streamsize got; (got = in.rdbuf()->sgetn(chunk, sizeof chunk)) > 0;) {
    for (std::streamsize at = 0; at < got; ++at) look(static_cast<unsigned char>(chunk[at]));
  }
  if (need > 0) shape.utf8 = false;
  int best = 0;
  for (int k = 1; k < 3; ++k) {
    if (counts[k] > counts[best]) best = k;
  }
  shape.separator = kSeparators[best];
  return shape;
}

}  // namespace chancsv
