// Export: the channels in use as rows of the channel-list layout.
#include <array>
#include <cstdio>

#include "radio/chancsv.h"
#include "radio/chancsv_columns.h"
#include "radio/decimal.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"

using namespace chancsv;

namespace {

// A frequency field in MHz with six decimals; a value stored without its
// half kHz gets it back.
std::string MhzText(long kHz, bool mayHaveHalf) {
  // Widened before the multiplication, so the product in Hz fits even where long has 32 bits.
  long long hz = static_cast<long long>(kHz) * 1000;
  // A stored 145012 on the raster becomes 145012500 Hz and reads 145.012500, which ReadMhz turns
  // back into 145012.
  if (mayHaveHalf && IsHalfKhzRaster(kHz)) hz += 500;
  return FormatDecimal(hz, kMhzScale);
}

// Quotes only a field that would break the row, and doubles the quotes inside: a"b is written as
// "a""b".
std::string CsvField(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

// Only trailing blanks go. Leading ones are part of the tag, and ReadRow keeps them by reading the
// Name column untrimmed.
std::string TagText(const FT50MCHN& rec) {
  char text[5];
  FT50ToAscii(text, rec.AlphaField(), 4);
  std::string tag = text;
  while (!tag.empty() && tag.back() == ' ') tag.pop_back();
  return tag;
}

// Ends at a NUL or at kCommentMax, whichever comes first, so a full field needs no terminator.
std::string CommentText(const char* field) {
  std::string out;
  for (int k = 0; k < kCommentMax && field[k] != '\0'; ++k) {
    AppendUtf8(out, static_cast<unsigned char>(field[k]));  // the file holds Latin-1
  }
  return out;
}

// The table holds tenths of Hz, so 885 is written as 88.5. An index past the table's end falls
// back to the default tone.
std::string ToneText(int index) {
  const int tone = CtcssTable[index < CTCSS_COUNT ? index : kDefaultCtcss];
  return FormatDecimal(tone, 1);
}

// Leading zeros are kept, so code 23 is written as 023; an index past the table's end takes the
// first code.
std::string DcsText(int index) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "%03d", DcsTable[index < DCS_COUNT ? index : 0] % 1000);
  return buf;
}

}  // namespace

std::string ExportChannelsCsv(const FT50DATAFILE& doc) {
  std::string out;
  for (std::size_t c = 0; c < kCsvColumns.size(); ++c) {
    if (c > 0) out += ',';
    out += kCsvColumns[c];
  }
  out += '\n';
  for (int i = 0; i < GetNumMemChans(&doc); ++i) {
    if (!GetMemChanUsedBit(&doc, i)) continue;
    const FT50MCHN& rec = doc.image.mem[i];
    const int shiftMode = rec.ShiftMode();
    // Columns not set below stay empty but still get their comma, so each row lines up with the
    // header.
    std::array<std::string, kCsvColumns.size()> f;
    f[kLocation] = std::to_string(i + 1);
    // A hidden tag leaves Name empty, and on import an empty Name sets no tag.
    if (rec.AlphaShown()) f[kName] = TagText(rec);
    f[kFrequency] = MhzText(GetRxFreq(&rec), true);
    f[kDuplex] = kDuplexOut[shiftMode];
    // In a split record (mode 3) this field holds the transmit frequency, which may have lost a
    // half kHz; a plain shift is whole kHz. ReadRow allows the half kHz in the same case only.
    f[kOffset] = MhzText(GetShiftFreq(rec.ShiftField()), shiftMode == 3);
    f[kTone] = kToneOut[rec.ToneMode()];
    // ReadRow takes the tone from one column or the other depending on the tone mode, so both
    // carry it.
    f[kRTone] = f[kCTone] = ToneText(rec.CtcssIndex());
    f[kDtcsCode] = f[kRxDtcsCode] = DcsText(rec.DcsIndex());
    f[kDtcsPolarity] = "NN";
    // A code outside the known range leaves its column empty instead of indexing the table of
    // names; the step below is treated alike.
    if (rec.RxMode() < 3) f[kMode] = kModeOut[rec.RxMode()];
    if (rec.Step() < 7) f[kTStep] = kStepOut[rec.Step()];
    if (doc.image.memInfo[i] & MEMINFO_SKIP) f[kSkip] = "S";
    if (rec.HighPower()) f[kPower] = kHighPowerOut;
    else if (rec.LowPower() < 3) f[kPower] = kLowPowerOut[rec.LowPower()];
    f[kComment] = CommentText(doc.comments[i]);
    for (std::size_t c = 0; c < f.size(); ++c) {
      if (c > 0) out += ',';
      out += CsvField(f[c]);
    }
    out += '\n';
  }
  return out;
}

