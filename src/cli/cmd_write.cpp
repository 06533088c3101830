// quorlin-cli write [--port=PATH] [--template=FILE | --no-template] FILE:
// "Send data to..." on the terminal.

#include <cstdio>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_radio.h"

#include "radio/datafile.h"
#include "radio/catalog.h"

namespace {

constexpr const char* kCliNoTemplate =
    N_("No template file chosen.  Name one with --template=FILE (make one from the radio\n"
       "with \"quorlin-cli template NAME\"), or send the file as it is with --no-template.");

// Whatever can be checked without the radio is checked before OpenPort, so a wrong option or an
// unreadable file ends the run before the port is opened. A wrong command line returns
// CLI_EXIT_USAGE; a file, port or transfer that fails returns CLI_EXIT_FAILED.
int RunWrite(const CliCommand& self, const std::vector<std::string>& args) {
  const std::string name = self.name;
  CliWords w = SplitWords(args);
  CliRadioSession session;
  // The session must take its own options first, because the loop below rejects every option
  // except the two template ones.
  if (!session.TakePortOption(name, w.options)) return CLI_EXIT_USAGE;
  if (!session.TakeTraceAndBackupOptions(name, w.options, false)) return CLI_EXIT_USAGE;
  bool haveTemplate = false, noTemplate = false;
  std::string templateFile;
  for (const std::string& o : w.options) {
    if (o.rfind("--template=", 0) == 0) {
      // The prefix "--template=" is 11 characters long, so "--template=usa.tpl" leaves "usa.tpl".
      // When the option is repeated, the last file wins.
      templateFile = o.substr(11);
      if (templateFile.empty()) return UsageError(Fill(Tr("%s: --template needs a template file"), {name}));
      haveTemplate = true;
    } else if (o == "--no-template") {
      noTemplate = true;
    } else {
      return UsageError(Fill(Tr("%s: unknown option '%s'"), {name, o}));
    }
  }
  // Tested after the loop, so the clash is found in whichever order the two options come.
  if (haveTemplate && noTemplate) return UsageError(Fill(Tr("%s: give --template=FILE or --no-template, not both"), {name}));
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing FILE"), {name}));
  if (w.words.size() > 1) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {name, w.words[1]}));
  const std::string file = w.words.front();
  if (file.empty()) return UsageError(Fill(Tr("%s: FILE is empty"), {name}));

  // The options hold for this run only; the settings keep their values.
  if (haveTemplate) {
    session.settings.pszTemplateFile = templateFile;
    // Naming a template also turns its use on, even where the settings have it off. With neither
    // option given, the settings decide.
    session.settings.bUseTemplate = 1;
  }
  if (noTemplate) session.settings.bUseTemplate = 0;

  if (!CliLoad(DataFileKind::Rdf, &session.doc.Doc, file)) return CLI_EXIT_FAILED;
  // The dialog's own words name its buttons; here the options are the way.
  if (session.settings.bUseTemplate && session.settings.pszTemplateFile.empty()) {
    // Reached only through the settings, with template use on but no file chosen, since an empty
    // --template= was refused above.
    session.messages.ShowMessage(kCliNoTemplate, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return CLI_EXIT_FAILED;
  }
  // A template that does not load is found out before the radio is asked
  // to listen.
  if (session.settings.bUseTemplate) {
    // This load is only a trial: tpl is not used again, and CloneWriter::Start reads the template
    // file itself.
    static FT50DATAFILE tpl;
    if (!CliLoad(DataFileKind::Tpl, &tpl, session.settings.pszTemplateFile)) return CLI_EXIT_FAILED;
  }
  if (!session.CanWriteTrace()) return CLI_EXIT_FAILED;
  // Ctrl-C is caught before the port opens, so it always cancels the
  // transfer cleanly, however soon it comes.
  CatchInterrupt();
  if (!session.OpenPort()) return CLI_EXIT_FAILED;
  // A writer lays the template over the very image it is given, so it gets the one in EdDoc and
  // Doc stays as loaded from FILE.
  session.doc.EdDoc = session.doc.Doc;
  const int ok = session.Transfer([&](CloneEnv& e) { return session.WriteRadio(e, &session.doc.EdDoc.image); });
  // Here non-zero means success, unlike the dialog results, where 0 does.
  return ok ? CLI_EXIT_OK : CLI_EXIT_FAILED;
}

}  // namespace

// The extern is needed: a const object at namespace scope is otherwise local to its file, and the
// command table in main.cpp could not link to it.
extern const CliCommand CmdWrite = {
    "write",
    "write [--port=PATH] [--template=FILE | --no-template] [--trace=FILE] FILE",
    N_("    Sends the radio data file FILE to the radio (\"Send data to...\"): put\n"
    "    the FT-50 into clone load mode as the steps say; the radio-specific\n"
    "    bytes come from the template file, the blocks go out with their\n"
    "    progress on standard error, and the closing advice is printed.\n"
    "    --port=PATH      the serial port (default: the one chosen in Quorlin)\n"
    "    --template=FILE  lay this template over the image (default: Quorlin's\n"
    "                     chosen template, when its \"Use template file\" is on)\n"
    "    --no-template    send the image exactly as it is in FILE\n"
    "    --trace=FILE     write every byte sent and received, with its time in\n"
    "                     milliseconds and its direction, to the text file FILE\n"
    "    On a transfer error the message is shown and, when standard input is a\n"
    "    terminal, Retry or Cancel is asked; otherwise the write stops."),
    RunWrite,
};
