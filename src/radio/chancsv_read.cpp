// Import: a channel list read row by row through the channel editor's
// checks, and the accepted rows stored into a document.
#include <cstdio>
#include <memory>

#include "radio/chancsv.h"
#include "radio/chancsv_columns.h"
#include "radio/chancsv_row.h"
#include "radio/csvreader.h"
#include "radio/decimal.h"
#include "radio/memchan.h"
#include "radio/utf16buf.h"
#include "radio/catalog.h"

using namespace chancsv;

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

namespace {

// The texts that name where the rows come from.
struct SourceTexts {
  const char* empty;
  const char* noColumns;
  const char* unreadable;
  const char* notUtf8;
};

const SourceTexts& TextsOf(CsvSource from) {
  static constexpr SourceTexts kFile = {kMsgCsvEmpty, kMsgCsvNoColumns, kMsgCsvUnreadable, kMsgCsvNotUtf8};
  static constexpr SourceTexts kClip = {kMsgCsvClipEmpty, kMsgCsvClipNoColumns, kMsgCsvClipUnreadable,
                                        kMsgCsvClipNotUtf8};
  return from == CsvSource::Clipboard ? kClip : kFile;
}

// Rows copied from a spreadsheet often come without their header line: a
// first line that names no Frequency column but holds a number where the
// program's own order puts the frequency is such a row.
bool IsRowWithoutHeader(const std::vector<std::string>& fields, const std::array<int, kCsvColumns.size()>& where,
                        bool decimalComma) {
  if (where[kFrequency] >= 0) return false;
  std::array<int, kCsvColumns.size()> own;
  for (std::size_t c = 0; c < own.size(); ++c) own[c] = static_cast<int>(c);
  const CsvRow row(fields, own, decimalComma);
  long long value = 0;
  const DecimalStatus s = ParseDecimal(row.Number(kFrequency), kMhzScale, value);
  return s != DecimalStatus::Empty && s != DecimalStatus::NotANumber;
}

CsvImport ReadText(std::istream& in, int channels, const CsvPlacement& placement, const CsvReport& report,
                   CsvSource from) {
  const SourceTexts& texts = TextsOf(from);
  CsvImport result;
  // The text is looked at whole first (its encoding, its separator, and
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
  // Where the separator is not the comma, a comma in a number is the
  // decimal sign of the spreadsheet that wrote it.
  const bool decimalComma = shape.separator != ',';
  std::vector<std::string> fields;
  auto unreadable = [&](const CsvReader& reader) {
    char buf[512];
    std::snprintf(buf, sizeof buf, Tr(texts.unreadable), reader.error().c_str());
    result = CsvImport{};
    result.refusal = buf;
    return result;
  };
  // No field of a channel holds a line break, so a quoted one is a quote
  // left open.
  constexpr bool kLineEndsInQuotes = false;
  if (seekable) {
    CsvReader probe(in, CsvReader::kMaxRecordBytes, shape.separator, kLineEndsInQuotes);
    CsvReader::Result pr;
    while ((pr = probe.Next(fields)) == CsvReader::Result::Record) {
    }
    if (pr == CsvReader::Result::Error) return unreadable(probe);
    rewind();
  }
  CsvReader reader(in, CsvReader::kMaxRecordBytes, shape.separator, kLineEndsInQuotes);
  auto next = [&] {
    const CsvReader::Result r = reader.Next(fields);
    if (!shape.utf8) {
      for (std::string& f : fields) f = Cp1252ToUtf8(f);
    }
    return r;
  };
  auto notice = [&](const char* text) {
    result.notices.push_back(Tr(text));
    if (report.onNotice) report.onNotice(result.notices.back());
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
    result.refusal = Tr(texts.empty);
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
  const bool headerless = IsRowWithoutHeader(fields, where, decimalComma);
  if (headerless) {
    for (std::size_t c = 0; c < where.size(); ++c) where[c] = static_cast<int>(c);
  }
  const bool byLocation = placement.first <= 0;
  if ((byLocation && where[kLocation] < 0) || where[kFrequency] < 0) {
    result.refusal = Tr(texts.noColumns);
    return result;
  }
  if (!shape.utf8) notice(texts.notUtf8);
  if (headerless) notice(kMsgCsvNoHeader);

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
  bool commaNoted = false;
  // Without a header the first line is already the first row.
  bool pending = headerless;
  while (pending || (r = next()) == CsvReader::Result::Record) {
    pending = false;
    if (blank()) continue;
    const CsvRow row(fields, where, decimalComma);
    const int line = reader.line();
    const std::string location = Shown(row[kLocation]);
    if (!result.stopped.empty()) {
      ++result.unplacedCount;
      continue;
    }
    int position = 0;
    // A scan limit given by its name, as the list shows it.
    const int named = byLocation ? ChannelOfName(channels, row[kLocation]) : 0;
    if (byLocation) {
      long long loc = named;
      const DecimalStatus ls = loc > 0 ? DecimalStatus::Ok : ParseDecimal(row[kLocation], 0, loc);
      if (ls == DecimalStatus::Empty) {
        skip(line, location, Tr("no Location"));
        continue;
      }
      if (ls != DecimalStatus::Ok && ls != DecimalStatus::TooLarge) {
        skip(line, location, Tr("Location is not a channel number"));
        continue;
      }
      if (ls == DecimalStatus::TooLarge || loc < 1 || loc > channels) {
        skip(line, location, Fill(Tr("Location is outside 1 to %s"), {std::to_string(channels)}));
        continue;
      }
      position = static_cast<int>(loc - 1);
      if (int first = takenOnLine[static_cast<std::size_t>(position)]; first != 0) {
        skip(line, location, Fill(Tr("Location already given on line %s"), {std::to_string(first)}));
        continue;
      }
    } else {
      while (nextFree < count && !isFree(nextFree)) ++nextFree;
      if (nextFree >= count) {
        const std::string from = ChannelName(channels, placement.first);
        // TRANSLATORS: the line's number in the file, then the channel the import began at.
        result.stopped = location.empty() ? Fill(Tr("Line %s: no free channel is left from channel %s on; the import "
                                                    "stops here"),
                                                 {std::to_string(line), from})
                                            // TRANSLATORS: the line's number in the file, its Location
                                            // column, then the channel the import began at.
                                            : Fill(Tr("Line %s, Location %s: no free channel is left from channel %s "
                                                      "on; the import stops here"),
                                                   {std::to_string(line), location, from});
        ++result.unplacedCount;
        continue;
      }
      position = static_cast<int>(nextFree);
    }
    CsvChannelRow out;
    out.line = line;
    out.location = location;
    out.position = position;
    std::string reason = ReadCsvRow(row, position, out);
    if (row.CommaRead() && !commaNoted) {
      commaNoted = true;
      notice(shape.separator == ';' ? kMsgCsvDecimalCommaSemicolon : kMsgCsvDecimalCommaTab);
    }
    if (!reason.empty()) {
      skip(line, location, std::move(reason));
      continue;
    }
    const std::string name = ChannelName(channels, position + 1);
    if (!byLocation) {
      out.placed = true;
      ++nextFree;
    } else if (named == 0 && name != std::to_string(position + 1)) {
      // TRANSLATORS: the file's Location number, then the scan limit channel it is (L1 to U5).
      out.notes.push_back(Fill(Tr("Location %s is the scan limit channel %s"), {std::to_string(position + 1), name}));
    }
    takenOnLine[static_cast<std::size_t>(position)] = line;
    if (report.onRow) report.onRow(out);
    result.rows.push_back(std::move(out));
  }
  if (r == CsvReader::Result::Error) return unreadable(reader);
  return result;
}

}  // namespace

CsvImport ReadChannelsCsv(std::istream& in, int channels, const CsvPlacement& placement, const CsvReport& report,
                          CsvSource from) {
  // A spreadsheet's "Unicode text" is UTF-16 with its byte-order mark.
  bool bigEndian = false;
  if (in.rdbuf() != nullptr && Utf16ToUtf8Buf::TakeByteOrderMark(*in.rdbuf(), bigEndian)) {
    Utf16ToUtf8Buf utf8(*in.rdbuf(), bigEndian);
    std::istream text(&utf8);
    return ReadText(text, channels, placement, report, from);
  }
  return ReadText(in, channels, placement, report, from);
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

