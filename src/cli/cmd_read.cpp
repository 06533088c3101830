// quorlin-cli read [--port=PATH] FILE: "Get data from..." on the terminal.

#include <cstdio>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_radio.h"
#include "radio/datafile.h"
#include "radio/catalog.h"

namespace {

// The order is the point here: everything that can fail without the radio is tried first, then the
// port is opened, the image received, and only a complete image is saved.
int RunRead(const CliCommand& self, const std::vector<std::string>& args) {
  // Not const, because the session takes the options it knows out of w.options.
  CliWords w = SplitWords(args);
  CliRadioSession session;
  // A false result means the option was given wrongly, and the command ends with the usage status.
  // The final argument is true here and in the template command alike.
  if (!session.TakePortOption(self.name, w.options, true)) return CLI_EXIT_USAGE;
  if (!session.TakeTraceAndBackupOptions(self.name, w.options, true)) return CLI_EXIT_USAGE;
  // Relies on the two calls above having removed their own options: whatever is left is unknown,
  // and the first of them is named.
  if (!w.options.empty()) return UsageError(Fill(Tr("%s: unknown option '%s'"), {std::string(self.name), w.options.front()}));
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing FILE"), {std::string(self.name)}));
  if (w.words.size() > 1) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {std::string(self.name), w.words[1]}));
  const std::string file = w.words.front();
  if (file.empty()) return UsageError(Fill(Tr("%s: FILE is empty"), {std::string(self.name)}));

  // A file that cannot be written is found out before the radio is read,
  // not after: the user would have to go through the radio's steps again.
  if (!CliCanWrite(file) || !session.CanWriteTrace()) return CLI_EXIT_FAILED;
  // Ctrl-C is caught before the port opens, so it always cancels the
  // transfer cleanly, however soon it comes.
  CatchInterrupt();
  // Comes after CatchInterrupt and before GetData, which needs the open port.
  if (!session.OpenPort()) return CLI_EXIT_FAILED;
  // The argument is false for a plain read; the template command passes true and then looks at the
  // session's template fields instead of saving a document itself.
  if (!session.GetData(false)) {
    // Tells the user that the failed or cancelled transfer left FILE as it was, since CliSave is
    // reached only after a complete one.
    std::fprintf(stderr, "%s\n", Tr(kCliNothingSaved));
    return CLI_EXIT_FAILED;
  }
  // The received image lives in the session's own document, so the session must still exist at
  // this point. The save can fail although CliCanWrite passed earlier, for instance when the disk
  // has filled up meanwhile.
  if (!CliSave(&session.doc.Doc, file)) return CLI_EXIT_FAILED;
  // Goes to standard error like the other messages of this command, which leaves standard output
  // free of status text.
  std::fprintf(stderr, Tr("Saved %s\n"), file.c_str());
  return CLI_EXIT_OK;
}

}  // namespace

// The extern makes the command reachable from other source files, which a plain const at this
// level would not be.
extern const CliCommand CmdRead = {
    "read",
    "read [--port=PATH|auto|auto:PATH,PATH] [--timeout=SECONDS] [--trace=FILE] [--no-backup] FILE",
    N_("    Reads the radio (\"Get data from...\"): put the FT-50 into clone send\n"
    "    mode as the steps say; the image is received block by block with its\n"
    "    progress on standard error, and saved as the radio data file FILE.\n"
    "    --port=PATH  the serial port of the clone cable (default: the port\n"
    "                 chosen in Quorlin, kept in its settings)\n"
    "    --port=auto  find the radio: listen on every serial port the system\n"
    "                 lists (opened for reading, nothing sent) and read from the\n"
    "                 one on which the radio starts to send; a port that does not\n"
    "                 open is named and skipped.  The port found becomes the\n"
    "                 chosen one, so the write that follows uses it\n"
    "    --port=auto:PATH,PATH\n"
    "                 the same, listening on the named devices only\n"
    "    --timeout=SECONDS\n"
    "                 give up when the radio has not begun to send within\n"
    "                 SECONDS (without it the read waits until Ctrl-C)\n"
    "    --trace=FILE write every byte sent and received, with its time in\n"
    "                 milliseconds and its direction, to the text file FILE\n"
    "    --no-backup  do not keep a copy in Quorlin's backup folder (without it\n"
    "                 every read is kept there too, as File > Open backup...\n"
    "                 shows; the 50 newest are kept)\n"
    "    On a transfer error the message is shown and, when standard input is a\n"
    "    terminal, Retry or Cancel is asked; otherwise the read stops.  A failed\n"
    "    or cancelled read (Ctrl-C cancels) writes nothing."),
    RunRead,
};
