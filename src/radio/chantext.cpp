/*
 * Builds the printed line of a memory channel from left to right: name, receive frequency, shift
 * sign, a split channel's transmit frequency, tone, paging, flags, alpha tag and comment. The tone
 * and paging helpers return blanks of the same width when there is nothing to show, so an unset
 * field does not move what follows it. The buffer version wraps the string version and cuts its
 * result to fit.
 */
#include "radio/chantext.h"

#include <cstdio>
#include <cstring>

#include "radio/factory.h"
#include "radio/memchan.h"

std::string GetMemChanName(const FT50DATAFILE* doc, int position) {
  static constexpr const char* kLetterNames[10] = {"L1", "U1", "L2", "U2", "L3",
                                                   "U3", "L4", "U4", "L5", "U5"};
  // The letter names depend on the document's channel count: with n = 110, position 101 gives
  // index 0 (L1) and 110 gives index 9 (U5).
  const int n = GetNumMemChans(doc);
  // The last ten positions are the paired scan-limit channels.
  if (position >= 1 && position <= n && position > n - 10) return kLetterNames[position - (n - 9)];
  return std::to_string(position);
}

namespace {

std::string Format(const char* fmt, long a, long b) {
  char buf[64];
  std::snprintf(buf, sizeof buf, fmt, a, b);
  return buf;
}

// CTCSS values are in tenths, so 885 becomes " 88.5" and 1000 becomes "100.0". An index past the
// end of its table gives the five blanks instead of a read outside it.
std::string ToneValueText(const FT50MCHN& rec) {
  const int mode = rec.ToneMode();
  if ((mode == 1 || mode == 2) && rec.CtcssIndex() < CTCSS_COUNT) {
    const int tone = CtcssTable[rec.CtcssIndex()];
    char buf[16];
    std::snprintf(buf, sizeof buf, "%3d.%01d", tone / 10, tone % 10);
    return buf;
  }
  if (mode == 3 && rec.DcsIndex() < DCS_COUNT) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%03d  ", DcsTable[rec.DcsIndex()]);
    return buf;
  }
  return "     ";
}

const char* ToneModeText(int mode) {
  switch (mode) {
    case 1: return "E  ";
    case 2: return "ED ";
    case 3: return "DCS";
    default: return "   ";
  }
}

const char* PagingText(int mode) {
  switch (mode) {
    case 1: return "P ";
    case 2: return "TP";
    case 3: return "C ";
    default: return "  ";
  }
}

}  // namespace

std::string GetMemChanAsText(const FT50DATAFILE* doc, int index) {
  char name[8];
  std::snprintf(name, sizeof name, "%-5.5s", GetMemChanName(doc, index + 1).c_str());
  std::string line = name;
  // An unused channel ends here with just the padded name; its record is not read.
  if (!GetMemChanUsedBit(doc, index)) return line;

  const FT50MCHN& rec = *GetMemChan(doc, index);
  const unsigned char info = *GetMemInfo(doc, index);
  line += Format("%ld.%03ld ", GetRxFreq(&rec) / 1000, GetRxFreq(&rec) % 1000);

  static constexpr char kShiftSign[4] = {' ', '-', '+', '/'};
  line += kShiftSign[rec.ShiftMode()];
  if (rec.ShiftMode() == 3) {
    line += Format("%ld.%03ld ", GetTxFreq(&rec) / 1000, GetTxFreq(&rec) % 1000);
  } else {
    line += "      ";
  }

  line += ' ';
  line += ToneValueText(rec);
  line += ' ';
  line += ToneModeText(rec.ToneMode());
  line += ' ';
  line += PagingText(rec.PagingMode());
  line += ' ';
  line += (info & MEMINFO_SKIP) ? 'S' : ' ';
  line += ' ';
  // The stored bit means shown, so M marks a channel whose bit is clear.
  line += (info & MEMINFO_SHOWN) ? ' ' : 'M';

  char alpha[5];
  ChanAlphaToAscii(alpha, &rec);
  // Four blanks replace the four dashes, which keeps the comment in its column and fits the
  // buffer.
  if (std::strcmp(alpha, "----") == 0) std::strcpy(alpha, "    ");
  line += ' ';
  line += alpha;
  line += ' ';
  // The comment field need not hold a terminator in a file from elsewhere:
  // never read past its 31 characters.
  const char* comment = doc->comments[index];
  std::size_t len = 0;
  while (len < DOC_COMMENT_SIZE - 1 && comment[len] != '\0') ++len;
  line.append(comment, len);
  return line;
}

int GetMemChanAsText(const FT50DATAFILE* doc, int index, char* out) {
  const std::string line = GetMemChanAsText(doc, index);
  // The cut leaves room for the NUL in a buffer of MEMCHAN_TEXT_MAX + 1 bytes.
  const std::size_t n = line.size() < static_cast<std::size_t>(MEMCHAN_TEXT_MAX) ? line.size() : MEMCHAN_TEXT_MAX;
  std::memcpy(out, line.data(), n);
  out[n] = '\0';
  return GetMemChanUsedBit(doc, index);
}
