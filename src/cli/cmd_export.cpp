// quorlin-cli export FILE [OUT.csv]: the channels in use of a radio data file
// as a CSV channel list, on standard output or into OUT.csv.

#include <cstdio>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_host.h"
#include "radio/chancsv.h"
#include "radio/datafile.h"
#include "radio/catalog.h"

namespace {

// Takes one or two words and no options; a usage mistake returns before any file is opened.
int RunExport(const CliCommand& self, const std::vector<std::string>& args) {
  const CliWords w = SplitWords(args);
  const std::string name = self.name;
  if (!w.options.empty()) return UsageError(Fill(Tr("%s: unknown option '%s'"), {name, w.options.front()}));
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing FILE"), {name}));
  if (w.words.size() > 2) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {name, w.words[2]}));
  // Catches an empty argument, as from an unset shell variable, before it is used as a path.
  for (const std::string& word : w.words) {
    if (word.empty()) return UsageError(Fill(Tr("%s: a file name is empty"), {name}));
  }
  // Static storage keeps the large document off the stack.
  static FT50DATAFILE doc;
  if (!CliLoad(DataFileKind::Rdf, &doc, w.words[0])) return CLI_EXIT_FAILED;
  // The whole list is built in memory after a successful load, so a FILE that does not load leaves
  // OUT.csv untouched.
  const std::string csv = ExportChannelsCsv(doc);
  // Leaving out OUT.csv is treated as naming the standard stream, so one call serves both cases.
  const std::string out = w.words.size() == 1 ? kCliStdStream : w.words[1];
  return CliWriteOut(csv.data(), csv.size(), out) ? CLI_EXIT_OK : CLI_EXIT_FAILED;
}

}  // namespace

// Without extern this const object would be visible only inside its own source file.
extern const CliCommand CmdExport = {
    "export",
    "export FILE [OUT.csv]",
    N_("    Writes the channels in use of the radio data file FILE as a CSV channel\n"
    "    list, the layout other radio programmers read: a header line naming the\n"
    "    columns, then one row per channel.  The list goes to standard output\n"
    "    (also when OUT.csv is \"-\"), or into OUT.csv, which is replaced only once\n"
    "    the new one is completely written.  A device or a pipe named as OUT.csv\n"
    "    is written into, never replaced."),
    RunExport,
};
