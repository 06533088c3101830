// quorlin-cli template [--port=PATH] NAME: "Create template" on the terminal.

#include <cstdio>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_radio.h"
#include "clone/templates.h"
#include "radio/datafile.h"
#include "radio/catalog.h"

namespace {

int RunTemplate(const CliCommand& self, const std::vector<std::string>& args) {
  const std::string name = self.name;
  CliWords w = SplitWords(args);
  CliRadioSession session;
  if (!session.TakePortOption(name, w.options, true)) return CLI_EXIT_USAGE;
  if (!session.TakeTraceAndBackupOptions(name, w.options, true)) return CLI_EXIT_USAGE;
  if (!w.options.empty()) return UsageError(Fill(Tr("%s: unknown option '%s'"), {name, w.options.front()}));
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing NAME"), {name}));
  if (w.words.size() > 1) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {name, w.words[1]}));

  // The template is saved in the data folder: a file there that cannot be
  // written is found out before the radio is read.
  if (!CliCanWrite(TemplatePath(session.settings.EffectiveDataDir(), w.words.front())) ||
      !session.CanWriteTrace()) {
    return CLI_EXIT_FAILED;
  }
  // Ctrl-C is caught before the port opens, so it always cancels the
  // transfer cleanly, however soon it comes.
  CatchInterrupt();
  if (!session.OpenPort()) return CLI_EXIT_FAILED;
  session.templateName = w.words.front();
  if (!session.GetData(true)) {
    std::fprintf(stderr, "%s\n", Tr(kCliNothingSaved));
    return CLI_EXIT_FAILED;
  }
  if (!session.templateSaved) return CLI_EXIT_FAILED;
  std::fprintf(stderr, Tr("Template saved as %s\n"), session.settings.pszTemplateFile.c_str());
  return CLI_EXIT_OK;
}

}  // namespace

extern const CliCommand CmdTemplate = {
    "template",
    "template [--port=PATH|auto|auto:PATH,PATH] [--timeout=SECONDS] [--trace=FILE] [--no-backup] NAME",
    N_("    Reads the radio (\"Create template\") as \"read\" does and saves what it\n"
    "    sent as a template in Quorlin's data folder (the documents folder while\n"
    "    none is set): the first 8 characters of NAME, cut at a \".\" and then at\n"
    "    a blank, with \".tpl\".  The template becomes the one writes use.\n"
    "    --port=PATH  the serial port (default: the one chosen in Quorlin)\n"
    "    --port=auto, --port=auto:PATH,PATH\n"
    "                 find the radio by listening, as \"read\" does\n"
    "    --timeout=SECONDS\n"
    "                 give up when the radio has not begun to send within SECONDS\n"
    "    --trace=FILE write every byte sent and received, with its time in\n"
    "                 milliseconds and its direction, to the text file FILE\n"
    "    --no-backup  do not keep a copy of the read in the backup folder"),
    RunTemplate,
};
