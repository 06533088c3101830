/*
 * Turns a radio data file into the lines of a text table, heading first. CliChannelTable walks the
 * channels by index, passes over those not in use, and has the small helpers above it turn each
 * field into a short text. Line then sets those texts into columns; the heading goes through it
 * too, so headings and values share one set of widths. Nothing is printed or kept here: the caller
 * gets the finished lines.
 */
#include "cli/cli_list_table.h"

#include <cstdio>
#include <cstring>

#include "radio/chantext.h"
#include "radio/factory.h"
#include "radio/memchan.h"

namespace {

// The fraction is padded to three digits, so 7005 gives "7.005" and not "7.5".
std::string Mhz(long kHz) {
  char buf[24];
  std::snprintf(buf, sizeof buf, "%ld.%03ld", kHz / 1000, kHz % 1000);
  return buf;
}

// The mask keeps the index inside the four entries whatever the caller passes.
const char* DuplexText(int shiftMode) {
  static constexpr const char* kDuplex[4] = {"", "-", "+", "split"};
  return kDuplex[shiftMode & 3];
}

const char* ModeText(int mode) {
  static constexpr const char* kModes[3] = {"FM", "AM", "WFM"};
  return mode >= 0 && mode < 3 ? kModes[mode] : "?";
}

const char* ToneText(int toneMode) {
  static constexpr const char* kTones[4] = {"", "Tone", "TSQL", "DCS"};
  return kTones[toneMode & 3];
}

// CTCSS tones are held in tenths, so 885 prints as "88.5"; a DCS code of 23 prints as "023". An
// index past its table, or no tone mode, leaves the text empty.
std::string ToneValue(const FT50MCHN& rec) {
  char buf[16] = "";
  if ((rec.ToneMode() == 1 || rec.ToneMode() == 2) && rec.CtcssIndex() < CTCSS_COUNT) {
    const int tone = CtcssTable[rec.CtcssIndex()];
    std::snprintf(buf, sizeof buf, "%d.%d", tone / 10, tone % 10);
  } else if (rec.ToneMode() == 3 && rec.DcsIndex() < DCS_COUNT) {
    std::snprintf(buf, sizeof buf, "%03d", DcsTable[rec.DcsIndex()]);
  }
  return buf;
}

const char* PagingText(int mode) {
  static constexpr const char* kPaging[4] = {"", "P", "TP", "C"};
  return mode >= 0 && mode < 4 ? kPaging[mode] : "";
}

// The comment is added after the fixed buffer, so its length cannot cut off a column. Trailing
// spaces are then dropped, which also removes the padding of empty last columns.
std::string Line(const char* chan, const std::string& rx, const char* duplex, const std::string& offset,
                 const std::string& tx, const char* mode, const char* tone, const std::string& value,
                 const char* paging, const char* skip, const char* mask, const std::string& tag,
                 const std::string& comment) {
  char buf[160];
  std::snprintf(buf, sizeof buf, "%-4s %8s %-6s %7s %8s %-4s %-4s %5s %-2s %1s %1s %-4s ", chan, rx.c_str(),
                duplex, offset.c_str(), tx.c_str(), mode, tone, value.c_str(), paging, skip, mask, tag.c_str());
  std::string line = buf + comment;
  while (!line.empty() && line.back() == ' ') line.pop_back();
  return line;
}

}  // namespace

std::vector<std::string> CliChannelTable(const FT50DATAFILE& doc) {
  std::vector<std::string> lines;
  lines.push_back(Line("Chan", "Receive", "Duplex", "Offset", "Transmit", "Mode", "Tone", "Value", "Pg", "S", "M",
                       "Tag", "Comment"));
  for (int i = 0; i < GetNumMemChans(&doc); ++i) {
    if (!GetMemChanUsedBit(&doc, i)) continue;
    const FT50MCHN& rec = *GetMemChan(&doc, i);
    const unsigned char info = *GetMemInfo(&doc, i);
    const int shiftMode = rec.ShiftMode();
    // A split channel (mode 3) has no single offset, so that column stays blank and the transmit
    // column tells the rest.
    const bool shifted = shiftMode == 1 || shiftMode == 2;
    char alpha[5];
    ChanAlphaToAscii(alpha, &rec);
    // Four dashes stand for a channel without a tag.
    std::string tag = std::strcmp(alpha, "----") == 0 ? "" : alpha;
    // The comment field need not hold a terminator in a file from
    // elsewhere: never read past its 31 characters.
    const char* comment = doc.comments[i];
    std::size_t len = 0;
    while (len < DOC_COMMENT_SIZE - 1 && comment[len] != '\0') ++len;
    // Channel names are asked for by a number from 1, while i counts from 0. The M column marks a
    // missing MEMINFO_SHOWN bit, the S column a MEMINFO_SKIP bit that is set.
    lines.push_back(Line(GetMemChanName(&doc, i + 1).c_str(), Mhz(GetRxFreq(&rec)), DuplexText(shiftMode),
                         shifted ? Mhz(GetShiftFreq(rec.ShiftField())) : "", Mhz(GetTxFreq(&rec)),
                         ModeText(rec.RxMode()), ToneText(rec.ToneMode()), ToneValue(rec),
                         PagingText(rec.PagingMode()), (info & MEMINFO_SKIP) ? "S" : "",
                         (info & MEMINFO_SHOWN) ? "" : "M", tag, std::string(comment, len)));
  }
  return lines;
}
