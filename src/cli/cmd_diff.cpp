// quorlin-cli diff A B: what differs between two radio data files, as the
// write review shows it.

#include <cstdio>
#include <cstring>
#include <memory>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_host.h"
#include "forms/docdiff.h"
#include "radio/datafile.h"
#include "radio/catalog.h"

namespace {

// Differences are a normal result, kept apart from trouble so that a script can tell the two
// statuses from each other.
constexpr int kExitDiffer = 1;
constexpr int kExitTrouble = 2;  // as diff(1): a file that does not load

// Checks the options first, then the number of words, so both files are opened only for a
// well-formed command line.
int RunDiff(const CliCommand& self, const std::vector<std::string>& args) {
  const CliWords w = SplitWords(args);
  if (!w.options.empty()) return UsageError(Fill(Tr("%s: unknown option '%s'"), {std::string(self.name), w.options.front()}));
  if (w.words.size() < 2) return UsageError(Fill(Tr("%s: needs two files"), {std::string(self.name)}));
  if (w.words.size() > 2) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {std::string(self.name), w.words[2]}));
  // The two documents are held on the heap, which keeps these large records off the stack.
  auto a = std::make_unique<FT50DATAFILE>();
  auto b = std::make_unique<FT50DATAFILE>();
  // Loading stops at the first failure: when A does not load, B is not tried.
  if (!CliLoadEither(a.get(), w.words[0]) || !CliLoadEither(b.get(), w.words[1])) return kExitTrouble;
  const DocDiff diff = CompareDocs(*a, *b, DiffScope::File);
  for (const std::string& line : DiffReportLines(diff)) std::printf("%s\n", line.c_str());
  // Output is buffered, so a full disk may show only at the flush. Checking it keeps a lost report
  // from ending with status 0 or 1.
  if (std::fflush(stdout) != 0) return kExitTrouble;
  return diff.Empty() ? CLI_EXIT_OK : kExitDiffer;
}

}  // namespace

// A const object at namespace scope is private to its source file unless declared extern, and the
// command must be reachable from outside.
extern const CliCommand CmdDiff = {
    "diff",
    "diff A B",
    N_("    Compares two radio data files (or templates) and prints what differs\n"
    "    from A to B, as the review before a write shows it: the channel lines\n"
    "    added, removed, moved and changed (with the fields that changed), the\n"
    "    VFO and home records, channels not in use whose stored bytes changed,\n"
    "    the settings, paging options, CW identifier, code memories and autodial\n"
    "    numbers by their labels, the comment and header fields, and a count of\n"
    "    the bytes that nothing names.\n"
    "    Prints nothing when they are the same.\n"
    "    Exit status: 0 the same, 1 they differ, 2 a file does not load (the\n"
    "    reason is on standard error) or the command line is wrong."),
    RunDiff,
};
