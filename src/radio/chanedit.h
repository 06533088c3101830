// The channel editor's arithmetic without its window: the shift box's text,
// the transmit update, the defaults a new channel starts from, and building
// a whole record from the editor's fields.  The editor form and the CSV
// import both store channels through StoreChannelFields.
#pragma once

#include <array>
#include <string>

#include "chanrules.h"
#include "ft50.h"

// Defaults for a new channel, kept for the whole run of the program: the
// last record stored with OK (its shift field holding the shift, never a
// split transmit frequency) and the shift text last stored or shown.
struct ChannelDefaults {
  FT50MCHN DefMemChan{};
  std::string szDefTxShift;  // at most 9 characters
};

// The shift box's entries.
inline constexpr std::array<const char*, 6> kShiftEntries = {"600 kHz", "1 MHz", "1.6 MHz",
                                                             "3 MHz",   "5 MHz", "7.6 MHz"};
// The first shift entry that begins with prefix, ignoring case; -1 when none.
int FindShiftEntry(const std::string& prefix);

// A frequency or shift box's text as the frequency readers take it: a comma
// is the decimal point, so "146,52" is 146.520 MHz (the readers would stop
// at the comma and take 146.000).
std::string FreqBoxText(std::string text);

// What the alpha box keeps of a text, however it arrived (typed, pasted, set
// by a screen reader or an input method): letters as capitals, only the
// characters of LegalAlpha, at most 4 of them.
std::string FilterAlphaText(const std::string& text);

// The shift in kHz from the shift box's text: with a "K", an "M" or a "."
// it is a frequency text ("600 kHz", "0.6 MHz" and ".6" are all 600);
// otherwise a plain whole number of kHz ("600"), 0 when it has no digits.
long GetDlgShiftFreq(const std::string& shiftText);

// A difference between receive and transmit as the shift box shows it:
// "%3d kHz" below 1000 kHz, else "%1d.%03d MHz" (1600 gives "1.600 MHz").
std::string ShiftDifferenceText(long kHz);

// What the shift box shows when a record with a frequency opens.
struct ShiftBoxStart {
  int entry = -1;            // the entry to select, -1 for none
  std::string text;          // the edit field's text when no entry is selected
  bool setsDefault = false;  // text also becomes szDefTxShift
};
ShiftBoxStart OpeningShiftBox(long receive, long transmit);
// A channel not in use: the entry that begins with szDefTxShift, else the
// first entry.
int NewChannelShiftEntry(const std::string& szDefTxShift);

// Makes DefMemChan fit for a new channel: alpha tag "----" not shown, no
// shift, no paging and no tone; step, power, receive mode, tones and code
// memory stay.
void PrepareNewChannelDefaults(FT50MCHN* def);

// The transmit update: keeps the transmit box equal to what the radio will
// transmit on.  dir is the checked direction (0 none, 1 minus, 2 plus,
// 3 split).
struct TxUpdate {
  std::string transmitText;
  bool sixMHzPlus = false;   // the receive box holds 590 MHz or more
  bool enableTransmit = false;
};
TxUpdate UpdateTxFreq(int dir, long shift, const std::string& receiveText, const std::string& transmitText);

// Everything the editor lets the user set on one channel, as the boxes hold
// it: frequency texts and list positions (each the code stored).
struct ChannelFields {
  std::string receive;   // receive box
  std::string transmit;  // transmit box: read only for split
  std::string shift;     // shift box's text
  int shiftMode = 0;     // 0 simplex, 1 minus, 2 plus, 3 split
  int step = 0;          // step code
  int lowPower = 0;
  int highPower = 0;
  int pagingMode = 0;
  int codeMem = 0;
  int ctcss = 0;         // index into CtcssTable
  int toneMode = 0;
  int dcs = 0;           // index into DcsTable
  int rxMode = 0;
  std::string alpha;     // at most 4 characters; "----" means no alpha text
  int showAlpha = 0;
  // Memory channels only.
  int skip = 0;
  int mask = 0;          // 1 = masked (not shown)
  std::string comment;   // at most 31 characters
};

// The checks on OK for these fields on the record a selector names.
RuleVerdict CheckChannelFields(const ChannelFields& f, const EditTarget& target, int selector);

// The record the fields describe, built from zero: bits the editor does not
// show are 0 and the reference flags are computed afresh.  The fields must
// have passed the checks (the frequencies then fit the record's digits).
FT50MCHN BuildChannelRecord(const ChannelFields& f);
// The memory info byte of a channel stored from the fields: in use, shown
// unless masked, skip as set.
unsigned char BuildMemInfo(const ChannelFields& f);

// Checks the fields and, when they pass, stores them over the record the
// selector names in doc: the whole record, and for a memory channel its
// info byte, alpha text and comment.  The alpha text is read back from the
// stored tag (as long as the box's text, empty for "----"), so the two never
// disagree even for a character the tag cannot hold.  An emptied memory channel other than
// channel 1 is cleared instead.  defaults (may be nullptr) receives the
// stored record and shift text.  Returns the verdict of the checks; nothing
// is changed on a refusal or when the selector names no record (Refuse
// with no message).
RuleVerdict StoreChannelFields(FT50DATAFILE* doc, int selector, const ChannelFields& f, ChannelDefaults* defaults);
