// Runs the built quorlin-cli (from $QUORLIN_BIN) with the given words and
// collects its exit code, standard output and standard error.  Standard input
// is /dev/null, a terminal on which the given text has been typed ahead, or
// a file holding input.
#pragma once

#include <fcntl.h>
#include <pty.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// RunCli starts the program with its standard streams redirected, waits for it to end, then reads
// the captured files back into a CliRun. Those files have fixed names inside scratch, so runs that
// overlap need separate directories. An exitCode still at -1 means the spawn itself failed.
struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// The variable names a directory, not the program; unset, the path is bin/quorlin-cli relative to
// the working directory.
inline std::string CliBinary() {
  const char* bin = std::getenv("QUORLIN_BIN");
  return std::string(bin != nullptr ? bin : "bin") + "/quorlin-cli";
}

// A file that cannot be opened yields an empty string.
inline std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline CliRun RunCli(const std::vector<std::string>& words, const std::filesystem::path& scratch,
                     const char* typed = nullptr, const std::string* input = nullptr) {
  const std::string inPath = (scratch / "stdin.txt").string();
  if (input != nullptr) std::ofstream(inPath, std::ios::binary) << *input;
  const std::string outPath = (scratch / "stdout.txt").string();
  const std::string errPath = (scratch / "stderr.txt").string();
  const std::string bin = CliBinary();
  // The pointers borrow from bin and words, which both outlive the spawn.
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(bin.c_str()));
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  int master = -1, slave = -1;
  // Typed text takes precedence over input; if the terminal cannot be set up, standard input falls
  // back to the file or /dev/null.
  if (typed != nullptr && openpty(&master, &slave, nullptr, nullptr, nullptr) == 0 &&
      write(master, typed, std::strlen(typed)) == static_cast<ssize_t>(std::strlen(typed))) {
    posix_spawn_file_actions_adddup2(&fa, slave, 0);
  } else {
    posix_spawn_file_actions_addopen(&fa, 0, input != nullptr ? inPath.c_str() : "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&fa, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&fa, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  CliRun run;
  pid_t pid;
  if (posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal follows the shell convention: signal 9 gives 137.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&fa);
  // Closed only after the wait, since closing the master earlier would hang up the child's
  // terminal.
  if (master >= 0) {
    close(master);
    close(slave);
  }
  run.out = Slurp(outPath);
  run.err = Slurp(errPath);
  std::filesystem::remove(outPath);
  if (input != nullptr) std::filesystem::remove(inPath);
  std::filesystem::remove(errPath);
  return run;
}
