// One row of a channel list read through the channel editor's checks into
// what the editor's boxes would hold, or the reason the FT-50 cannot hold it.
#include "radio/chancsv_row.h"

#include <cstdio>
#include <cstring>

#include "radio/chanrules.h"
#include "radio/decimal.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"
#include "radio/text.h"
#include "radio/catalog.h"

using namespace chancsv;

namespace {

// A frequency in MHz as the record holds it, in kHz: whole kHz, or a value
// on the 12.5 kHz raster whose half kHz the record drops.
enum class Freq { Ok, NotANumber, OffRaster };

Freq ReadMhz(const std::string& text, long& kHz, bool halfAllowed) {
  long long hz = 0;
  switch (ParseDecimal(text, kMhzScale, hz)) {
    case DecimalStatus::Ok: break;
    case DecimalStatus::TooLarge: hz = text.find('-') != std::string::npos ? -kHugeKhz * 1000 : kHugeKhz * 1000; break;
    case DecimalStatus::TooPrecise: return Freq::OffRaster;
    case DecimalStatus::Empty:
    case DecimalStatus::NotANumber: return Freq::NotANumber;
  }
  if (hz > kHugeKhz * 1000) hz = kHugeKhz * 1000;
  if (hz < -kHugeKhz * 1000) hz = -kHugeKhz * 1000;
  const long long whole = hz / 1000;
  const long long rest = hz % 1000;
  if (rest != 0 && !(halfAllowed && rest == 500 && IsHalfKhzRaster(static_cast<long>(whole)))) return Freq::OffRaster;
  kHz = static_cast<long>(whole);
  return Freq::Ok;
}

std::string StepName(int code) { return std::string(kStepOut[code]) + " kHz"; }


// The alpha tag: upper case, at most 4 characters, characters the tag
// cannot hold as written as blanks, but none at the start.
std::string StoredName(const std::string& name) {
  std::u32string cps = DecodeUtf8(name);
  if (cps.size() > 4) cps.resize(4);
  std::string out;
  for (char32_t cp : cps) {
    if (cp >= 'a' && cp <= 'z') cp = cp - 'a' + 'A';
    const bool legal = cp < 0x80 && IsAlphaTagChar(static_cast<char>(cp));
    out.push_back(legal ? static_cast<char>(cp) : ' ');
  }
  // Names are trimmed, also of the blanks that stand for characters left
  // out at the start: a tag beginning with a blank would not come back
  // from an export as it went in.
  out.erase(0, out.find_first_not_of(' '));
  return out;
}

// The comment in the file's 8-bit set, at most 31 characters.
std::string StoredComment(const std::string& text, std::vector<std::string>& notes) {
  std::string out;
  std::u32string leftOut;
  for (char32_t cp : DecodeUtf8(text)) {
    if ((cp >= 0x20 && cp < 0x7F) || (cp >= 0xA0 && cp <= 0xFF)) {
      out.push_back(static_cast<char>(cp));
    } else if (leftOut.find(cp) == std::u32string::npos) {
      leftOut.push_back(cp);
    }
  }
  if (!leftOut.empty()) {
    std::string list;
    for (char32_t cp : leftOut) {
      if (!list.empty()) list += ' ';
      if (cp < 0x20 || (cp >= 0x7F && cp < 0xA0) || cp == 0xFFFD) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(cp));
        list += cp == 0xFFFD ? std::string(Tr("a byte that is not UTF-8")) : std::string(buf);
      } else {
        AppendUtf8(list, cp);
      }
    }
    // TRANSLATORS: %s lists the characters left out of the comment.
    notes.push_back(Fill(Tr("Comment: left out what the file cannot hold: %s"), {list}));
  }
  if (out.size() > static_cast<std::size_t>(kCommentMax)) {
    out.resize(static_cast<std::size_t>(kCommentMax));
    notes.push_back(Tr("Comment cut to 31 characters"));
  }
  // Blanks that leaving characters out or the cut put at an end go too, as
  // those around the field do, so the comment exports and imports unchanged.
  return Trim(out);
}

// A CTCSS tone text as a table index; -1 when it is no tone of the table.
int CtcssIndexOf(const std::string& text) {
  long long tenths = 0;
  if (ParseDecimal(text, 1, tenths) != DecimalStatus::Ok || tenths <= 0 || tenths > 65535) return -1;
  return GetCTCSSNdx(static_cast<int>(tenths));
}

int DcsIndexOf(const std::string& text) {
  long long code = 0;
  if (ParseDecimal(text, 0, code) != DecimalStatus::Ok) return -1;
  for (int k = 0; k < DCS_COUNT; ++k) {
    if (DcsTable[k] == code) return k;
  }
  return -1;
}

// A frequency column's value in a reason: "Offset 7.000 MHz", or "Offset
// (empty)" for a column left empty.
std::string ValueIn(const char* column, std::string_view value) {
  // The column's name stays as the file spells it.
  // TRANSLATORS: %s is a column's name as the file spells it (Frequency, Offset).
  if (value.empty()) return Fill(Tr("%s (empty)"), {column});
  // TRANSLATORS: a column's name as the file spells it (Frequency, Offset), then its value.
  return Fill(Tr("%s %s MHz"), {column, Shown(value)});
}

// Why the rules refused a row, naming the column that carries the value.
std::string RuleReason(const RuleVerdict& v, const CsvRow& row) {
  if (v.action == RuleAction::ClearChannel || std::strcmp(v.message, kMsgRxRequired) == 0) {
    // TRANSLATORS: "Frequency" is the file's column; %s is its value.
    return Fill(Tr("Frequency %s MHz is outside the radio's range, 76.000 to 999.990 MHz"), {Shown(row[kFrequency])});
  }
  switch (v.focus) {
    case RuleFocus::Receive: return ValueIn("Frequency", row[kFrequency]) + ": " + Tr(v.message);
    case RuleFocus::Shift: return ValueIn("Offset", row[kOffset]) + ": " + Tr(v.message);
    case RuleFocus::Transmit: return ValueIn("Offset (split transmit)", row[kOffset]) + ": " + Tr(v.message);
  }
  return v.message;
}

// The editor lets a channel transmit where the radio could not even
// receive, which a list from elsewhere easily asks for: an Offset written
// in kHz ("600") is a 600 MHz shift, and a split transmit frequency is
// checked against the general limits only.  The import takes no row whose
// transmit frequency the radio could not receive: the reason, or empty.
std::string TransmitReason(long rx, int shiftMode, long offset, const CsvRow& row) {
  long tx = rx;
  if (shiftMode == 1) tx = rx - offset;
  if (shiftMode == 2) tx = rx + offset;
  if (shiftMode == 3) tx = offset;
  if (tx == rx) return {};
  // The receive checks of a memory channel other than channel 1.
  RuleInput in;
  in.selector = 1;
  in.receive = tx;
  const RuleVerdict v = CheckOnOk(in);
  if (v.action == RuleAction::Pass) return {};
  const std::string why = v.action == RuleAction::ClearChannel || std::strcmp(v.message, kMsgRxRequired) == 0
                              ? std::string(Tr("outside its range, 76.000 to 999.990 MHz"))
                              : std::string(Tr(v.message));
  // TRANSLATORS: "Offset" is the file's column; its value, the transmit
  // frequency it gives, and why the radio cannot receive there.
  const char* text = shiftMode == 3 ? Tr("Offset (split transmit) %s MHz: the transmit frequency %s MHz is one the "
                                         "radio cannot receive either: %s")
                                    : Tr("Offset %s MHz: the transmit frequency %s MHz is one the radio cannot receive "
                                         "either: %s");
  return Fill(text, {Shown(row[kOffset]), FormatDecimal(tx, 3), why});
}

// The shift repeaters use on the band of rx: 600 kHz on 2 m, 5 MHz on
// 70 cm, none elsewhere.
long UsualShiftKhz(long rx) {
  if (rx >= 144000 && rx <= 148000) return 600;
  if (rx >= 420000 && rx <= 450000) return 5000;
  return 0;
}

}  // namespace

std::string chancsv::ReadCsvRow(const CsvRow& row, int position, CsvChannelRow& out) {
  ChannelFields& f = out.fields;

  long rx = 0;
  switch (ReadMhz(row.Number(kFrequency), rx, true)) {
    case Freq::Ok: break;
    // TRANSLATORS: "Frequency" is the file's column; %s is its value, in quotes.
    case Freq::NotANumber: return Fill(Tr("Frequency %s is not a number of MHz"), {Quoted(row[kFrequency])});
    case Freq::OffRaster:
      return Fill(Tr("Frequency %s MHz cannot be stored: the radio holds whole kHz and the half kHz of the 12.5 kHz raster"),
                  {Shown(row[kFrequency])});
  }

  const Word* duplex = FindWord(kDuplexWords, row[kDuplex]);
  // TRANSLATORS: "Duplex" is the file's column; %s is its value, in quotes.
  if (duplex == nullptr) return Fill(Tr("Duplex %s is not one the FT-50 has"), {Quoted(row[kDuplex])});
  if (duplex->code == kDuplexOff) {
    return Tr("Duplex \"off\" (receive only): the FT-50 cannot inhibit transmit, and the channel must not "
           "become transmit-enabled");
  }
  const bool split = duplex->code == 3;
  long offset = 0;
  if (row[kOffset].empty() && (duplex->code == 1 || duplex->code == 2)) {
    // A repeater row without its shift: the band's usual one.
    offset = UsualShiftKhz(rx);
    char buf[16];
    FormatFreq(offset, buf);
    // TRANSLATORS: "Duplex" and "Offset" are the file's columns; the Duplex
    // value (+ or -), then the shift in MHz.
    out.notes.push_back(Fill(Tr("Duplex %s with no Offset: stored with the band's usual shift, %s MHz"), {row[kDuplex], buf}));
  } else if (!row[kOffset].empty()) {
    switch (ReadMhz(row.Number(kOffset), offset, split)) {
      case Freq::Ok: break;
      // TRANSLATORS: "Offset" is the file's column; %s is its value, in quotes.
      case Freq::NotANumber: return Fill(Tr("Offset %s is not a number of MHz"), {Quoted(row[kOffset])});
      case Freq::OffRaster:
        // TRANSLATORS: "Offset" is the file's column; its value, then why it cannot be stored.
        if (split) return Fill(Tr("Offset (split transmit) %s MHz: %s"), {Shown(row[kOffset]), Tr(kMsgTxRaster)});
        // TRANSLATORS: "Offset" is the file's column; its value, then why it cannot be stored.
        return Fill(Tr("Offset %s MHz: %s"), {Shown(row[kOffset]), Tr(kMsgShiftRaster)});
    }
  }

  // TRANSLATORS: "Offset" and "Duplex" are the file's columns; %s is the Offset value.
  if (!split && offset < 0) return Fill(Tr("Offset %s MHz is a negative offset: use Duplex -"), {Shown(row[kOffset])});

  const Word* tone = FindWord(kToneWords, row[kTone]);
  // TRANSLATORS: %s is the value of the file's Tone column, in quotes.
  if (tone == nullptr) return Fill(Tr("Tone mode %s is not one the FT-50 has"), {Quoted(row[kTone])});
  int ctcss = -1;
  if (tone->code == 1 || tone->code == 2) {
    const Col col = tone->code == 1 ? kRTone : kCTone;
    ctcss = CtcssIndexOf(row.Number(col));
    if (ctcss < 0) {
      // TRANSLATORS: the file's column (rToneFreq or cToneFreq), then its value in quotes.
      return Fill(Tr("%s %s is not a CTCSS tone of the FT-50"), {kCsvColumns[col], Quoted(row[col])});
    }
  } else {
    // The tone the channel keeps for later, when the file gives one.
    ctcss = CtcssIndexOf(row.Number(kRTone));
    if (ctcss < 0) ctcss = CtcssIndexOf(row.Number(kCTone));
    if (ctcss < 0) ctcss = kDefaultCtcss;
  }
  int dcs = DcsIndexOf(row[kDtcsCode]);
  if (tone->code == 3) {
    // TRANSLATORS: "DtcsCode" is the file's column; %s is its value, in quotes.
    if (dcs < 0) return Fill(Tr("DtcsCode %s is not a DCS code of the FT-50"), {Quoted(row[kDtcsCode])});
    const std::string polarity = row[kDtcsPolarity];
    if (!polarity.empty() && !SameWord(polarity, "NN")) {
      // TRANSLATORS: "DtcsPolarity" is the file's column; %s is its value, in quotes.
      return Fill(Tr("DtcsPolarity %s: the FT-50 has only normal polarity (NN)"), {Quoted(polarity)});
    }
  }
  if (dcs < 0) dcs = 0;

  // A mode the radio lacks (DV, USB, CW ...) does not keep the channel
  // out: the frequency is still worth having, in narrow FM.
  const Word* mode = FindWord(kModeWords, row[kMode]);
  if (mode == nullptr) {
    // TRANSLATORS: "Mode" is the file's column; %s is its value, in quotes.
    out.notes.push_back(Fill(Tr("Mode %s is not one the FT-50 receives; FM used"), {Quoted(row[kMode])}));
    mode = FindWord(kModeWords, "FM");
  } else if (SameWord(row[kMode], "NFM")) {
    out.notes.push_back(Tr("Mode \"NFM\" stored as FM: the FT-50 has one FM width"));
  }

  // The channel editor's checks on OK, on the values its boxes would hold.
  RuleInput in;
  in.selector = position;
  in.receive = rx;
  in.split = split;
  if (split) in.transmit = offset;
  else in.shift = offset;
  const RuleVerdict verdict = CheckOnOk(in);
  if (verdict.action != RuleAction::Pass) return RuleReason(verdict, row);
  if (std::string reason = TransmitReason(rx, duplex->code, offset, row); !reason.empty()) return reason;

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
  const std::string stepText = row.Number(kTStep);
  int step = 0;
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
  const bool sixMHzPlus = rx >= 590000;
  if (!stepText.empty() && stepKnown) {
    const StepVerdict sv = StepCheck(sixMHzPlus, StepList::Standard, step);
    if (sv.message != nullptr) {
      // TRANSLATORS: "TStep" is the file's column; the step it gives, why the
      // radio cannot use it, and the step used in its place.
      out.notes.push_back(Fill(Tr("TStep %s: %s; %s used"), {StepName(step), Tr(sv.message), StepName(sv.entry)}));
      step = sv.entry;
    }
  } else {
    const int corrected = StepCorrection(sixMHzPlus, StepList::Standard, step);
    if (corrected >= 0) step = corrected;
    if (!stepKnown) {
      // TRANSLATORS: "TStep" is the file's column; its value in quotes, then the step used in its place.
      out.notes.push_back(Fill(Tr("TStep %s is not a step of the FT-50; %s used"), {Quoted(stepText), StepName(step)}));
    }
  }
  f.step = step;

  // Power: High from 4 W on, else the nearest low level; none means High.
  // The words High and Low, which some lists carry, are the two ends.
  std::string power = row.Number(kPower);
  if (SameWord(power, "High")) {
    power.clear();
  } else if (SameWord(power, "Low")) {
    // TRANSLATORS: "Power" is the file's column; its value in quotes, then the power stored.
    out.notes.push_back(Fill(Tr("Power %s taken as %s"), {Quoted(row[kPower]), kLowPowerOut[0]}));
    power = "0.1";
  } else if (!power.empty() && (power.back() == 'W' || power.back() == 'w')) {
    power = Trim(power.substr(0, power.size() - 1));
  }
  long long milliwatts = 5000;
  if (!power.empty()) {
    const DecimalStatus ps = ParseDecimal(power, 3, milliwatts);
    if (ps == DecimalStatus::TooLarge && power.front() != '-') {
      milliwatts = 5000;
    } else if (ps != DecimalStatus::Ok || milliwatts < 0) {
      // TRANSLATORS: "Power" is the file's column; its value in quotes, then the power stored.
      out.notes.push_back(Fill(Tr("Power %s is not a number of watts; %s used"), {Quoted(row[kPower]), kHighPowerOut}));
      milliwatts = 5000;
    }
  }
  f.highPower = milliwatts >= 4000 ? 1 : 0;
  f.lowPower = f.highPower || milliwatts < 550 ? 0 : milliwatts < 1750 ? 1 : 2;

  const std::string name = row[kName];
  if (!name.empty()) {
    const std::string stored = StoredName(name);
    if (stored.find_first_not_of(' ') == std::string::npos) {
      // A tag of blanks would show nothing where the frequency could be.
      // TRANSLATORS: "Name" is the file's column; %s is its value, in quotes.
      out.notes.push_back(
          Fill(Tr("Name %s has no character the FT-50 can show; the channel shows its frequency"), {Quoted(name)}));
    } else {
      f.alpha = stored;
      f.showAlpha = 1;
      // TRANSLATORS: "Name" is the file's column; its value in quotes, then the tag the radio stores.
      if (f.alpha != name) out.notes.push_back(Fill(Tr("Name %s stored as \"%s\""), {Quoted(name), f.alpha}));
    }
  }
  f.skip = SameWord(row[kSkip], "S") ? 1 : 0;
  f.comment = StoredComment(row[kComment], out.notes);
  return {};
}
