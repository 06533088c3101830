/*
 * Writes a file's memory channels as CSV text and reads such text back into checked channel rows.
 * ExportChannelsCsv goes from records to text. The way back has two steps: ReadChannelsCsv
 * collects accepted rows, skipped rows and notes without touching any data file, and
 * ApplyChannelsCsv then stores the rows in one go. Both directions share the column numbers and
 * the code tables below, so a code added to one table needs its partner in the other. Values the
 * radio cannot hold either refuse the row or are replaced with a note, depending on whether the
 * channel would still be worth having.
 */
#include "radio/chancsv.h"

#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "radio/chanrules.h"
#include "radio/csvreader.h"
#include "radio/decimal.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"
#include "radio/text.h"

namespace {

// Column positions in kCsvColumns.
enum Col {
  // The export fills its fields and the import looks up its columns by these numbers, so their
  // order must stay that of kCsvColumns; otherwise values land under the wrong heading.
  kLocation, kName, kFrequency, kDuplex, kOffset, kTone, kRTone, kCTone, kDtcsCode, kDtcsPolarity,
  kRxDtcsCode, kCrossMode, kMode, kTStep, kSkip, kPower, kComment,
};

constexpr int kMhzScale = 6;  // MHz texts are read in Hz
// Values of kHz far past every limit stand for any larger one, so a huge
// number in a file stays a number the rules refuse.
constexpr long long kHugeKhz = 99'999'999;
constexpr int kDefaultCtcss = 8;  // 88.5 Hz
// One byte of the field is left for the terminator.
constexpr int kCommentMax = DOC_COMMENT_SIZE - 1;

// --- text helpers ---------------------------------------------------------

std::string Trim(std::string_view s) { return std::string(TrimBlanks(s)); }

bool SameWord(std::string_view a, std::string_view b) { return SameTextIgnoringCase(a, b); }

// UTF-8 to code points; a byte that starts no valid sequence is U+FFFD.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (std::size_t k = 0; k < s.size();) {
    const auto b = static_cast<unsigned char>(s[k]);
    // The lead byte's top bits give the length, and 0 marks a byte that cannot start a character.
    // For E2 82 AC the length is 3 and cp goes from 2 to 0x82 to 0x20AC.
    int len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    // The length is checked against the text's end before any following byte is read.
    bool ok = len > 0 && k + static_cast<std::size_t>(len) <= s.size();
    for (int j = 1; ok && j < len; ++j) {
      const auto c = static_cast<unsigned char>(s[k + static_cast<std::size_t>(j)]);
      ok = (c >> 6) == 2;
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not text.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (!ok) {
      out.push_back(U'\uFFFD');
      // Only the one bad byte is passed over, so a good character right after it is still read: E9
      // 41 gives U+FFFD and then "A".
      ++k;
    } else {
      out.push_back(cp);
      k += static_cast<std::size_t>(len);
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

// A value from the file as a report shows it: control characters as "?",
// at most 40 characters.
std::string Shown(std::string_view s) {
  const std::u32string cps = DecodeUtf8(s);
  std::string out;
  std::size_t n = 0;
  for (char32_t cp : cps) {
    // Counts characters, not bytes, so the cut never falls inside a UTF-8 sequence.
    if (++n > 40) {
      out += "...";
      break;
    }
    AppendUtf8(out, cp < 0x20 || (cp >= 0x7F && cp < 0xA0) ? U'?' : cp);
  }
  return out;
}

std::string Quoted(std::string_view s) { return "\"" + Shown(s) + "\""; }

// --- the value tables -----------------------------------------------------

struct Word {
  const char* text;
  int code;
};

// The codes 0 to 3 are the record's shift modes and index kDuplexOut. "off" is known only so that
// ReadRow can refuse it with its own reason; -1 must not reach a record.
constexpr Word kDuplexWords[] = {{"", 0}, {"-", 1}, {"+", 2}, {"split", 3}, {"off", -1}};
constexpr int kDuplexOff = -1;
constexpr Word kToneWords[] = {{"", 0}, {"Tone", 1}, {"TSQL", 2}, {"DTCS", 3}};
// FM and NFM share code 0, so a channel imported as NFM is exported as FM.
constexpr Word kModeWords[] = {{"FM", 0}, {"NFM", 0}, {"AM", 1}, {"WFM", 2}, {"", 0}};
constexpr const char* kDuplexOut[] = {"", "-", "+", "split"};
constexpr const char* kToneOut[] = {"", "Tone", "TSQL", "DTCS"};
constexpr const char* kModeOut[] = {"FM", "AM", "WFM"};
// Steps in tenths of kHz, by step code.
constexpr int kStepTenths[] = {50, 100, 125, 150, 200, 250, 500};
// Runs parallel to kStepTenths: code 2 is 125 there and "12.5" here. The import finds the code in
// the one, and the export writes it with the other.
constexpr const char* kStepOut[] = {"5", "10", "12.5", "15", "20", "25", "50"};
// Low power levels in hundredths of a watt, by level; High is written 5.0W.
constexpr const char* kLowPowerOut[] = {"0.1W", "1.0W", "2.5W"};
constexpr const char* kHighPowerOut = "5.0W";

// Null means the text is not in the table. The pointer stays valid, as the tables live as long as
// the program.
template <std::size_t N>
const Word* FindWord(const Word (&words)[N], std::string_view text) {
  for (const Word& w : words) {
    if (SameWord(w.text, text)) return &w;
  }
  return nullptr;
}

// --- export -----------------------------------------------------------------

// A frequency field in MHz with six decimals; a value stored without its
// half kHz gets it back.
std::string MhzText(long kHz, bool mayHaveHalf) {
  long long hz = static_cast<long long>(kHz) * 1000;
  // When 146512 kHz is on the raster, 146512000 Hz becomes 146512500 and the text reads
  // 146.512500. Plain shifts pass false, since a shift of such a size is meant as it stands.
  if (mayHaveHalf && IsHalfKhzRaster(kHz)) hz += 500;
  return FormatDecimal(hz, kMhzScale);
}

std::string CsvField(const std::string& s) {
  // A field with a comma, quote or line break is put in quotes and its own quotes are doubled, so
  // 5" becomes "5""". Others go out as they are.
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string TagText(const FT50MCHN& rec) {
  char text[5];
  FT50ToAscii(text, rec.AlphaField(), 4);
  std::string tag = text;
  while (!tag.empty() && tag.back() == ' ') tag.pop_back();
  return tag;
}

std::string CommentText(const char* field) {
  std::string out;
  // The length limit also ends the loop when a field is full and has no terminator.
  for (int k = 0; k < kCommentMax && field[k] != '\0'; ++k) {
    AppendUtf8(out, static_cast<unsigned char>(field[k]));  // the file holds Latin-1
  }
  return out;
}

std::string ToneText(int index) {
  // An index past the table's end falls back to the default tone instead of reading beyond the
  // table. Values are in tenths of a hertz, so 885 is written 88.5.
  const int tone = CtcssTable[index < CTCSS_COUNT ? index : kDefaultCtcss];
  return FormatDecimal(tone, 1);
}

std::string DcsText(int index) {
  char buf[8];
  // Codes are written with three digits, 23 as "023"; the remainder keeps even an odd table value
  // within them.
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
    // Unused channels give no row, so only the Location column tells which channel a row belongs
    // to.
    if (!GetMemChanUsedBit(&doc, i)) continue;
    const FT50MCHN& rec = doc.image.mem[i];
    const int shiftMode = rec.ShiftMode();
    std::array<std::string, kCsvColumns.size()> f;
    f[kLocation] = std::to_string(i + 1);
    // A tag that is stored but not shown stays out, because the import turns the tag display on
    // for any row with a usable name.
    if (rec.AlphaShown()) f[kName] = TagText(rec);
    f[kFrequency] = MhzText(GetRxFreq(&rec), true);
    f[kDuplex] = kDuplexOut[shiftMode];
    // With split (mode 3) this column holds the transmit frequency, which may have lost its half
    // kHz; otherwise it holds the shift.
    f[kOffset] = MhzText(GetShiftFreq(rec.ShiftField()), shiftMode == 3);
    f[kTone] = kToneOut[rec.ToneMode()];
    // The record has one CTCSS index for sending and receiving, so both columns carry it.
    f[kRTone] = f[kCTone] = ToneText(rec.CtcssIndex());
    f[kDtcsCode] = f[kRxDtcsCode] = DcsText(rec.DcsIndex());
    f[kDtcsPolarity] = "NN";
    // A code beyond the table leaves the cell empty.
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

namespace {

// --- import -------------------------------------------------------------------

// A frequency in MHz as the record holds it, in kHz: whole kHz, or a value
// on the 12.5 kHz raster whose half kHz the record drops.
enum class Freq { Ok, NotANumber, OffRaster };

Freq ReadMhz(const std::string& text, long& kHz, bool halfAllowed) {
  long long hz = 0;
  switch (ParseDecimal(text, kMhzScale, hz)) {
    case DecimalStatus::Ok: break;
    // The parser gave no usable number here, so the minus sign in the text decides which end of
    // the range stands for it.
    case DecimalStatus::TooLarge: hz = text.find('-') != std::string::npos ? -kHugeKhz * 1000 : kHugeKhz * 1000; break;
    case DecimalStatus::TooPrecise: return Freq::OffRaster;
    case DecimalStatus::Empty:
    case DecimalStatus::NotANumber: return Freq::NotANumber;
  }
  // After the clamp the kHz value fits a 32-bit long, so the casts below lose nothing.
  if (hz > kHugeKhz * 1000) hz = kHugeKhz * 1000;
  if (hz < -kHugeKhz * 1000) hz = -kHugeKhz * 1000;
  const long long whole = hz / 1000;
  const long long rest = hz % 1000;
  // "146.5125" gives whole 146512 and rest 500, taken only where a half is allowed and the raster
  // has one there. A negative value has a negative rest and so never passes as a half.
  if (rest != 0 && !(halfAllowed && rest == 500 && IsHalfKhzRaster(static_cast<long>(whole)))) return Freq::OffRaster;
  kHz = static_cast<long>(whole);
  return Freq::Ok;
}

std::string StepName(int code) { return std::string(kStepOut[code]) + " kHz"; }

// The row's fields, by column; a column the file lacks reads as empty.
class Row {
 public:
  // Holds references only: a Row is good until the reader fills the fields with the next record.
  Row(const std::vector<std::string>& fields, const std::array<int, kCsvColumns.size()>& where)
      : fields_(fields), where_(where) {}
  std::string operator[](Col c) const {
    const int k = where_[c];
    // Covers both a column missing from the header (-1) and a row shorter than the header.
    return k >= 0 && static_cast<std::size_t>(k) < fields_.size() ? Trim(fields_[static_cast<std::size_t>(k)]) : "";
  }
  // Untrimmed, for the name, where leading blanks are part of the tag.
  std::string Raw(Col c) const {
    const int k = where_[c];
    return k >= 0 && static_cast<std::size_t>(k) < fields_.size() ? fields_[static_cast<std::size_t>(k)] : "";
  }

 private:
  const std::vector<std::string>& fields_;
  const std::array<int, kCsvColumns.size()>& where_;
};

// The alpha tag: upper case, at most 4 characters, characters outside the
// radio's set as blanks.
std::string StoredName(const std::string& name) {
  std::u32string cps = DecodeUtf8(name);
  if (cps.size() > 4) cps.resize(4);
  std::string out;
  for (char32_t cp : cps) {
    if (cp >= 'a' && cp <= 'z') cp = cp - 'a' + 'A';
    // Zero is ruled out first because strchr would find it as the terminator of the set.
    const bool legal = cp < 0x80 && cp != 0 && std::strchr(LegalAlpha, static_cast<int>(cp)) != nullptr;
    out.push_back(legal ? static_cast<char>(cp) : ' ');
  }
  return out;
}

// The comment in the file's 8-bit set, at most 31 characters.
std::string StoredComment(const std::string& text, std::vector<std::string>& notes) {
  std::string out;
  std::u32string leftOut;
  for (char32_t cp : DecodeUtf8(text)) {
    // Control characters and 0x7F to 0x9F are dropped, as is anything above 0xFF. This comes
    // before the cut to length, so dropped characters take up no room.
    if ((cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) {
      // Each dropped character is listed once, however often it occurs.
      out.push_back(static_cast<char>(cp));
    } else if (leftOut.find(cp) == std::u32string::npos) {
      leftOut.push_back(cp);
    }
  }
  if (!leftOut.empty()) {
    std::string list;
    for (char32_t cp : leftOut) {
      if (!list.empty()) list += ' ';
      // Characters that would not show in a message are given by number, a tab as U+0009.
      if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0xFFFD) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
        list += cp == 0xFFFD ? std::string("a byte that is not UTF-8") : std::string(buf);
      } else {
        AppendUtf8(list, cp);
      }
    }
    notes.push_back("Comment: left out what the file cannot hold: " + list);
  }
  if (out.size() > static_cast<std::size_t>(kCommentMax)) {
    out.resize(static_cast<std::size_t>(kCommentMax));
    notes.push_back("Comment cut to 31 characters");
  }
  // Blanks that leaving characters out or the cut put at an end go too, as
  // those around the field do, so the comment exports and imports unchanged.
  return Trim(out);
}

// A CTCSS tone text as a table index; -1 when it is no tone of the table.
int CtcssIndexOf(const std::string& text) {
  long long tenths = 0;
  // "88.5" is read as 885 tenths. The upper limit keeps the cast to int within range.
  if (ParseDecimal(text, 1, tenths) != DecimalStatus::Ok || tenths <= 0 || tenths > 65535) return -1;
  return GetCTCSSNdx(static_cast<int>(tenths));
}

int DcsIndexOf(const std::string& text) {
  long long code = 0;
  if (ParseDecimal(text, 0, code) != DecimalStatus::Ok) return -1;
  for (int k = 0; k < DCS_COUNT; ++k) {
    // Compared as numbers, so the leading zero the export writes makes no difference.
    if (DcsTable[k] == code) return k;
  }
  return -1;
}

// Why the rules refused a row, naming the column that carries the value.
std::string RuleReason(const RuleVerdict& v, const Row& row) {
  // Expects a verdict that did not pass. Both an impossible frequency and a missing one end in the
  // same range message.
  if (v.action == RuleAction::ClearChannel || std::strcmp(v.message, kMsgRxRequired) == 0) {
    return "Frequency " + Shown(row[kFrequency]) + " MHz is outside the radio's range, 76.000 to 999.990 MHz";
  }
  switch (v.focus) {
    case RuleFocus::Receive: return "Frequency " + Shown(row[kFrequency]) + " MHz: " + v.message;
    case RuleFocus::Shift: return "Offset " + Shown(row[kOffset]) + " MHz: " + v.message;
    case RuleFocus::Transmit: return "Offset (split transmit) " + Shown(row[kOffset]) + " MHz: " + v.message;
  }
  return v.message;
}

// Fills out from one row, or gives the reason the FT-50 cannot hold it.
std::string ReadRow(const Row& row, int position, CsvChannelRow& out) {
  // An empty return means the row was accepted. Notes may already be in out when a later check
  // refuses the row; the caller then drops out as a whole.
  ChannelFields& f = out.fields;

  long rx = 0;
  switch (ReadMhz(row[kFrequency], rx, true)) {
    case Freq::Ok: break;
    case Freq::NotANumber: return "Frequency " + Quoted(row[kFrequency]) + " is not a number of MHz";
    case Freq::OffRaster:
      return "Frequency " + Shown(row[kFrequency]) +
             " MHz cannot be stored: the radio holds whole kHz and the half kHz of the 12.5 kHz raster";
  }

  const Word* duplex = FindWord(kDuplexWords, row[kDuplex]);
  if (duplex == nullptr) return "Duplex " + Quoted(row[kDuplex]) + " is not one the FT-50 has";
  if (duplex->code == kDuplexOff) {
    return "Duplex \"off\" (receive only): the FT-50 cannot inhibit transmit, and the channel must not "
           "become transmit-enabled";
  }
  // Split turns Offset into a transmit frequency: it may then have a half kHz, and it goes to the
  // transmit box instead of the shift box.
  const bool split = duplex->code == 3;
  long offset = 0;
  if (!row[kOffset].empty()) {
    switch (ReadMhz(row[kOffset], offset, split)) {
      case Freq::Ok: break;
      case Freq::NotANumber: return "Offset " + Quoted(row[kOffset]) + " is not a number of MHz";
      case Freq::OffRaster:
        if (split) {
          return "Offset (split transmit) " + Shown(row[kOffset]) + " MHz: " + kMsgTxRaster;
        }
        return "Offset " + Shown(row[kOffset]) + " MHz: " + kMsgShiftRaster;
    }
  }

  const Word* tone = FindWord(kToneWords, row[kTone]);
  if (tone == nullptr) return "Tone mode " + Quoted(row[kTone]) + " is not one the FT-50 has";
  int ctcss = -1;
  if (tone->code == 1 || tone->code == 2) {
    // Tone takes its value from the sending column and TSQL from the receiving one. Only the
    // column in use can refuse the row; in the other modes a bad tone merely falls through to the
    // default.
    const Col col = tone->code == 1 ? kRTone : kCTone;
    ctcss = CtcssIndexOf(row[col]);
    if (ctcss < 0) {
      return std::string(kCsvColumns[col]) + " " + Quoted(row[col]) + " is not a CTCSS tone of the FT-50";
    }
  } else {
    // The tone the channel keeps for later, when the file gives one.
    ctcss = CtcssIndexOf(row[kRTone]);
    if (ctcss < 0) ctcss = CtcssIndexOf(row[kCTone]);
    if (ctcss < 0) ctcss = kDefaultCtcss;
  }
  int dcs = DcsIndexOf(row[kDtcsCode]);
  if (tone->code == 3) {
    if (dcs < 0) return "DtcsCode " + Quoted(row[kDtcsCode]) + " is not a DCS code of the FT-50";
    const std::string polarity = row[kDtcsPolarity];
    if (!polarity.empty() && !SameWord(polarity, "NN")) {
      return "DtcsPolarity " + Quoted(polarity) + ": the FT-50 has only normal polarity (NN)";
    }
  }
  // Outside DTCS mode an unreadable code is no reason to refuse, so the table's first entry is
  // kept.
  if (dcs < 0) dcs = 0;

  // A mode the radio lacks (DV, USB, CW ...) does not keep the channel
  // out: the frequency is still worth having, in narrow FM.
  const Word* mode = FindWord(kModeWords, row[kMode]);
  if (mode == nullptr) {
    out.notes.push_back("Mode " + Quoted(row[kMode]) + " is not one the FT-50 receives; FM used");
    mode = FindWord(kModeWords, "FM");
  }

  // The channel editor's checks on OK, on the values its boxes would hold.
  RuleInput in;
  in.selector = position;
  in.receive = rx;
  in.split = split;
  if (split) in.transmit = offset;
  else in.shift = offset;
  const RuleVerdict verdict = CheckOnOk(in);
  // Any action but Pass refuses the row, as there is no user here to correct a box.
  if (verdict.action != RuleAction::Pass) return RuleReason(verdict, row);

  char buf[16];
  FormatFreq(rx, buf);
  f.receive = buf;
  f.shiftMode = duplex->code;
  if (split) {
    FormatFreq(offset, buf);
    f.transmit = buf;
  } else {
    FormatFreq(in.shift, buf);
    f.shift = buf;
  }
  f.toneMode = tone->code;
  f.ctcss = ctcss;
  f.dcs = dcs;
  f.rxMode = mode->code;

  // The step: an unknown one becomes the first; above 590 MHz the two the
  // radio cannot use there become 12.5 kHz, as in the editor.
  const std::string stepText = row[kTStep];
  int step = 0;
  // An empty cell counts as known, so taking the first step for it gives no note.
  bool stepKnown = stepText.empty();
  if (!stepText.empty()) {
    long long tenths = 0;
    if (ParseDecimal(stepText, 1, tenths) == DecimalStatus::Ok) {
      for (int k = 0; k < 7; ++k) {
        if (kStepTenths[k] == tenths) {
          step = k;
          stepKnown = true;
        }
      }
    }
  }
  // In kHz; 590 MHz itself already belongs to the upper range.
  const bool sixMHzPlus = rx >= 590000;
  if (!stepText.empty() && stepKnown) {
    // A step the file names but the radio cannot use at this frequency is replaced, and the note
    // gives both steps.
    const StepVerdict sv = StepCheck(sixMHzPlus, StepList::Standard, step);
    if (sv.message != nullptr) {
      out.notes.push_back("TStep " + StepName(step) + ": " + sv.message + "; " + StepName(sv.entry) + " used");
      step = sv.entry;
    }
  } else {
    // Reached with an empty or unknown step, where step is still 0; a negative result means that
    // entry can stay. The correction comes before the note so the note names the step really
    // stored.
    const int corrected = StepCorrection(sixMHzPlus, StepList::Standard, step);
    if (corrected >= 0) step = corrected;
    if (!stepKnown) {
      out.notes.push_back("TStep " + Quoted(stepText) + " is not a step of the FT-50; " + StepName(step) + " used");
    }
  }
  f.step = step;

  // Power: High from 4 W on, else the nearest low level; none means High.
  // The words High and Low, which some lists carry, are the two ends.
  std::string power = row[kPower];
  if (SameWord(power, "High")) {
    // Emptied so that the 5000 mW default below applies.
    power.clear();
  } else if (SameWord(power, "Low")) {
    out.notes.push_back("Power " + Quoted(row[kPower]) + " taken as " + kLowPowerOut[0]);
    power = "0.1";
  } else if (!power.empty() && (power.back() == 'W' || power.back() == 'w')) {
    power = Trim(power.substr(0, power.size() - 1));
  }
  long long milliwatts = 5000;
  if (!power.empty()) {
    const DecimalStatus ps = ParseDecimal(power, 3, milliwatts);
    // A number too large to read is still above 4 W, so it means High and needs no note.
    if (ps == DecimalStatus::TooLarge && power.front() != '-') {
      milliwatts = 5000;
    } else if (ps != DecimalStatus::Ok || milliwatts < 0) {
      out.notes.push_back("Power " + Quoted(row[kPower]) + " is not a number of watts; " + kHighPowerOut + " used");
      milliwatts = 5000;
    }
  }
  f.highPower = milliwatts >= 4000 ? 1 : 0;
  // 550 and 1750 lie midway between the levels of 100, 1000 and 2500 mW: "1.5W" gives 1500 and
  // level 1, "3W" gives level 2.
  f.lowPower = f.highPower || milliwatts < 550 ? 0 : milliwatts < 1750 ? 1 : 2;

  const std::string name = [&] {
    // Only trailing blanks go, just as TagText drops them on export, so a tag that begins with a
    // blank survives the round trip.
    std::string n = row.Raw(kName);
    while (!n.empty() && (n.back() == ' ' || n.back() == '\t')) n.pop_back();
    return n;
  }();
  if (!name.empty()) {
    const std::string stored = StoredName(name);
    if (stored.find_first_not_of(' ') == std::string::npos) {
      // A tag of blanks would show nothing where the frequency could be.
      out.notes.push_back("Name " + Quoted(name) + " has no character the FT-50 can show; the channel shows its frequency");
    } else {
      f.alpha = stored;
      f.showAlpha = 1;
      // Differs after a change of case, a cut to four characters or a character replaced by a
      // blank.
      if (f.alpha != name) out.notes.push_back("Name " + Quoted(name) + " stored as \"" + f.alpha + "\"");
    }
  }
  f.skip = SameWord(row[kSkip], "S") ? 1 : 0;
  f.comment = StoredComment(row[kComment], out.notes);
  return {};
}

}  // namespace

CsvImport ReadChannelsCsv(std::istream& in, int channels, const std::function<void(const CsvSkippedRow&)>& onSkip,
                          const std::function<void(const CsvChannelRow&)>& onRow) {
  CsvImport result;
  CsvReader reader(in);
  std::vector<std::string> fields;

  // Everything gathered so far is thrown away, leaving only the refusal. The callbacks may have
  // run for earlier rows by then, so they must not be taken as final.
  auto unreadable = [&] {
    char buf[512];
    std::snprintf(buf, sizeof buf, kMsgCsvUnreadable, reader.error().c_str());
    result = CsvImport{};
    result.refusal = buf;
    return result;
  };

  auto blank = [&] {
    for (const std::string& s : fields) {
      if (!Trim(s).empty()) return false;
    }
    return true;
  };
  // The header is the first line that is not blank.
  CsvReader::Result r;
  do {
    r = reader.Next(fields);
  } while (r == CsvReader::Result::Record && blank());
  if (r == CsvReader::Result::Error) return unreadable();
  if (r == CsvReader::Result::End) {
    result.refusal = kMsgCsvEmpty;
    return result;
  }
  std::array<int, kCsvColumns.size()> where;
  where.fill(-1);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::string name = Trim(fields[k]);
    for (std::size_t c = 0; c < kCsvColumns.size(); ++c) {
      // Columns may come in any order and unknown ones are ignored; when a heading occurs twice,
      // the first one counts.
      if (where[c] < 0 && SameWord(name, kCsvColumns[c])) where[c] = static_cast<int>(k);
    }
  }
  if (where[kLocation] < 0 || where[kFrequency] < 0) {
    result.refusal = kMsgCsvNoColumns;
    return result;
  }

  // Holds the line that took each channel, 0 while it is free. With no channels it is empty, and
  // the range check below refuses every Location before it is indexed.
  std::vector<int> takenOnLine(static_cast<std::size_t>(channels > 0 ? channels : 0), 0);
  auto skip = [&](int line, const std::string& location, std::string reason) {
    CsvSkippedRow s{line, location, std::move(reason)};
    if (onSkip) onSkip(s);
    // The list is capped while the count is not, so a long file of bad rows takes little memory
    // and still gives a true total. The callback comes first because the row is moved away here.
    if (result.skipped.size() < kCsvListedSkips) result.skipped.push_back(std::move(s));
    ++result.skippedCount;
  };
  while ((r = reader.Next(fields)) == CsvReader::Result::Record) {
    if (blank()) continue;
    const Row row(fields, where);
    const int line = reader.line();
    const std::string location = Shown(row[kLocation]);
    long long loc = 0;
    const DecimalStatus ls = ParseDecimal(row[kLocation], 0, loc);
    if (ls == DecimalStatus::Empty) {
      skip(line, location, "no Location");
      continue;
    }
    if (ls != DecimalStatus::Ok && ls != DecimalStatus::TooLarge) {
      skip(line, location, "Location is not a channel number");
      continue;
    }
    // Checked in the wide type, before the value is narrowed to an index.
    if (ls == DecimalStatus::TooLarge || loc < 1 || loc > channels) {
      skip(line, location, "Location is outside 1 to " + std::to_string(channels));
      continue;
    }
    const auto position = static_cast<int>(loc - 1);
    if (int first = takenOnLine[static_cast<std::size_t>(position)]; first != 0) {
      skip(line, location, "Location already given on line " + std::to_string(first));
      continue;
    }
    CsvChannelRow out;
    out.line = line;
    out.location = location;
    out.position = position;
    if (std::string reason = ReadRow(row, position, out); !reason.empty()) {
      skip(line, location, std::move(reason));
      continue;
    }
    // Marked only once the row is accepted: a refused row leaves its Location free for a later
    // line.
    takenOnLine[static_cast<std::size_t>(position)] = line;
    if (onRow) onRow(out);
    result.rows.push_back(std::move(out));
  }
  // A read error part way refuses the whole file, not just the rest of it.
  if (r == CsvReader::Result::Error) return unreadable();
  return result;
}

bool ApplyChannelsCsv(FT50DATAFILE* doc, const CsvImport& import, bool replace) {
  if (!import.refusal.empty()) return false;
  // All changes go into a copy, so either false return leaves the caller's data untouched.
  auto copy = std::make_unique<FT50DATAFILE>(*doc);
  FT50DATAFILE& work = *copy;
  if (replace) {
    // Without replace, channels the file does not mention keep their contents.
    for (int i = 0; i < GetNumMemChans(&work); ++i) ClearMemChan(&work, i);
  }
  for (const CsvChannelRow& row : import.rows) StoreChannelFields(&work, row.position, row.fields, nullptr);
  // The first channel must be in use in the result. This can fail when replace cleared it and no
  // row gave Location 1.
  if (!GetMemChanUsedBit(&work, 0)) return false;
  // Has to follow the last stored row and come before the copy back, so the caller never gets rows
  // without it.
  SyncChangesToMemory(&work);
  *doc = work;
  return true;
}

std::string CsvSkipLine(const CsvSkippedRow& row) {
  // Used when the row gave no Location to name.
  if (row.location.empty()) return "Line " + std::to_string(row.line) + ": left out: " + row.reason;
  return "Line " + std::to_string(row.line) + ", Location " + row.location + ": left out: " + row.reason;
}

std::string CsvNoteLine(const CsvChannelRow& row, const std::string& note) {
  return "Line " + std::to_string(row.line) + ", Location " + row.location + ": " + note;
}

std::string CsvSummary(std::size_t imported, long skipped) {
  return "Imported " + std::to_string(imported) + " channels, skipped " + std::to_string(skipped);
}

std::string CsvRefusalText(const std::string& path, const std::string& refusal) {
  return "Cannot import channels from:\n" + path + "\n" + refusal;
}

std::string CsvTextToLatin1(const std::string& text) {
  std::string out;
  // Characters beyond 0xFF, including the mark for bad bytes, each become one "?", so the result
  // has one byte per character.
  for (char32_t cp : DecodeUtf8(text)) out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
  return out;
}
