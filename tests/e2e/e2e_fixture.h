// The two programs of the end-to-end tests: ft50sim beside the test on a
// pseudo-terminal, and quorlin-cli run to its end by a fixture that gives
// every test a user of its own (home, profile and data folders).
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <algorithm>
#include <chrono>
#include <cstring>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../cli/run_cli.h"
#include "clone/clone_write.h"
#include "radio/datafile.h"
#include "radio/backups.h"
#include "radio/factory.h"

namespace e2e {

namespace fs = std::filesystem;

inline std::string Bin(const char* name) {
  const char* bin = std::getenv("QUORLIN_BIN");
  return std::string(bin ? bin : "bin") + "/" + name;
}

inline std::vector<char*> Argv(const std::string& bin, const std::vector<std::string>& words) {
  std::vector<char*> argv{const_cast<char*>(bin.c_str())};
  for (const std::string& w : words) argv.push_back(const_cast<char*>(w.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// What a read says first: its caption and the steps on the radio, then that
// it waits.
inline const std::string kSteps =
    "Read FT-50\nStart the FT-50 \"SEND\" mode:\n"
    "1. Insert clone cable in mic jack (with radio off).\n"
    "2. Turn on FT-50 while pressing Knob & PTT.\n"
    "3. Verify FT-50 display shows \"CLON\".\n"
    "4. Press the FT-50 PTT key.\n";
inline const std::string kWaiting = "waiting for the radio: start SEND on the FT-50 (Ctrl-C to stop)\n";

// ft50sim running beside the test; its first line names the device.
class Sim {
 public:
  Sim(const std::vector<std::string>& args, const fs::path& dir) : errPath_(dir / "sim.err") {
    int out[2];
    if (pipe(out) != 0) return;
    const std::string bin = Bin("ft50sim");
    std::vector<std::string> words = args;
    words.push_back("--exit-after=60");  // never outlives a broken test
    auto argv = Argv(bin, words);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, out[1], 1);
    posix_spawn_file_actions_addclose(&fa, out[0]);
    posix_spawn_file_actions_addopen(&fa, 2, errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (posix_spawn(&pid_, bin.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&fa);
    close(out[1]);
    out_ = out[0];
    device_ = ReadLine(5000);
  }
  ~Sim() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
  }
  const std::string& Device() const { return device_; }

  // Waits for the radio to finish; its exit status and what it printed.
  int Wait(std::string* printed, int timeoutMs = 10000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > until) {
        kill(pid_, SIGTERM);
        waitpid(pid_, &status, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    std::string rest;
    char buf[512];
    ssize_t n;
    while ((n = read(out_, buf, sizeof buf)) > 0) rest.append(buf, static_cast<size_t>(n));
    if (printed) *printed = rest;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Log() const { return Slurp(errPath_); }

 private:
  std::string ReadLine(int timeoutMs) {
    std::string line;
    pollfd p{out_, POLLIN, 0};
    while (poll(&p, 1, timeoutMs) > 0) {
      char c;
      if (read(out_, &c, 1) != 1 || c == '\n') break;
      line.push_back(c);
    }
    return line;
  }

  fs::path errPath_;
  pid_t pid_ = -1;
  int out_ = -1;
  std::string device_;
};

using CliResult = CliRun;

class E2eTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "home");
    fs::create_directories(dir / "config");
    // A user of their own: the profile and the documents folder are here.
    setenv("HOME", (dir / "home").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (dir / "config").c_str(), 1);
    setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);
    // The calibration of a first start is done once here, not in every run.
    fs::create_directories(dir / "config/Quorlin");
    std::ofstream(dir / "config/Quorlin/quorlin.ini") << "[Quorlin]\nCalibrate=1000\n";
  }

  // Runs quorlin-cli to its end.  With typed, standard input is a terminal
  // on which that text has been typed ahead; else it is /dev/null.
  CliResult Cli(const std::vector<std::string>& words, const char* typed = nullptr) {
    return RunCli(words, dir, typed);
  }

  // A radio data file whose image differs from the factory's in many places.
  fs::path MakeRadioFile(const char* name, unsigned char seed) {
    static FT50DATAFILE doc;
    InitNewDocHeader(&doc);
    SetFactory(&doc.image);
    for (int k = 1900; k < 3500; k += 9) doc.image.bytes()[k] = static_cast<unsigned char>(k * seed);
    const fs::path p = dir / name;
    EXPECT_EQ(WriteDataFile(doc, p.string()), WriteResult::Ok);
    return p;
  }

  FT50DATAFILE Load(const fs::path& p) {
    FT50DATAFILE doc{};
    struct Quiet : MessageHost {
      MsgAnswer ShowMessage(const std::string&, const std::string&, MsgIcon, MsgButtons) override {
        return MsgAnswer::Ok;
      }
    } quiet;
    EXPECT_TRUE(LoadRdfFile(quiet, &doc, p.string()) || LoadTplFile(quiet, &doc, p.string())) << p;
    return doc;
  }

  std::string Profile() { return Slurp(dir / "config/Quorlin/quorlin.ini"); }

  TempDir tmp_;
  const fs::path dir = tmp_.path();
};

}  // namespace e2e
