// quorlin-cli: the radio files of the Yaesu FT-50 from scripts and terminals.
//
// Each command lives in a file of its own (cmd_<name>.cpp) that defines one
// CliCommand; adding a command is that file, one line in CLI_COMMANDS below
// and one line in CMakeLists.txt.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "build_info.h"
#include "radio/catalog.h"
#include "cli/cli_platform.h"
#include "forms/language.h"
#ifdef QUORLIN_CLI_WIN32
#include "hoststd/win_language.h"
#endif
#include "cli/cli.h"
#ifdef QUORLIN_CLI_WIN32
#include "hoststd/win_args.h"
#endif

// The commands, in the order --help lists them.
#define CLI_COMMANDS(X) \
  X(CmdNew)             \
  X(CmdList)            \
  X(CmdInfo)            \
  X(CmdDiff)            \
  X(CmdExport)          \
  X(CmdImport)          \
  X(CmdMerge)           \
  CLI_PRINT_COMMANDS(X) \
  CLI_RADIO_COMMANDS(X)

// Printing needs Qt's PDF writer.
#ifdef QUORLIN_CLI_PRINT
#define CLI_PRINT_COMMANDS(X) X(CmdPrint)
#else
#define CLI_PRINT_COMMANDS(X)
#endif

// The radio commands need the serial port adapter (built with Qt).
#ifdef QUORLIN_CLI_RADIO
#define CLI_RADIO_COMMANDS(X) X(CmdRead) X(CmdWrite) X(CmdTemplate)
#else
#define CLI_RADIO_COMMANDS(X)
#endif

#define CLI_DECLARE(cmd) extern const CliCommand cmd;
CLI_COMMANDS(CLI_DECLARE)
#undef CLI_DECLARE

namespace {

#define CLI_ENTRY(cmd) &cmd,
const CliCommand* const kCommands[] = {CLI_COMMANDS(CLI_ENTRY)};
#undef CLI_ENTRY

bool IsHelpWord(const std::string& w) { return w == "--help" || w == "-h"; }

void PrintCommandHelp(const CliCommand& cmd) {
  std::printf("  %s %s\n%s\n", CLI_PROGRAM, cmd.synopsis, Tr(cmd.help));
}

void PrintHelp() {
  std::printf(Tr("Usage: %s COMMAND [ARGUMENTS]\n"
                 "       %s COMMAND --help\n"
                 "       %s --help\n"
                 "       %s --version\n"
                 "\n"
                 "Works with the radio data files (.rdf) and template files (.tpl) of the\n"
                 "Yaesu FT-50, the same files the Quorlin program opens and saves.\n"
                 "\n"
                 "Commands:\n"),
              CLI_PROGRAM, CLI_PROGRAM, CLI_PROGRAM, CLI_PROGRAM);
  for (const CliCommand* cmd : kCommands) {
    PrintCommandHelp(*cmd);
    std::printf("\n");
  }
  std::fputs(Tr("Messages go to standard error, results to standard output.  Every option\n"
                "with a value may also be written as two words, as --port PATH.  A file\n"
                "named \"-\" is standard output where export and print write, and standard\n"
                "input for the list import reads.  A device or a pipe named as a file is\n"
                "written into, never replaced.\n"
                "\n"
                "Exit status:\n"
                "  0  the command did what was asked\n"
                "  1  a file could not be loaded or written, or a transfer with the radio failed\n"
                "     or was cancelled (the reason is on standard error)\n"
                "  2  the command line is wrong (unknown command or option, missing or extra words)\n"
                "  3  import: some rows of the channel list were left out, the others went in\n"),
             stdout);
}

// The language of the messages and the help: the profile's "Language" entry
// or the system's.
void StartCliLanguage() {
  CliProfile profile;
#ifdef QUORLIN_CLI_WIN32
  StartLanguage(profile, WindowsUiLanguage(), WindowsModuleFile());
#else
  std::error_code ec;
  const std::string self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  StartLanguage(profile, PosixLanguage(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")), self);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  StartCliLanguage();
#ifdef QUORLIN_CLI_WIN32
  // argv holds the words in the ANSI code page, which cannot spell every
  // file name; the system's own UTF-16 words can.
  (void)argc;
  (void)argv;
  const std::vector<std::string> args = WinCommandLineWords();
#else
  const std::vector<std::string> args(argv + 1, argv + argc);
#endif
  if (args.empty()) return UsageError(Tr("missing command"));
  if (IsHelpWord(args.front())) {
    PrintHelp();
    return CLI_EXIT_OK;
  }
  if (args.front() == "--version") {
    std::printf("%s %s (%s)\n", CLI_PROGRAM, QUORLIN_VERSION, QUORLIN_BUILD);
    return CLI_EXIT_OK;
  }
  for (const CliCommand* cmd : kCommands) {
    if (args.front() != cmd->name) continue;
    std::vector<std::string> rest(args.begin() + 1, args.end());
    for (const std::string& w : rest) {
      if (w == "--") break;
      if (IsHelpWord(w)) {
        std::printf("Usage:\n");
        PrintCommandHelp(*cmd);
        return CLI_EXIT_OK;
      }
    }
    SetUsageCommand(cmd);
    if (!JoinOptionValues(*cmd, rest)) return CLI_EXIT_USAGE;
    return cmd->run(*cmd, rest);
  }
  if (args.front().size() > 1 && args.front()[0] == '-') return UsageError(Fill(Tr("unknown option '%s'"), {args.front()}));
  return UsageError(Fill(Tr("unknown command '%s'"), {args.front()}));
}
