/*
 * Turns the texts and choices of a channel's edit fields into a channel record and stores it in a
 * document, with helpers that fill the shift and transmit boxes. StoreChannelFields is the main
 * path: it finds the target record, has CheckChannelFields apply the rules, and writes what
 * BuildChannelRecord and BuildMemInfo make only when the verdict is Pass. Checking and building
 * parse the same texts with the same functions, so the values checked are the values stored.
 * Frequencies and shifts are handled in kHz, and one record field holds either the shift or, in
 * split mode (3), the transmit frequency.
 */
#include "radio/chanedit.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"
#include "radio/text.h"

namespace {

// A whole number read as the C library's atol reads it (leading white
// space, a sign, digits), held inside the range of long instead of
// overflowing.
long LeadingInteger(const std::string& s) {
  std::size_t k = 0;
  while (k < s.size() && std::isspace(static_cast<unsigned char>(s[k]))) ++k;
  bool negative = false;
  // Either sign is stepped over, but only a minus is remembered. Text without digits ends as 0.
  if (k < s.size() && (s[k] == '+' || s[k] == '-')) negative = s[k++] == '-';
  constexpr long kMax = std::numeric_limits<long>::max();
  long n = 0;
  for (; k < s.size() && s[k] >= '0' && s[k] <= '9'; ++k) {
    const int digit = s[k] - '0';
    // The test comes before the multiplication, since overflowing a signed long is undefined. Once
    // n is at kMax, further digits leave it there, and -kMax still fits.
    n = n > (kMax - digit) / 10 ? kMax : n * 10 + digit;
  }
  return negative ? -n : n;
}

// The text with at most n characters.
std::string Head(const std::string& s, std::size_t n) { return s.substr(0, n); }

// size must be at least 1, or size - 1 wraps around. Clearing the field first leaves a terminator
// after the text, however long it was.
void PutText(char* dst, std::size_t size, const std::string& text) {
  std::memset(dst, 0, size);
  std::memcpy(dst, text.data(), std::min(text.size(), size - 1));
}

}  // namespace

// Lets a decimal comma be typed: "145,500" becomes "145.500".
std::string FreqBoxText(std::string text) {
  for (char& c : text) {
    if (c == ',') c = '.';
  }
  return text;
}

std::string FilterAlphaText(const std::string& text) {
  return KeepUpperChars(text, IsAlphaTagChar, DOC_ALPHA_SIZE - 1);
}

// The first match wins, so the order of kShiftEntries decides between entries that share a prefix;
// -1 means none fits.
int FindShiftEntry(const std::string& prefix) {
  for (std::size_t k = 0; k < kShiftEntries.size(); ++k) {
    if (BeginsWithIgnoringCase(kShiftEntries[k], prefix)) return static_cast<int>(k);
  }
  return -1;
}

// A unit letter or a point marks a frequency text for FreqStrToLong; bare digits are whole kHz, so
// "600" gives 600. Upper-casing first lets "khz" and "mhz" count as units.
long GetDlgShiftFreq(const std::string& shiftText) {
  const std::string s = ToUpperAscii(Head(shiftText, 23));
  if (s.find_first_of("KM.") != std::string::npos) return FreqStrToLong(s.c_str());
  return LeadingInteger(s);
}

// Expects a difference of 0 or more: 600 gives "600 kHz" and 7600 gives "7.600 MHz". A negative
// value would take the kHz form whatever its size.
std::string ShiftDifferenceText(long kHz) {
  char buf[48];
  if (kHz < 1000) {
    std::snprintf(buf, sizeof buf, "%3ld kHz", kHz);
  } else {
    std::snprintf(buf, sizeof buf, "%1ld.%03ld MHz", kHz / 1000, kHz % 1000);
  }
  return buf;
}

ShiftBoxStart OpeningShiftBox(long receive, long transmit) {
  ShiftBoxStart start;
  // Widened before subtracting, so the difference cannot overflow a 32-bit long. For 145000 and
  // 144400 it is 600.
  const long long d = std::llabs(static_cast<long long>(receive) - transmit);
  if (d == 0) {
    // A simplex record gets the usual repeater shift of its band.
    if (receive > 100000 && receive < 180000) start.entry = FindShiftEntry("600 kHz");
    else if (receive > 400000 && receive < 500000) start.entry = FindShiftEntry("5 MHz");
    return start;
  }
  start.text = ShiftDifferenceText(static_cast<long>(d));
  start.setsDefault = true;
  start.entry = FindShiftEntry(start.text);
  // When the list has an entry for the shift, that entry stands for it and the free text is
  // dropped.
  if (start.entry >= 0) start.text.clear();
  return start;
}

// Falls back to the first entry when there is no default or none matches, so the result can be
// used as a list index.
int NewChannelShiftEntry(const std::string& szDefTxShift) {
  const int entry = szDefTxShift.empty() ? -1 : FindShiftEntry(szDefTxShift);
  return entry >= 0 ? entry : 0;
}

// Resets only these settings; the frequency, step, power and tone indexes of the previous default
// carry over. StoreChannelFields treats "----" as no tag and stores an empty text for it.
void PrepareNewChannelDefaults(FT50MCHN* def) {
  AsciiToChanAlpha(def, "----");
  def->SetAlphaShown(0);
  def->SetShiftMode(0);
  def->SetPagingMode(0);
  def->SetToneMode(0);
}

// Works out the transmit box from the receive box: dir 0 is simplex, 1 subtracts the shift, 2 adds
// it and 3 is split. With 145000 received and a shift of 600, dir 1 gives 144400. An unusable
// result falls back to the receive frequency.
TxUpdate UpdateTxFreq(int dir, long shift, const std::string& receiveText, const std::string& transmitText) {
  TxUpdate u;
  const long long rx = FreqStrToLong(Head(receiveText, 19).c_str());
  u.sixMHzPlus = rx >= 590000;
  long long tx = FreqStrToLong(transmitText.c_str());
  bool overflow = false;
  switch (dir) {
    case 0: tx = rx; break;
    case 1: overflow = __builtin_sub_overflow(rx, static_cast<long long>(shift), &tx); break;
    case 2: overflow = __builtin_add_overflow(rx, static_cast<long long>(shift), &tx); break;
    default: break;  // split: the transmit box stays as typed
  }
  // A sum beyond any number is as far out of range as a large one.
  if (overflow || tx < 0 || tx > 999999000) tx = rx;
  // Without this test an empty receive box with dir 2 and a shift of 600 would show 600 kHz as a
  // transmit frequency.
  if (rx != 0 && tx != 0) {
    char buf[32];
    FormatFreq(static_cast<long>(tx), buf);
    u.transmitText = buf;
  }
  u.enableTransmit = dir == 3;
  return u;
}

// The frequency limits come from the target record, so the same fields may pass for one selector
// and fail for another. The transmit text is read only in split mode.
RuleVerdict CheckChannelFields(const ChannelFields& f, const EditTarget& target, int selector) {
  RuleInput in;
  in.selector = selector;
  in.minFreqHz = target.minFreqHz;
  in.maxFreqHz = target.maxFreqHz;
  in.receive = FreqStrToLong(f.receive.c_str());
  in.shift = GetDlgShiftFreq(f.shift);
  in.split = f.shiftMode == 3;
  if (in.split) in.transmit = FreqStrToLong(f.transmit.c_str());
  return CheckOnOk(in);
}

// The order matters: each reference getter reads the record, so the frequency it depends on has to
// be in place before the call.
FT50MCHN BuildChannelRecord(const ChannelFields& f) {
  FT50MCHN rec{};
  SetBcd(rec.RxFreqField(), FreqStrToLong(f.receive.c_str()), 6);
  const int rxRef = GetRxRefFreq(&rec);
  rec.SetRxRefFlag(rxRef);
  rec.SetStep(f.step);
  rec.SetShiftMode(f.shiftMode);
  // Outside split mode the transmit side shares the receive reference, which makes the mismatch
  // below 0.
  int txRef = rxRef;
  if (f.shiftMode == 3) {
    SetBcd(rec.ShiftField(), FreqStrToLong(f.transmit.c_str()), 6);
    txRef = GetTxRefFreq(&rec);
  } else {
    SetBcd(rec.ShiftField(), GetDlgShiftFreq(f.shift), 6);
  }
  rec.SetTxRefFlag(txRef);
  rec.SetRefMismatch(rxRef ^ txRef);
  rec.SetLowPower(f.lowPower);
  rec.SetHighPower(f.highPower);
  rec.SetAlphaShown(f.showAlpha);
  rec.SetToneMode(f.toneMode);
  rec.SetPagingMode(f.pagingMode);
  rec.SetCodeMem(f.codeMem);
  AsciiToChanAlpha(&rec, f.alpha.c_str());
  rec.SetCtcssIndex(f.ctcss);
  rec.SetDcsIndex(f.dcs);
  rec.SetRxMode(f.rxMode);
  return rec;
}

// mask is the reverse of the stored flag: a masked channel is one without MEMINFO_SHOWN.
unsigned char BuildMemInfo(const ChannelFields& f) {
  unsigned char info = MEMINFO_USED;
  if (!f.mask) info |= MEMINFO_SHOWN;
  if (f.skip) info |= MEMINFO_SKIP;
  return info;
}

// Any verdict but Pass returns before the record or the defaults are written, though ClearChannel
// does clear the channel. A selector without a record is refused with no message. defaults may be
// null, as it is for ApplyChannelsCsv.
RuleVerdict StoreChannelFields(FT50DATAFILE* doc, int selector, const ChannelFields& f, ChannelDefaults* defaults) {
  const EditTarget target = FindEditTarget(doc, selector);
  if (target.record == nullptr) return {RuleAction::Refuse, nullptr, RuleFocus::Receive, false};
  const RuleVerdict verdict = CheckChannelFields(f, target, selector);
  if (verdict.action == RuleAction::ClearChannel) ClearMemChan(doc, selector);
  if (verdict.action != RuleAction::Pass) return verdict;

  const FT50MCHN rec = BuildChannelRecord(f);
  if (defaults != nullptr) {
    defaults->DefMemChan = rec;
    defaults->szDefTxShift = Head(f.shift, 9);
    // A split record leaves its shift, not its transmit frequency.
    SetBcd(defaults->DefMemChan.ShiftField(), GetDlgShiftFreq(f.shift), 6);
  }
  *target.record = rec;
  // The flags, tags and comments are arrays indexed by memory channel, so a selector for another
  // kind of record must not reach them.
  if (target.memoryChannel) {
    doc->image.memInfo[selector] = BuildMemInfo(f);
    // The text fields are written whole, so no old text stays behind the end.
    char tag[5];
    ChanAlphaToAscii(tag, &rec);
    // The length comes from the entered tag, so padding added by the record's fixed four
    // characters is not stored: "AB" keeps 2. The characters themselves are read back from the
    // record, so both copies agree.
    const std::size_t length = f.alpha == "----" ? 0 : Head(f.alpha, 4).size();
    PutText(doc->alpha[selector], DOC_ALPHA_SIZE, std::string(tag, length));
    PutText(doc->comments[selector], DOC_COMMENT_SIZE, Head(f.comment, DOC_COMMENT_SIZE - 1));
  }
  return verdict;
}
