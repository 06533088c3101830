// Import: a channel list read row by row through the channel editor's
// checks, and the accepted rows stored into a document.
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

#include "radio/chancsv.h"
#include "radio/catalog.h"
#include "radio/chancsv_columns.h"
#include "radio/chanrules.h"
#include "radio/csvreader.h"
#include "radio/decimal.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"
#include "radio/text.h"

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

// The row's fields, by column; a column the file lacks reads as empty.
class Row {
 public:
  Row(const std::vector<std::string>& fields, const std::array<int, kCsvColumns.size()>& where)
      : fields_(fields), where_(where) {}
  std::string operator[](Col c) const {
    const int k = where_[c];
    return k >= 0 && static_cast<std::size_t>(k) < fields_.size() ? Trim(fields_[static_cast<std::size_t>(k)]) : "";
  }
  std::string Raw(Col c) const {
    const int k = where_[c];
    return k >= 0 && static_cast<std::size_t>(k) < fields_.size() ? fields_[static_cast<std::size_t>(k)] : "";
  }

 private:
  const std::vector<std::string>& fields_;
  const std::array<int, kCsvColumns.size()>& where_;
};

// The alpha tag: upper case, at most 4 characters, characters the tag
// cannot hold as written as blanks.
std::string StoredName(const std::string& name) {
  std::u32string cps = DecodeUtf8(name);
  if (cps.size() > 4) cps.resize(4);
  std::string out;
  for (char32_t cp : cps) {
    if (cp >= 'a' && cp <= 'z') cp = cp - 'a' + 'A';
    const bool legal = cp < 0x80 && IsAlphaTagChar(static_cast<char>(cp));
    out.push_back(legal ? static_cast<char>(cp) : ' ');
  }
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
    notes.push_back(Tr("Comment: left out what the file cannot hold: ") + list);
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

// Why the rules refused a row, naming the column that carries the value.
std::string RuleReason(const RuleVerdict& v, const Row& row) {
  if (v.action == RuleAction::ClearChannel || std::strcmp(v.message, kMsgRxRequired) == 0) {
    return Tr("Frequency ") + Shown(row[kFrequency]) + Tr(" MHz is outside the radio's range, 76.000 to 999.990 MHz");
  }
  switch (v.focus) {
    case RuleFocus::Receive: return Tr("Frequency ") + Shown(row[kFrequency]) + Tr(" MHz: ") + v.message;
    case RuleFocus::Shift: return Tr("Offset ") + Shown(row[kOffset]) + Tr(" MHz: ") + v.message;
    case RuleFocus::Transmit: return Tr("Offset (split transmit) ") + Shown(row[kOffset]) + Tr(" MHz: ") + v.message;
  }
  return v.message;
}

// The shift repeaters use on the band of rx: 600 kHz on 2 m, 5 MHz on
// 70 cm, none elsewhere.
long UsualShiftKhz(long rx) {
  if (rx >= 144000 && rx <= 148000) return 600;
  if (rx >= 420000 && rx <= 450000) return 5000;
  return 0;
}

// Fills out from one row, or gives the reason the FT-50 cannot hold it.
std::string ReadRow(const Row& row, int position, CsvChannelRow& out) {
  ChannelFields& f = out.fields;

  long rx = 0;
  switch (ReadMhz(row[kFrequency], rx, true)) {
    case Freq::Ok: break;
    case Freq::NotANumber: return Tr("Frequency ") + Quoted(row[kFrequency]) + Tr(" is not a number of MHz");
    case Freq::OffRaster:
      return Tr("Frequency ") + Shown(row[kFrequency]) +
             Tr(" MHz cannot be stored: the radio holds whole kHz and the half kHz of the 12.5 kHz raster");
  }

  const Word* duplex = FindWord(kDuplexWords, row[kDuplex]);
  if (duplex == nullptr) return Tr("Duplex ") + Quoted(row[kDuplex]) + Tr(" is not one the FT-50 has");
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
    out.notes.push_back(Tr("Duplex ") + row[kDuplex] + Tr(" with no Offset: stored with the band's usual shift, ") + buf +
                        " MHz");
  } else if (!row[kOffset].empty()) {
    switch (ReadMhz(row[kOffset], offset, split)) {
      case Freq::Ok: break;
      case Freq::NotANumber: return Tr("Offset ") + Quoted(row[kOffset]) + Tr(" is not a number of MHz");
      case Freq::OffRaster:
        if (split) {
          return Tr("Offset (split transmit) ") + Shown(row[kOffset]) + Tr(" MHz: ") + kMsgTxRaster;
        }
        return Tr("Offset ") + Shown(row[kOffset]) + Tr(" MHz: ") + kMsgShiftRaster;
    }
  }

  if (!split && offset < 0) return Tr("Offset ") + Shown(row[kOffset]) + Tr(" MHz is a negative offset: use Duplex -");

  const Word* tone = FindWord(kToneWords, row[kTone]);
  if (tone == nullptr) return Tr("Tone mode ") + Quoted(row[kTone]) + Tr(" is not one the FT-50 has");
  int ctcss = -1;
  if (tone->code == 1 || tone->code == 2) {
    const Col col = tone->code == 1 ? kRTone : kCTone;
    ctcss = CtcssIndexOf(row[col]);
    if (ctcss < 0) {
      return std::string(kCsvColumns[col]) + " " + Quoted(row[col]) + Tr(" is not a CTCSS tone of the FT-50");
    }
  } else {
    // The tone the channel keeps for later, when the file gives one.
    ctcss = CtcssIndexOf(row[kRTone]);
    if (ctcss < 0) ctcss = CtcssIndexOf(row[kCTone]);
    if (ctcss < 0) ctcss = kDefaultCtcss;
  }
  int dcs = DcsIndexOf(row[kDtcsCode]);
  if (tone->code == 3) {
    if (dcs < 0) return Tr("DtcsCode ") + Quoted(row[kDtcsCode]) + Tr(" is not a DCS code of the FT-50");
    const std::string polarity = row[kDtcsPolarity];
    if (!polarity.empty() && !SameWord(polarity, "NN")) {
      return Tr("DtcsPolarity ") + Quoted(polarity) + Tr(": the FT-50 has only normal polarity (NN)");
    }
  }
  if (dcs < 0) dcs = 0;

  // A mode the radio lacks (DV, USB, CW ...) does not keep the channel
  // out: the frequency is still worth having, in narrow FM.
  const Word* mode = FindWord(kModeWords, row[kMode]);
  if (mode == nullptr) {
    out.notes.push_back(Tr("Mode ") + Quoted(row[kMode]) + Tr(" is not one the FT-50 receives; FM used"));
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
      out.notes.push_back(Tr("TStep ") + StepName(step) + ": " + sv.message + "; " + StepName(sv.entry) + Tr(" used"));
      step = sv.entry;
    }
  } else {
    const int corrected = StepCorrection(sixMHzPlus, StepList::Standard, step);
    if (corrected >= 0) step = corrected;
    if (!stepKnown) {
      out.notes.push_back(Tr("TStep ") + Quoted(stepText) + Tr(" is not a step of the FT-50; ") + StepName(step) + Tr(" used"));
    }
  }
  f.step = step;

  // Power: High from 4 W on, else the nearest low level; none means High.
  // The words High and Low, which some lists carry, are the two ends.
  std::string power = row[kPower];
  if (SameWord(power, "High")) {
    power.clear();
  } else if (SameWord(power, "Low")) {
    out.notes.push_back(Tr("Power ") + Quoted(row[kPower]) + Tr(" taken as ") + kLowPowerOut[0]);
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
      out.notes.push_back(Tr("Power ") + Quoted(row[kPower]) + Tr(" is not a number of watts; ") + kHighPowerOut + Tr(" used"));
      milliwatts = 5000;
    }
  }
  f.highPower = milliwatts >= 4000 ? 1 : 0;
  f.lowPower = f.highPower || milliwatts < 550 ? 0 : milliwatts < 1750 ? 1 : 2;

  const std::string name = [&] {
    std::string n = row.Raw(kName);
    while (!n.empty() && (n.back() == ' ' || n.back() == '\t')) n.pop_back();
    return n;
  }();
  if (!name.empty()) {
    const std::string stored = StoredName(name);
    if (stored.find_first_not_of(' ') == std::string::npos) {
      // A tag of blanks would show nothing where the frequency could be.
      out.notes.push_back(Tr("Name ") + Quoted(name) + Tr(" has no character the FT-50 can show; the channel shows its frequency"));
    } else {
      f.alpha = stored;
      f.showAlpha = 1;
      if (f.alpha != name) out.notes.push_back(Tr("Name ") + Quoted(name) + Tr(" stored as \"") + f.alpha + "\"");
    }
  }
  f.skip = SameWord(row[kSkip], "S") ? 1 : 0;
  f.comment = StoredComment(row[kComment], out.notes);
  return {};
}

}  // namespace

CsvPlacement CsvPlaceFrom(int first, const FT50DATAFILE& doc, bool replace) {
  CsvPlacement p;
  p.first = first;
  for (int i = 0; i < GetNumMemChans(&doc); ++i) p.inUse.push_back(!replace && GetMemChanUsedBit(&doc, i));
  return p;
}

CsvImport ReadChannelsCsv(std::istream& in, int channels, const std::function<void(const CsvSkippedRow&)>& onSkip,
                          const std::function<void(const CsvChannelRow&)>& onRow) {
  return ReadChannelsCsv(in, channels, CsvPlacement{}, CsvReport{nullptr, onSkip, onRow});
}

CsvImport ReadChannelsCsv(std::istream& in, int channels, const CsvPlacement& placement, const CsvReport& report) {
  CsvImport result;
  // The file is looked at whole first (its encoding, its separator, and
  // whether it reads to the end), so a refusal comes before any row.
  FileShape shape;
  const std::streampos start = in.tellg();
  const bool seekable = start != std::streampos(-1);
  auto rewind = [&] {
    in.clear();
    in.seekg(start);
  };
  if (seekable) {
    shape = LookAtFile(in);
    rewind();
  }
  std::vector<std::string> fields;
  auto unreadable = [&](const CsvReader& reader) {
    char buf[512];
    std::snprintf(buf, sizeof buf, kMsgCsvUnreadable, reader.error().c_str());
    result = CsvImport{};
    result.refusal = buf;
    return result;
  };
  if (seekable) {
    CsvReader probe(in, CsvReader::kMaxRecordBytes, shape.separator);
    CsvReader::Result pr;
    while ((pr = probe.Next(fields)) == CsvReader::Result::Record) {
    }
    if (pr == CsvReader::Result::Error) return unreadable(probe);
    rewind();
  }
  CsvReader reader(in, CsvReader::kMaxRecordBytes, shape.separator);
  auto next = [&] {
    const CsvReader::Result r = reader.Next(fields);
    if (!shape.utf8) {
      for (std::string& f : fields) f = Cp1252ToUtf8(f);
    }
    return r;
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
    r = next();
  } while (r == CsvReader::Result::Record && blank());
  if (r == CsvReader::Result::Error) return unreadable(reader);
  if (r == CsvReader::Result::End) {
    result.refusal = kMsgCsvEmpty;
    return result;
  }
  std::array<int, kCsvColumns.size()> where;
  where.fill(-1);
  for (std::size_t k = 0; k < fields.size(); ++k) {
    const std::string name = Trim(fields[k]);
    for (std::size_t c = 0; c < kCsvColumns.size(); ++c) {
      if (where[c] < 0 && SameWord(name, kCsvColumns[c])) where[c] = static_cast<int>(k);
    }
  }
  const bool byLocation = placement.first <= 0;
  if ((byLocation && where[kLocation] < 0) || where[kFrequency] < 0) {
    result.refusal = kMsgCsvNoColumns;
    return result;
  }
  if (!shape.utf8) {
    result.notices.emplace_back(Tr("The file is not UTF-8: it was read as Windows-1252."));
    if (report.onNotice) report.onNotice(result.notices.back());
  }

  const std::size_t count = static_cast<std::size_t>(channels > 0 ? channels : 0);
  std::vector<int> takenOnLine(count, 0);
  // The next channel to fill when placing from a first channel.
  std::size_t nextFree = byLocation ? count : static_cast<std::size_t>(placement.first - 1);
  auto isFree = [&](std::size_t p) { return p >= placement.inUse.size() || !placement.inUse[p]; };
  auto skip = [&](int line, const std::string& location, std::string reason) {
    CsvSkippedRow s{line, location, std::move(reason)};
    if (report.onSkip) report.onSkip(s);
    if (result.skipped.size() < kCsvListedSkips) result.skipped.push_back(std::move(s));
    ++result.skippedCount;
  };
  while ((r = next()) == CsvReader::Result::Record) {
    if (blank()) continue;
    const Row row(fields, where);
    const int line = reader.line();
    const std::string location = Shown(row[kLocation]);
    if (!result.stopped.empty()) {
      ++result.unplacedCount;
      continue;
    }
    int position = 0;
    if (byLocation) {
      long long loc = 0;
      const DecimalStatus ls = ParseDecimal(row[kLocation], 0, loc);
      if (ls == DecimalStatus::Empty) {
        skip(line, location, Tr("no Location"));
        continue;
      }
      if (ls != DecimalStatus::Ok && ls != DecimalStatus::TooLarge) {
        skip(line, location, Tr("Location is not a channel number"));
        continue;
      }
      if (ls == DecimalStatus::TooLarge || loc < 1 || loc > channels) {
        skip(line, location, Tr("Location is outside 1 to ") + std::to_string(channels));
        continue;
      }
      position = static_cast<int>(loc - 1);
      if (int first = takenOnLine[static_cast<std::size_t>(position)]; first != 0) {
        skip(line, location, Tr("Location already given on line ") + std::to_string(first));
        continue;
      }
    } else {
      while (nextFree < count && !isFree(nextFree)) ++nextFree;
      if (nextFree >= count) {
        result.stopped = Tr("Line ") + std::to_string(line) + (location.empty() ? "" : Tr(", Location ") + location) +
                         Tr(": no free channel is left from channel ") + ChannelName(channels, placement.first) +
                         Tr(" on; the import stops here");
        ++result.unplacedCount;
        continue;
      }
      position = static_cast<int>(nextFree);
    }
    CsvChannelRow out;
    out.line = line;
    out.location = location;
    out.position = position;
    if (std::string reason = ReadRow(row, position, out); !reason.empty()) {
      skip(line, location, std::move(reason));
      continue;
    }
    const std::string name = ChannelName(channels, position + 1);
    if (!byLocation) {
      out.placed = true;
      ++nextFree;
    } else if (name != std::to_string(position + 1)) {
      out.notes.push_back(Tr("Location ") + std::to_string(position + 1) + Tr(" is the scan limit channel ") + name);
    }
    takenOnLine[static_cast<std::size_t>(position)] = line;
    if (report.onRow) report.onRow(out);
    result.rows.push_back(std::move(out));
  }
  if (r == CsvReader::Result::Error) return unreadable(reader);
  return result;
}

bool ApplyChannelsCsv(FT50DATAFILE* doc, const CsvImport& import, bool replace) {
  if (!import.refusal.empty()) return false;
  auto copy = std::make_unique<FT50DATAFILE>(*doc);
  FT50DATAFILE& work = *copy;
  if (replace) {
    for (int i = 0; i < GetNumMemChans(&work); ++i) ClearMemChan(&work, i);
  }
  for (const CsvChannelRow& row : import.rows) StoreChannelFields(&work, row.position, row.fields, nullptr);
  if (!GetMemChanUsedBit(&work, 0)) return false;
  SyncChangesToMemory(&work);
  *doc = work;
  return true;
}

