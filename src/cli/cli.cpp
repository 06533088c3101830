/*
 * Prepares a command's arguments and reports usage errors. JoinOptionValues has to run before
 * SplitWords, which would otherwise take an option's separate value for a plain word.
 */
#include "cli/cli.h"
#include "radio/catalog.h"

#include <cstdio>

namespace {
const CliCommand* g_usageCommand = nullptr;
}  // namespace

void SetUsageCommand(const CliCommand* cmd) { g_usageCommand = cmd; }

int UsageError(const std::string& what) {
  // Before a command is set, the hint names the program alone.
  const std::string help = g_usageCommand ? std::string(CLI_PROGRAM) + " " + g_usageCommand->name : CLI_PROGRAM;
  // The translated text is itself the printf format, so a translation must keep its three %s.
  std::fprintf(stderr, Tr("%s: %s\nTry '%s --help' for more information.\n"), CLI_PROGRAM, what.c_str(), help.c_str());
  return CLI_EXIT_USAGE;
}

bool JoinOptionValues(const CliCommand& cmd, std::vector<std::string>& args) {
  const std::string synopsis = cmd.synopsis;
  auto takesValue = [&](const std::string& word) {
    // With "--name=TEXT" in the synopsis, the word "--name" matches, while "--name=x" is already
    // joined and is left alone.
    return word.size() > 2 && word.rfind("--", 0) == 0 && synopsis.find(word + "=") != std::string::npos;
  };
  for (std::size_t k = 0; k < args.size() && args[k] != "--"; ++k) {
    if (!takesValue(args[k])) continue;
    if (k + 1 == args.size()) {
      UsageError(Fill(Tr("%s: option '%s' needs a value"), {cmd.name, args[k]}));
      return false;
    }
    // {"--name", "x"} becomes {"--name=x"}. The next word is taken whatever it is, even "--", and
    // the loop then moves past the joined word.
    args[k] += "=" + args[k + 1];
    args.erase(args.begin() + static_cast<std::ptrdiff_t>(k) + 1);
  }
  return true;
}

CliWords SplitWords(const std::vector<std::string>& args) {
  CliWords out;
  bool optionsEnded = false;
  for (const std::string& a : args) {
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
      // A lone "-" is too short to be an option and stays a plain word.
      out.options.push_back(a);
    } else {
      out.words.push_back(a);
    }
  }
  return out;
}

// Options are checked before words, and file is left untouched unless the result is CLI_EXIT_OK.
int TakeOneFile(const CliCommand& cmd, const std::vector<std::string>& args, std::string& file) {
  const CliWords w = SplitWords(args);
  const std::string name = cmd.name;
  if (!w.options.empty()) return UsageError(Fill(Tr("%s: unknown option '%s'"), {name, w.options.front()}));
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing FILE"), {name}));
  if (w.words.size() > 1) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {name, w.words[1]}));
  if (w.words.front().empty()) return UsageError(Fill(Tr("%s: FILE is empty"), {name}));
  file = w.words.front();
  return CLI_EXIT_OK;
}
