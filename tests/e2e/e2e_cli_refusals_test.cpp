// What the radio commands refuse before the radio is asked for anything,
// and what they say when they stop: the files they would write, the order
// of the steps and the wait, and Ctrl-C.
#include "e2e_fixture.h"

#include <sys/wait.h>

namespace {

using namespace e2e;

class E2eRefusals : public E2eTest {
 protected:
  // quorlin-cli started beside the test, standard output and error both
  // into one file, so their order shows.
  pid_t Start(const std::vector<std::string>& words) {
    const std::string bin = Bin("quorlin-cli");
    auto argv = Argv(bin, words);
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&fa, 1, said_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    pid_t pid = -1;
    if (posix_spawn(&pid, bin.c_str(), &fa, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
  }
  // Ctrl-C once the program has said `after`; its exit status.
  int InterruptAfter(pid_t pid, const std::string& after) {
    for (int k = 0; k < 500 && Said().find(after) == std::string::npos; ++k) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGINT);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  std::string Said() const { return Slurp(said_); }

  const fs::path said_ = dir / "said.txt";
};

// Each would have failed only after the whole clone, once the owner had
// gone through the radio's steps; now nothing is listened for.
TEST_F(E2eRefusals, AFileThatCannotBeWrittenIsRefusedBeforeListening) {
  const std::string locked = (dir / "locked.rdf").string();
  std::ofstream(locked) << "kept";
  fs::permissions(locked, fs::perms::owner_read);
  fs::create_directories(dir / "folder.rdf");
  fs::create_directories(dir / "data");
  const std::string lockedTpl = (dir / "data" / "mine.tpl").string();
  std::ofstream(lockedTpl) << "kept";
  fs::permissions(lockedTpl, fs::perms::owner_read);
  std::ofstream(dir / "config/Quorlin/quorlin.ini")
      << "[Quorlin]\nCalibrate=1000\nDataDir=" << (dir / "data").string() << "\n";
  const std::string noFolder = (dir / "no" / "line.txt").string();
  const std::string edited = MakeRadioFile("edited.rdf", 3).string();
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  const Case cases[] = {
      {{"read", locked}, "quorlin-cli: cannot replace " + locked + ": Permission denied\n"},
      {{"read", (dir / "folder.rdf").string()},
       "quorlin-cli: cannot create " + (dir / "folder.rdf").string() + ": Is a directory\n"},
      {{"template", "mine"}, "quorlin-cli: cannot replace " + lockedTpl + ": Permission denied\n"},
      {{"read", "--trace", noFolder, (dir / "got.rdf").string()},
       "quorlin-cli: cannot create " + noFolder + ": No such file or directory\n"},
      {{"write", "--no-template", "--trace=" + locked, edited},
       "quorlin-cli: cannot replace " + locked + ": Permission denied\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    std::vector<std::string> words = c.words;
    // A port that would be listened on: nothing gets that far.
    words.insert(words.begin() + 1, c.words[0] == "write" ? "--port=/dev/no-such-tty" : "--port=auto:/dev/no-such-tty");
    const CliResult r = Cli(words);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "");
  }
  EXPECT_EQ(Slurp(locked), "kept");
  EXPECT_FALSE(fs::exists(dir / "got.rdf"));
}

TEST_F(E2eRefusals, TheStepsComeBeforeTheWaitAndCtrlCSaysWhatStopped) {
  Sim silent({"--mode=load"}, dir);
  struct Case {
    const char* port;
    std::string said;
  };
  const Case cases[] = {
      {"--port=", kSteps + kWaiting},
      {"--port=auto:", kSteps + "Listening for the radio on " + silent.Device() + "\n" + kWaiting},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.port);
    const pid_t pid = Start({"read", std::string(c.port) + silent.Device(), (dir / "x.rdf").string()});
    ASSERT_GT(pid, 0);
    EXPECT_EQ(InterruptAfter(pid, kWaiting), 1);
    EXPECT_EQ(Said(), c.said + "quorlin-cli: Interrupted: the read was stopped.\nNothing was saved.\n");
    EXPECT_FALSE(fs::exists(dir / "x.rdf"));
  }
}

TEST_F(E2eRefusals, CtrlCInTheMiddleOfAWriteSaysTheRadioMayHoldPartOfIt) {
  const std::string edited = MakeRadioFile("edited.rdf", 3).string();
  Sim radio({"--mode=load", "--pace"}, dir);  // about four seconds for the image
  const pid_t pid = Start({"write", "--port=" + radio.Device(), "--no-template", edited});
  ASSERT_GT(pid, 0);
  EXPECT_EQ(InterruptAfter(pid, "Progress: 10%"), 1);
  const std::string said = Said();
  EXPECT_EQ(said.substr(said.find("quorlin-cli:")),
            "quorlin-cli: Interrupted: the write was stopped part way, so the FT-50 may hold part of the new image.\n"
            "Put the FT-50 back into clone load mode and write the file again.\n");
  EXPECT_EQ(said.find("FT-50 Write Completed"), std::string::npos);
}

}  // namespace
