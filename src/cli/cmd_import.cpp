// quorlin-cli import [--replace] [--first=N] [--dry-run] [--output=OUT] FILE IN.csv: the
// channels of a CSV channel list into a radio data file, through the same
// checks as the channel editor.

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_host.h"
#include "radio/chancsv.h"
#include "radio/chancsv_columns.h"
#include "radio/datafile.h"
#include "radio/memchan.h"
#include "radio/catalog.h"
#include "radio/pathtext.h"

namespace {

// Some rows were left out; the rest went in.
constexpr int CLI_EXIT_SKIPPED = 3;

// "1" to "110", or a scan limit "L1" to "U5", as a 1-based channel; 0 when
// it is none.
int ChannelNumber(const std::string& text) {
  // Names are tried before digits, so "L1" is settled here and plain numbers fall through to the
  // digit checks. ChannelOfName answers with a value above 0 when the text is a name it knows.
  if (const int named = chancsv::ChannelOfName(FT50_MAX_MEM_CHANS, text); named > 0) return named;
  // Only one to three digits get past this line, so std::stoi below can neither throw on bad text
  // nor overflow. A sign, a blank or "1.5" gives 0; "007" passes and becomes 7.
  if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string::npos) return 0;
  const int n = std::stoi(text);
  // Three digits still allow 0 and values up to 999, so the range is checked as well: "110" gives
  // 110, while "0" and "111" both give 0.
  return n >= 1 && n <= FT50_MAX_MEM_CHANS ? n : 0;
}

void PrintLine(const std::string& line) {
  // Writes by length rather than as a C string, so a NUL inside the line does not cut it short.
  // The text stays in stdout's buffer until a flush, which is why RunImport flushes before each
  // error it reports after the report has begun.
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

// Runs in stages: options and words, access checks, reading the rows into a CsvImport, applying
// that to the document in memory, and last the save. Each stage returns on failure, so the output
// file is touched only when everything before it has succeeded.
int RunImport(const CliCommand& self, const std::vector<std::string>& args) {
  const CliWords w = SplitWords(args);
  const std::string name = self.name;
  bool replace = false;
  bool dryRun = false;
  bool quiet = false;
  // 0 means --first was not given, which works because no valid channel is 0.
  int first = 0;
  std::string output;
  for (const std::string& o : w.options) {
    if (o == "--replace") {
      replace = true;
    } else if (o == "--dry-run") {
      dryRun = true;
    } else if (o == "--quiet") {
      quiet = true;
    } else if (o.rfind("--first=", 0) == 0) {
      // The 8 skips the length of "--first=". A 0 from ChannelNumber has to be refused here; kept,
      // it would read as "option not given" and the rows would silently go by their Location.
      first = ChannelNumber(o.substr(8));
      if (first == 0) return UsageError(Fill(Tr("%s: --first= needs a channel from 1 to 110 (or L1 to U5)"), {name}));
    } else if (o.rfind("--output=", 0) == 0) {
      output = o.substr(9);
      if (output.empty()) return UsageError(Fill(Tr("%s: --output= needs a file name"), {name}));
    } else {
      return UsageError(Fill(Tr("%s: unknown option '%s'"), {name, o}));
    }
  }
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing FILE"), {name}));
  if (w.words.size() == 1) return UsageError(Fill(Tr("%s: missing IN.csv"), {name}));
  if (w.words.size() > 2) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {name, w.words[2]}));
  for (const std::string& word : w.words) {
    if (word.empty()) return UsageError(Fill(Tr("%s: a file name is empty"), {name}));
  }
  const std::string& file = w.words[0];
  const std::string& csvPath = w.words[1];
  // Done after the check for empty words, so output is never empty from here on. Without --output
  // the result goes back over FILE.
  if (output.empty()) output = file;

  // Static storage keeps the whole data file image off the stack.
  static FT50DATAFILE doc;
  if (!CliLoad(DataFileKind::Rdf, &doc, file)) return CLI_EXIT_FAILED;
  // A file that cannot be replaced is said before the report, not after it.
  if (!dryRun && !CliCanWrite(output)) return CLI_EXIT_FAILED;
  const bool fromInput = csvPath == kCliStdStream;
  const std::string csvName = fromInput ? "standard input" : csvPath;
  std::ifstream file_in;
  if (fromInput) {
#ifdef _WIN32
    _setmode(_fileno(stdin), _O_BINARY);  // the bytes as they are
#endif
  } else {
    if (!CliCanRead(csvPath)) return CLI_EXIT_FAILED;
    // Binary for the same reason as standard input above: in UTF-16 a byte such as 0x0A or 0x1A
    // can be half of a character, and text mode on Windows would change the data or end it there.
    file_in.open(FsPath(csvPath), std::ios::binary);
    // The open is tested even though CliCanRead has passed, since the file can vanish or be locked
    // between the two.
    if (!file_in.is_open()) {
      CliError(csvPath + ": " + CliReasonText(LastFileError()));
      return CLI_EXIT_FAILED;
    }
  }
  // Only a reference, so file_in is declared outside the branch that opens it and lives until the
  // function returns.
  std::istream& in = fromInput ? std::cin : file_in;
  // The report is printed as the rows are read, in the file's order, so a
  // long file needs no memory for it.  --quiet keeps only the summary.
  auto report_line = [quiet](const std::string& line) {
    if (!quiet) PrintLine(line);
  };
  // Worked out from the document as loaded, before any row is applied, and told about --replace as
  // well. Without --first a default CsvPlacement is passed.
  const CsvPlacement placement = first > 0 ? CsvPlaceFrom(first, doc, replace) : CsvPlacement{};
  CsvReport report;
  // The callbacks hold references to doc and report_line, which is sound because ReadChannelsCsv
  // is called while both are still in scope.
  report.onNotice = [&](const std::string& notice) { report_line(notice); };
  report.onSkip = [&](const CsvSkippedRow& row) { report_line(CsvSkipLine(row)); };
  report.onRow = [&](const CsvChannelRow& row) {
    // Notes are printed whether or not the row was placed; the line naming its channel appears
    // only for a placed row.
    if (row.placed) report_line(CsvPlacedLine(row, doc));
    for (const std::string& note : row.notes) report_line(CsvNoteLine(row, note));
  };
  // Reading only gathers the accepted rows in imp; ApplyChannelsCsv further down puts them into
  // doc. A refusal found here therefore leaves the loaded document as it was.
  const CsvImport imp = ReadChannelsCsv(in, GetNumMemChans(&doc), placement, report);
  if (!imp.refusal.empty()) {
    // stdout is buffered and the error goes out separately, so without this flush the error could
    // appear above report lines printed earlier.
    std::fflush(stdout);
    CliError(csvName + ": " + imp.refusal);
    return CLI_EXIT_FAILED;
  }
  // Rows that were refused and rows that found no channel count alike: 3 skipped and 2 unplaced
  // give 5 in the summary and exit status 3.
  const long leftOut = imp.skippedCount + imp.unplacedCount;
  // No row went in: the file stays as it is, and the report says so.
  if (imp.rows.empty()) {
    PrintLine(CsvSummary(0, leftOut, dryRun));
    std::fflush(stdout);
    CliError(csvName + ": no channels to import; " + output + " was not changed");
    return leftOut > 0 ? CLI_EXIT_SKIPPED : CLI_EXIT_FAILED;
  }
  // The merged result can be refused as a whole even when each row passed. The message names FILE
  // rather than the CSV, and returning here means the save below is not reached, so nothing on
  // disk changes.
  if (!ApplyChannelsCsv(&doc, imp, replace)) {
    std::fflush(stdout);
    CliError(file + ": " + Tr(kMsgCsvChannel1));
    return CLI_EXIT_FAILED;
  }
  // The summary comes once the result is safely written, so it never
  // stands above a failed write.
  if (!imp.stopped.empty()) report_line(imp.stopped);
  // Asked after the rows were applied, because an imported name can clash with one on a channel
  // that kept its contents, and only the updated doc holds both.
  for (const std::string& line : CsvNameCollisions(imp, doc)) report_line(line);
  std::fflush(stdout);
  // A dry run goes through every step up to this one on the copy in memory, so its report matches
  // a real import; only the save is left out.
  if (!dryRun && !CliSave(&doc, output)) return CLI_EXIT_FAILED;
  // Goes through PrintLine and not report_line, so --quiet still shows it.
  PrintLine(CsvSummary(imp.rows.size(), leftOut, dryRun));
  // Errors on buffered output may show up only at the flush, for instance when stdout is
  // redirected to a full disk.
  if (std::fflush(stdout) != 0) return CLI_EXIT_FAILED;
  return leftOut > 0 ? CLI_EXIT_SKIPPED : CLI_EXIT_OK;
}

}  // namespace

// A const object at namespace scope is private to its source file by default; extern lets the
// command be reached from others. The fields are the command's word, its usage line, the help text
// and the function to run.
extern const CliCommand CmdImport = {
    "import",
    "import [--replace] [--first=N] [--dry-run] [--quiet] [--output=OUT] FILE IN.csv",
    N_("    Reads the CSV channel list IN.csv (\"-\": standard input) into the radio\n"
    "    data file FILE.  The Location column takes 1 to 110 or L1 to U5.  The\n"
    "    separator (comma, semicolon or tab) is the one of the header line; a file\n"
    "    that is not UTF-8 is read as Windows-1252, and says so; UTF-16 with its\n"
    "    byte-order mark is read too.  Rows without a header line are read in the\n"
    "    export's order of columns, and a decimal comma where semicolons or tabs\n"
    "    separate the columns as the point, each with a line saying so.  Each row\n"
    "    is checked as the channel editor checks a channel; a row the FT-50 cannot\n"
    "    hold (a transmit frequency the radio could not receive, too) is left\n"
    "    out with a line naming its line number, Location and the reason, and every\n"
    "    change made on the way in (a name cut to four characters, NFM stored as\n"
    "    FM, the band's usual shift for a + or - row without Offset, Locations 101\n"
    "    to 110 as the scan limits L1 to U5) has its line too.  Names that now\n"
    "    stand for several channels are listed.  Then comes the summary \"Imported\n"
    "    N channels, skipped M\".  Channels the list does not name keep their\n"
    "    contents; channel 1 must stay in use.  The file is replaced only once the\n"
    "    new one is completely written, and never when it is read-only: that is\n"
    "    said before the report.  A list that brings no channel leaves the file\n"
    "    as it is and says so.\n"
    "      --replace       clear every channel before importing\n"
    "      --first=N       ignore the Locations: put the rows into the free channels\n"
    "                      from N (1 to 110, or L1 to U5) on, in the file's order,\n"
    "                      saying which channel each went to; stop when the\n"
    "                      channels run out, naming the first row left out\n"
    "      --dry-run       report what would happen (\"Would import N channels\")\n"
    "                      and write nothing\n"
    "      --quiet         print only the errors and the summary line\n"
    "      --output=OUT    write the result to OUT and leave FILE as it is\n"
    "    Exit status 0 when every row went in, 3 when some were left out, 1 when\n"
    "    the list or the file was refused, or no row went in, and nothing was\n"
    "    written."),
    RunImport,
};
