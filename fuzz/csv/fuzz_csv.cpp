// A channel list someone was given, imported as Memory > Import channels...
// imports it: the input is the CSV file's bytes.  The file is read for a
// new document, the review lists every row, and the rows are stored with
// and without "Clear all channels first".  A refused file gets one of the
// import's messages and changes nothing; an applied import keeps channel 1
// in use, stores exactly the rows it accepted, and every channel in use
// afterwards passes the channel editor's checks.  The document then saves to
// a file that loads, and its export reads back with no row left out.
//
// The file is read from a block of exactly its size and the document lives
// in a heap block of exactly its size, so a byte read or written outside
// shows.

#include <cstring>
#include <istream>
#include <memory>
#include <streambuf>
#include <vector>

#include "forms/dlg_import_channels.h"
#include "fuzz_support.h"
#include "radio/chancsv.h"
#include "radio/chanedit.h"
#include "radio/datafile.h"
#include "radio/editrecs.h"
#include "radio/factory.h"
#include "radio/memchan.h"

namespace {

// A stream over the input block itself, without a copy.
class BlockBuf : public std::streambuf {
 public:
  BlockBuf(const std::uint8_t* data, std::size_t size) {
    char* p = const_cast<char*>(reinterpret_cast<const char*>(data));
    setg(p, p, p + size);
  }

 protected:
  // Seekable, as a file is: the reader looks at the whole input first.
  pos_type seekoff(off_type off, std::ios_base::seekdir dir, std::ios_base::openmode) override {
    const off_type base = dir == std::ios_base::beg ? 0 : dir == std::ios_base::cur ? gptr() - eback() : egptr() - eback();
    const off_type at = base + off;
    if (at < 0 || at > egptr() - eback()) return pos_type(off_type(-1));
    setg(eback(), eback() + at, egptr());
    return pos_type(at);
  }
  pos_type seekpos(pos_type pos, std::ios_base::openmode which) override {
    return seekoff(off_type(pos), std::ios_base::beg, which);
  }
};

struct Read {
  CsvImport import;
  std::vector<CsvSkippedRow> seenSkips;
  std::vector<CsvChannelRow> seenRows;
};

Read ReadCsv(const std::uint8_t* data, std::size_t size, int channels) {
  BlockBuf buf(data, size);
  std::istream in(&buf);
  Read r;
  r.import = ReadChannelsCsv(
      in, channels, [&](const CsvSkippedRow& s) { r.seenSkips.push_back(s); },
      [&](const CsvChannelRow& row) { r.seenRows.push_back(row); });
  return r;
}

std::unique_ptr<FT50DATAFILE> NewDocument() {
  auto doc = std::make_unique<FT50DATAFILE>();
  InitNewDocHeader(doc.get());
  SetFactory(&doc->image);
  return doc;
}

bool Terminated(const char* field, std::size_t size) { return std::memchr(field, '\0', size) != nullptr; }

// The channel editor's checks on OK, on a record as stored.
RuleVerdict CheckStored(FT50DATAFILE* doc, int i) {
  const FT50MCHN& rec = doc->image.mem[i];
  const EditTarget target = FindEditTarget(doc, i);
  FUZZ_CHECK(target.record == &doc->image.mem[i] && target.memoryChannel);
  RuleInput in;
  in.selector = i;
  in.minFreqHz = target.minFreqHz;
  in.maxFreqHz = target.maxFreqHz;
  in.receive = GetRxFreq(&rec);
  in.split = rec.ShiftMode() == 3;
  if (in.split) in.transmit = GetShiftFreq(rec.ShiftField());
  else in.shift = GetShiftFreq(rec.ShiftField());
  return CheckOnOk(in);
}

// What the read gives, before anything is stored.
void CheckRead(const Read& r, FT50DATAFILE* doc, int channels) {
  const CsvImport& imp = r.import;
  if (!imp.refusal.empty()) {
    const bool known = imp.refusal == kMsgCsvEmpty || imp.refusal == kMsgCsvNoColumns ||
                       (imp.refusal.rfind("The file cannot be read: ", 0) == 0 && imp.refusal.back() == '.');
    if (!known) {
      std::fprintf(stderr, "unexpected refusal: \"%s\"\n", imp.refusal.c_str());
      std::abort();
    }
    FUZZ_CHECK(imp.rows.empty() && imp.skipped.empty() && imp.skippedCount == 0);
    FUZZ_CHECK(!CsvTextToLatin1(CsvRefusalText("/some/where/x.csv", imp.refusal)).empty());
    return;
  }
  // Every row is seen once, in the file's order, and counted.
  FUZZ_CHECK(static_cast<long>(r.seenSkips.size()) == imp.skippedCount);
  FUZZ_CHECK(imp.skipped.size() == std::min<std::size_t>(r.seenSkips.size(), kCsvListedSkips));
  FUZZ_CHECK(r.seenRows.size() == imp.rows.size());
  std::vector<bool> taken(static_cast<std::size_t>(channels), false);
  int lastLine = 0;
  for (std::size_t k = 0; k < imp.rows.size(); ++k) {
    const CsvChannelRow& row = imp.rows[k];
    FUZZ_CHECK(r.seenRows[k].line == row.line && r.seenRows[k].position == row.position);
    FUZZ_CHECK(row.line > lastLine);
    lastLine = row.line;
    FUZZ_CHECK(row.position >= 0 && row.position < channels);
    FUZZ_CHECK(!taken[static_cast<std::size_t>(row.position)]);
    taken[static_cast<std::size_t>(row.position)] = true;
    FUZZ_CHECK(!row.location.empty());
    // The fields are what the editor's boxes and lists can hold.
    const ChannelFields& f = row.fields;
    FUZZ_CHECK(f.shiftMode >= 0 && f.shiftMode <= 3);
    FUZZ_CHECK(f.toneMode >= 0 && f.toneMode <= 3);
    FUZZ_CHECK(f.ctcss >= 0 && f.ctcss < CTCSS_COUNT);
    FUZZ_CHECK(f.dcs >= 0 && f.dcs < DCS_COUNT);
    FUZZ_CHECK(f.step >= 0 && f.step <= 6);
    FUZZ_CHECK(f.rxMode >= 0 && f.rxMode <= 2);
    FUZZ_CHECK(f.highPower == 0 || f.highPower == 1);
    FUZZ_CHECK(f.lowPower >= 0 && f.lowPower <= 2);
    FUZZ_CHECK(f.alpha.size() <= 4 && f.comment.size() <= static_cast<std::size_t>(DOC_COMMENT_SIZE - 1));
    FUZZ_CHECK(f.comment.find('\0') == std::string::npos);
    FUZZ_CHECK(CheckChannelFields(f, FindEditTarget(doc, row.position), row.position).action == RuleAction::Pass);
    for (const std::string& note : row.notes) FUZZ_CHECK(!CsvNoteLine(row, note).empty());
  }
  lastLine = 0;
  for (const CsvSkippedRow& s : imp.skipped) {
    FUZZ_CHECK(s.line >= lastLine && !s.reason.empty());
    lastLine = s.line;
    FUZZ_CHECK(!CsvSkipLine(s).empty());
  }
  // The review lists every row kept and every row left out that is listed.
  const std::vector<std::string> review = DlgImportChannels::ReviewLines(imp, *doc);
  std::size_t notes = 0;
  for (const CsvChannelRow& row : imp.rows) notes += row.notes.size();
  const bool more = imp.skippedCount > static_cast<long>(imp.skipped.size());
  FUZZ_CHECK(review.size() == imp.notices.size() + imp.rows.size() + notes + imp.skipped.size() + (more ? 1 : 0) +
                                  (imp.stopped.empty() ? 0 : 1) + CsvNameCollisions(imp, *doc).size());
  FUZZ_CHECK(!DlgImportChannels::SummaryText(imp).empty());
  FUZZ_CHECK(!CsvSummary(imp.rows.size(), imp.skippedCount).empty());
}

// Stores the import into a new document, with or without clearing first.
void CheckApply(const CsvImport& imp, bool replace, int channels) {
  auto doc = NewDocument();
  const auto before = std::make_unique<FT50DATAFILE>(*doc);
  const bool ok = ApplyChannelsCsv(doc.get(), imp, replace);
  if (!imp.refusal.empty()) FUZZ_CHECK(!ok);
  if (!ok) {
    // Refused: the document is left exactly as it was.
    FUZZ_CHECK(std::memcmp(doc.get(), before.get(), sizeof *doc) == 0);
    return;
  }
  FUZZ_CHECK(GetMemChanUsedBit(doc.get(), 0));
  std::vector<const CsvChannelRow*> rowOf(static_cast<std::size_t>(channels), nullptr);
  for (const CsvChannelRow& row : imp.rows) rowOf[static_cast<std::size_t>(row.position)] = &row;
  int used = 0;
  for (int i = 0; i < channels; ++i) {
    const CsvChannelRow* row = rowOf[static_cast<std::size_t>(i)];
    FUZZ_CHECK(Terminated(doc->alpha[i], DOC_ALPHA_SIZE) && Terminated(doc->comments[i], DOC_COMMENT_SIZE));
    if (row != nullptr) {
      // Stored as the channel editor stores these fields.
      FUZZ_CHECK(doc->image.mem[i] == BuildChannelRecord(row->fields));
      FUZZ_CHECK(doc->image.memInfo[i] == BuildMemInfo(row->fields));
      FUZZ_CHECK(row->fields.comment == doc->comments[i]);
      // The editor keeps the tag "----" as no alpha text.
      const std::string alphaText = row->fields.alpha == "----" ? "" : row->fields.alpha;
      FUZZ_CHECK(!row->fields.showAlpha || alphaText == doc->alpha[i]);
    } else if (replace) {
      FUZZ_CHECK(!GetMemChanUsedBit(doc.get(), i));
      FUZZ_CHECK(doc->alpha[i][0] == '\0' && doc->comments[i][0] == '\0');
    } else {
      FUZZ_CHECK(doc->image.mem[i] == before->image.mem[i]);
      FUZZ_CHECK(doc->image.memInfo[i] == before->image.memInfo[i]);
      FUZZ_CHECK(std::memcmp(doc->alpha[i], before->alpha[i], DOC_ALPHA_SIZE) == 0);
      FUZZ_CHECK(std::memcmp(doc->comments[i], before->comments[i], DOC_COMMENT_SIZE) == 0);
    }
    if (!GetMemChanUsedBit(doc.get(), i)) continue;
    ++used;
    FUZZ_CHECK(CheckStored(doc.get(), i).action == RuleAction::Pass);
  }
  FUZZ_CHECK(GetMemChanUsedBit(doc.get(), doc->image.curMemChan));
  {
    // Nothing outside the channels' records, info bytes and texts changed,
    // but the current channel.
    auto rest = std::make_unique<FT50DATAFILE>(*doc);
    for (int i = 0; i < channels; ++i) {
      rest->image.mem[i] = before->image.mem[i];
      rest->image.memInfo[i] = before->image.memInfo[i];
      std::memcpy(rest->alpha[i], before->alpha[i], DOC_ALPHA_SIZE);
      std::memcpy(rest->comments[i], before->comments[i], DOC_COMMENT_SIZE);
    }
    rest->image.curMemChan = before->image.curMemChan;
    rest->image.curMemInfo = before->image.curMemInfo;
    FUZZ_CHECK(std::memcmp(rest.get(), before.get(), sizeof *rest) == 0);
  }

  // Saving: the common records rebuilt, and the record loads back.
  SyncMemCommon(doc.get());
  std::vector<unsigned char> saved(doc->bytes(), doc->bytes() + DOC_FILE_SIZE);
  auto loaded = std::make_unique<FT50DATAFILE>();
  FUZZ_CHECK(ParseDataFile(DataFileKind::Rdf, saved.data(), saved.size(), loaded.get()).Ok());

  // The export of the result reads back whole: one row per channel in use,
  // none left out, each as stored.
  const std::string csv = ExportChannelsCsv(*doc);
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[csv.size()]);
  std::memcpy(exact.get(), csv.data(), csv.size());
  const Read back = ReadCsv(exact.get(), csv.size(), channels);
  if (!back.import.refusal.empty() || back.import.skippedCount != 0) {
    std::fprintf(stderr, "the export does not read back:\n%s\n", csv.c_str());
    for (const CsvSkippedRow& s : back.import.skipped) std::fprintf(stderr, "%s\n", CsvSkipLine(s).c_str());
    std::abort();
  }
  FUZZ_CHECK(back.import.rows.size() == static_cast<std::size_t>(used));
  for (const CsvChannelRow& again : back.import.rows) {
    if (rowOf[static_cast<std::size_t>(again.position)] == nullptr) continue;
    const FT50MCHN rec = BuildChannelRecord(again.fields);
    if (!(rec == doc->image.mem[again.position]) || BuildMemInfo(again.fields) != doc->image.memInfo[again.position] ||
        again.fields.comment != doc->comments[again.position]) {
      std::fprintf(stderr, "channel %d does not read back as stored:\n%s\n", again.position + 1, csv.c_str());
      std::abort();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto doc = NewDocument();
  const int channels = GetNumMemChans(doc.get());
  FUZZ_CHECK(channels > 0);
  const Read r = ReadCsv(data, size, channels);
  CheckRead(r, doc.get(), channels);
  CheckApply(r.import, false, channels);
  CheckApply(r.import, true, channels);
  return 0;
}
