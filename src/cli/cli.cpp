#include "cli/cli.h"
#include "radio/catalog.h"

#include <cstdio>

int UsageError(const std::string& what) {
  std::fprintf(stderr, Tr("%s: %s\nTry '%s --help' for more information.\n"), CLI_PROGRAM, what.c_str(), CLI_PROGRAM);
  return CLI_EXIT_USAGE;
}

CliWords SplitWords(const std::vector<std::string>& args) {
  CliWords out;
  bool optionsEnded = false;
  for (const std::string& a : args) {
    if (!optionsEnded && a == "--") {
      optionsEnded = true;
    } else if (!optionsEnded && a.size() > 1 && a[0] == '-') {
      out.options.push_back(a);
    } else {
      out.words.push_back(a);
    }
  }
  return out;
}

int TakeOneFile(const CliCommand& cmd, const std::vector<std::string>& args, std::string& file) {
  const CliWords w = SplitWords(args);
  const std::string name = cmd.name;
  if (!w.options.empty()) return UsageError(name + Tr(": unknown option '") + w.options.front() + "'");
  if (w.words.empty()) return UsageError(name + Tr(": missing FILE"));
  if (w.words.size() > 1) return UsageError(name + Tr(": unexpected word '") + w.words[1] + "'");
  if (w.words.front().empty()) return UsageError(name + Tr(": FILE is empty"));
  file = w.words.front();
  return CLI_EXIT_OK;
}
