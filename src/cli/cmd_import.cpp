// quorlin-cli import [--replace] [--dry-run] [--output=OUT] FILE IN.csv: the
// channels of a CSV channel list into a radio data file, through the same
// checks as the channel editor.

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "cli/cli.h"
#include "cli/cli_host.h"
#include "radio/chancsv.h"
#include "radio/datafile.h"
#include "radio/memchan.h"

namespace {

// Some rows were left out; the rest went in.
constexpr int CLI_EXIT_SKIPPED = 3;

void PrintLine(const std::string& line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
}

int RunImport(const CliCommand& self, const std::vector<std::string>& args) {
  const CliWords w = SplitWords(args);
  const std::string name = self.name;
  bool replace = false;
  bool dryRun = false;
  std::string output;
  for (const std::string& o : w.options) {
    if (o == "--replace") {
      replace = true;
    } else if (o == "--dry-run") {
      dryRun = true;
    } else if (o.rfind("--output=", 0) == 0) {
      output = o.substr(9);
      if (output.empty()) return UsageError(name + ": --output= needs a file name");
    } else {
      return UsageError(name + ": unknown option '" + o + "'");
    }
  }
  if (w.words.empty()) return UsageError(name + ": missing FILE");
  if (w.words.size() == 1) return UsageError(name + ": missing IN.csv");
  if (w.words.size() > 2) return UsageError(name + ": unexpected word '" + w.words[2] + "'");
  for (const std::string& word : w.words) {
    if (word.empty()) return UsageError(name + ": a file name is empty");
  }
  const std::string& file = w.words[0];
  const std::string& csvPath = w.words[1];
  if (output.empty()) output = file;

  static FT50DATAFILE doc;
  CliMessageHost host;
  if (!LoadRdfFile(host, &doc, file)) return CLI_EXIT_FAILED;
  std::error_code ec;
  std::ifstream in;
  if (!std::filesystem::is_directory(csvPath, ec)) in.open(csvPath, std::ios::binary);
  if (!in.is_open()) {
    host.ShowMessage("Cannot open file:\n" + csvPath, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return CLI_EXIT_FAILED;
  }
  // The report is printed as the rows are read, in the file's order, so a
  // long file needs no memory for it.
  const CsvImport imp = ReadChannelsCsv(
      in, GetNumMemChans(&doc), [](const CsvSkippedRow& row) { PrintLine(CsvSkipLine(row)); },
      [](const CsvChannelRow& row) {
        for (const std::string& note : row.notes) PrintLine(CsvNoteLine(row, note));
      });
  if (!imp.refusal.empty()) {
    std::fflush(stdout);
    host.ShowMessage(CsvRefusalText(csvPath, imp.refusal), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return CLI_EXIT_FAILED;
  }
  if (!ApplyChannelsCsv(&doc, imp, replace)) {
    std::fflush(stdout);
    host.ShowMessage(kMsgCsvChannel1, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return CLI_EXIT_FAILED;
  }
  // The summary comes once the result is safely written, so it never
  // stands above a failed write.
  std::fflush(stdout);
  if (!dryRun && !SaveDataFile(host, &doc, output)) return CLI_EXIT_FAILED;
  PrintLine(CsvSummary(imp.rows.size(), imp.skippedCount));
  if (std::fflush(stdout) != 0) return CLI_EXIT_FAILED;
  return imp.skippedCount > 0 ? CLI_EXIT_SKIPPED : CLI_EXIT_OK;
}

}  // namespace

extern const CliCommand CmdImport = {
    "import",
    "import [--replace] [--dry-run] [--output=OUT] FILE IN.csv",
    "    Reads the CSV channel list IN.csv into the radio data file FILE.  Each row\n"
    "    is checked as the channel editor checks a channel; a row the FT-50 cannot\n"
    "    hold is left out with a line naming its line number, Location and the\n"
    "    reason.  Then comes the summary \"Imported N channels, skipped M\".\n"
    "    Channels the list does not name keep their contents; channel 1 must stay\n"
    "    in use.  The file is replaced only once the new one is completely written.\n"
    "      --replace       clear every channel before importing\n"
    "      --dry-run       report what would happen and write nothing\n"
    "      --output=OUT    write the result to OUT and leave FILE as it is\n"
    "    Exit status 0 when every row went in, 3 when some were left out, 1 when\n"
    "    the list or the file was refused and nothing was written.",
    RunImport,
};
