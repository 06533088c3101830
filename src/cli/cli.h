// What every quorlin-cli command shares: its entry in the command table, the
// exit codes, and the helpers for usage errors and argument words.
#pragma once

#include <string>
#include <vector>

constexpr int CLI_EXIT_OK = 0;
constexpr int CLI_EXIT_FAILED = 1;  // a file did not load or could not be written
constexpr int CLI_EXIT_USAGE = 2;   // the command line itself is wrong

constexpr const char* CLI_PROGRAM = "quorlin-cli";

struct CliCommand {
  const char* name;      // the word that selects the command
  const char* synopsis;  // "list FILE"
  const char* help;      // what it does, lines indented by four spaces
  // Runs with the words after the command's name; returns the exit code.
  int (*run)(const CliCommand& self, const std::vector<std::string>& args);
};

// Prints "quorlin-cli: <what>" and the pointer to the help of the command
// being run (or of the program before one is chosen) on standard error, and
// returns CLI_EXIT_USAGE.
int UsageError(const std::string& what);
// The command whose help a usage error points to.
void SetUsageCommand(const CliCommand* cmd);

// The words as GNU tools take them: "--name VALUE" becomes "--name=VALUE"
// for every option the synopsis writes as "--name=...", up to "--".  false
// (after the usage message) for such an option with no word after it.
bool JoinOptionValues(const CliCommand& cmd, std::vector<std::string>& args);

// The command's words split into plain words and options ("-x", "--x",
// "--x=v"); "--" ends the options, so a file may begin with "-".
struct CliWords {
  std::vector<std::string> words;
  std::vector<std::string> options;
};
CliWords SplitWords(const std::vector<std::string>& args);

// For commands that take exactly one FILE and no options: stores the file and
// returns CLI_EXIT_OK, or reports what is wrong and returns CLI_EXIT_USAGE.
int TakeOneFile(const CliCommand& cmd, const std::vector<std::string>& args, std::string& file);
