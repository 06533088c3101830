// quorlin-cli merge [--start=N] [--overwrite] [--key=TEXT] [--ham-only]
// [--output=OUT] TARGET SOURCE: Memory > Merge from... for scripts.

#include <cstdio>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_host.h"
#include "radio/datafile.h"
#include "radio/memchan.h"
#include "radio/merge.h"
#include "radio/catalog.h"
#include "radio/utf8text.h"

namespace {

// What TakeOptions gathers for RunMerge: the settings handed to the merge functions, and the start
// and output that only the command itself uses.
struct MergeOptions {
  MergeSettings settings;
  // Kept apart from start so that an explicit --start=0 is passed on to CheckMerge rather than
  // taken for "not given" and replaced by the default.
  bool haveStart = false;
  long start = 0;
  // Empty means the result goes back to TARGET; TakeOptions refuses an empty --output, so the two
  // cases cannot be confused.
  std::string output;
};

// A whole number, however large (held at a value no document reaches).
bool ParseStart(const std::string& text, long& value) {
  // Without this test an empty text would pass the loop untouched and count as 0.
  if (text.empty()) return false;
  long v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    // Digits stop being added once v reaches 1000000, so v never exceeds 9999999 and cannot
    // overflow a 32-bit long: "99999999999" stays at 9999999. The loop still runs to the end, so a
    // stray letter after many digits is refused too.
    if (v < 1000000) v = v * 10 + (c - '0');
  }
  // Written only on success; after a refusal the caller's value is unchanged.
  value = v;
  return true;
}

// Returns CLI_EXIT_OK or the status of the usage error it has reported, which RunMerge passes on.
// When an option is repeated, the last one wins.
int TakeOptions(const std::string& name, const std::vector<std::string>& options, MergeOptions& o) {
  for (const std::string& opt : options) {
    if (opt.rfind("--start=", 0) == 0) {
      if (!ParseStart(opt.substr(8), o.start)) return UsageError(Fill(Tr("%s: --start needs a channel number"), {name}));
      o.haveStart = true;
    } else if (opt == "--overwrite") {
      o.settings.bOverwrite = 1;
    } else if (opt == "--ham-only") {
      o.settings.bHamOnly = 1;
    } else if (opt.rfind("--key=", 0) == 0) {
      const std::string key = opt.substr(6);
      // Checked before SetKey so that a key that is too long is refused rather than stored.
      if (key.size() > static_cast<std::size_t>(MERGE_KEY_MAX)) {
        return UsageError(Fill(Tr("%s: --key holds at most 31 characters"), {name}));
      }
      o.settings.bUseKey = 1;
      o.settings.SetKey(key);
    } else if (opt.rfind("--output=", 0) == 0) {
      o.output = opt.substr(9);
      if (o.output.empty()) return UsageError(Fill(Tr("%s: --output needs a file"), {name}));
    } else {
      return UsageError(Fill(Tr("%s: unknown option '%s'"), {name, opt}));
    }
  }
  return CLI_EXIT_OK;
}

// Both files are loaded first, then the counts are printed, then CheckMerge decides whether
// DoMerge may run. The document changes in memory only after that check, and the disk only at the
// final CliSave.
int RunMerge(const CliCommand& self, const std::vector<std::string>& args) {
  const std::string name = self.name;
  const CliWords w = SplitWords(args);
  MergeOptions o;
  if (int rc = TakeOptions(name, w.options, o); rc != CLI_EXIT_OK) return rc;
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing TARGET"), {name}));
  if (w.words.size() < 2) return UsageError(Fill(Tr("%s: missing SOURCE"), {name}));
  if (w.words.size() > 2) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {name, w.words[2]}));
  const std::string& target = w.words[0];
  const std::string& source = w.words[1];
  if (target.empty() || source.empty()) return UsageError(Fill(Tr("%s: TARGET and SOURCE must not be empty"), {name}));

  static FT50DATAFILE doc;
  CliMessageHost host;
  // The target is loaded before the source is looked at, so when both are bad the target is the
  // one reported.
  if (!CliLoad(DataFileKind::Rdf, &doc, target)) return CLI_EXIT_FAILED;
  MergeSource src;
  if (!CliCanRead(source)) return CLI_EXIT_FAILED;
  // The loader's words for a source it refuses, as the command line says
  // them: the file first, then why.
  struct SourceWords : MessageHost {
    // A reference, valid because source refers to a word in w, which outlives this object.
    const std::string& path;
    explicit SourceWords(const std::string& p) : path(p) {}
    // Turns the loader's message boxes into one error line and answers Ok at once, as there is
    // nobody to ask. A text it does not recognise is passed on as it stands.
    MsgAnswer ShowMessage(const std::string& text, const std::string&, MsgIcon, MsgButtons) override {
      std::string reason = text;
      // The refusal as the merge words it, translated, up to the file's name.
      const std::string notRadioFile = Tr(kMsgMergeNotRadioFile);
      // The message carries a file name where its format has "%s", so only the part before that
      // can be compared. Searching backwards from position 0 makes this a "starts with" test.
      if (text.rfind(notRadioFile.substr(0, notRadioFile.find("%s")), 0) == 0) reason = Tr("not a radio data file");
      if (text == kMsgMergeBadFormat) reason = Tr("radio data file has invalid format");
      CliError(path + ": " + reason);
      return MsgAnswer::Ok;
    }
  } sourceWords(source);
  // The reason for a refusal has already gone out through sourceWords, so no second message is
  // added here.
  if (!LoadFileForMerge(sourceWords, source, src)) return CLI_EXIT_FAILED;

  // What the dialog shows when it opens.
  const long start = o.haveStart ? o.start : FindStartBiggestUnusedMemory(&doc) + 1;
  // The radio name is held as Latin-1, so it is converted for a terminal that expects UTF-8.
  std::printf(Tr("Radio Type: %s\n"), Latin1ToUtf8(src.hdr.radioName).c_str());
  std::printf(Tr("Available memories: %d\n"), CountAvailable(src));
  std::printf(Tr("Selected: %d\n"), CountSelected(src, o.settings));
  std::printf(Tr("Starting memory channel: %ld\n"), start);
  // Puts these lines ahead of any error from the check below when both streams go to the same
  // place.
  std::fflush(stdout);

  // Takes start as a long, so even an oversized --start arrives whole; the narrowing to int for
  // DoMerge comes only after the check has accepted it.
  const MergeCheck check = CheckMerge(&doc, src, o.settings, start);
  if (check != MergeCheck::Ok) {
    host.ShowMessage(MergeCheckText(check), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return CLI_EXIT_FAILED;
  }
  DoMerge(&doc, src, o.settings, static_cast<int>(start));
  // Has to run between the merge and the save, so that what it brings up to date is part of the
  // file written.
  SyncChangesToMemory(&doc);
  // With --output the merged document goes to that file and TARGET is only read.
  return CliSave(&doc, o.output.empty() ? target : o.output) ? CLI_EXIT_OK : CLI_EXIT_FAILED;
}

}  // namespace

// Declared extern because a namespace-level const would otherwise be visible in this source file
// alone.
extern const CliCommand CmdMerge = {
    "merge",
    "merge [--start=N] [--overwrite] [--key=TEXT] [--ham-only] [--output=OUT] TARGET SOURCE",
    N_("    Merges channels of the radio data file SOURCE into TARGET, as Memory >\n"
    "    Merge from... does: the channels of SOURCE in use and inside the radio's\n"
    "    range are placed one after another from the starting channel on.\n"
    "    Prints the source's \"Radio Type\", the available and selected counts and\n"
    "    the starting channel.\n"
    "    --start=N      first channel to fill, 1-110 (default: the beginning of\n"
    "                   the longest run of free channels)\n"
    "    --overwrite    channels in use may be replaced (otherwise the selected\n"
    "                   channels must fit the free run at the starting channel)\n"
    "    --key=TEXT     only channels whose comment holds TEXT, in any letter\n"
    "                   case (at most 31 characters)\n"
    "    --ham-only     only channels in 144-148 MHz and 430-450 MHz\n"
    "    --output=OUT   write the result to OUT; TARGET stays as it is (default:\n"
    "                   TARGET is replaced, once the new file is completely written)\n"
    "    When the channels cannot be merged the reason is printed on standard\n"
    "    error and nothing is written."),
    RunMerge,
};
