// quorlin-cli's radio commands against ft50sim on a pseudo-terminal, both as
// the programs a user runs: clean transfers each way, faults each way, and
// the port errors.
#include "e2e_fixture.h"

#include <sys/wait.h>

namespace {

using namespace e2e;

// Both ends are checked: the command must exit with 0 and the simulator must report a good
// transfer too. The saved file is then compared with the one the simulator sent.
TEST_F(E2eTest, ReadSavesWhatTheRadioSent) {
  const fs::path radioFile = MakeRadioFile("radio.rdf", 7);
  Sim sim({"--mode=send", "--image=" + radioFile.string(), "--start-delay=300"}, dir);
  // Without a device name there is no port to give the command, so the test stops here and shows
  // the simulator's log.
  ASSERT_FALSE(sim.Device().empty()) << sim.Log();

  const fs::path out = dir / "got.rdf";
  const CliResult r = Cli({"read", "--port=" + sim.Device(), out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Every word of a transfer is a message, on standard error.
  EXPECT_EQ(r.err.rfind(kSteps + kWaiting, 0), 0u) << r.err;
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("Progress: 100%"), std::string::npos) << r.err;
  std::string printed;
  EXPECT_EQ(sim.Wait(&printed), 0) << sim.Log();

  const FT50DATAFILE got = Load(out);
  // Only the images are compared, because a document holds more than the radio sends and the rest
  // need not match.
  EXPECT_TRUE(got.image == Load(radioFile).image);
  // The alpha texts come from the image: channels not in use have none.
  EXPECT_EQ(std::string(got.alpha[50]), "");
}

// Each fault gets a simulator of its own. Whatever went wrong, the command must exit with 1, name
// the error, say that nothing was saved and leave the old file alone.
TEST_F(E2eTest, FailedReadWritesNothing) {
  struct Case {
    const char* fault;
    const char* message;
  };
  const Case cases[] = {
      {"--wrong-checksum", "Cksum Error"},
      {"--bad-echo=2", "Acknowledge Error"},
      // The line goes away in the middle of the very first block.
      {"--hangup=5", "Bad Receive Data"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    const fs::path out = dir / "keep.rdf";
    // The target exists beforehand, so a read that empties it before the transfer has succeeded is
    // caught. The temporary stream closes at the end of the statement, so the text is on disk when
    // the command starts.
    std::ofstream(out) << "what was here before";
    Sim sim({"--mode=send", c.fault, "--start-delay=300"}, dir);
    const CliResult r = Cli({"read", "--port=" + sim.Device(), out.string()});
    EXPECT_EQ(r.exitCode, 1);
    // The newline is part of the search, so the message has to end its line with nothing added
    // after it.
    EXPECT_NE(r.err.find(std::string(c.message) + "\n"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Nothing was saved."), std::string::npos) << r.err;
    EXPECT_EQ(Slurp(out), "what was here before");
  }
}

// Two transfers linked by the profile: the first saves a template and records its path, the second
// names no template and must pick up the recorded one.
TEST_F(E2eTest, TemplateThenWriteLaysTheTemplateOverTheImage) {
  // Make a template from one radio...
  const fs::path radioFile = MakeRadioFile("radio.rdf", 3);
  {
    // The inner block ends this simulator before the second radio is started below.
    Sim sim({"--mode=send", "--image=" + radioFile.string(), "--start-delay=300"}, dir);
    // The name has a blank and an ending of its own on purpose; the file that results is my.tpl.
    const CliResult r = Cli({"template", "--port=" + sim.Device(), "my radio.x"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const fs::path tpl = dir / "home" / "my.tpl";  // no data folder yet: the home folder
    // The text is compared from the message to the end, so nothing may be printed after it. If the
    // message is missing, substr throws and the test fails that way.
    EXPECT_EQ(r.err.substr(r.err.find("Template saved as")), "Template saved as " + tpl.string() + "\n");
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Load(tpl).image == Load(radioFile).image);
    // The write below depends on this entry, since it is given neither --template nor
    // --no-template.
    EXPECT_NE(Profile().find("TemplateFile=" + tpl.string()), std::string::npos) << Profile();
  }
  // ...and send another file to it with the profile's template.
  const fs::path edited = MakeRadioFile("edited.rdf", 5);
  Sim sim({"--mode=load", "--save=" + (dir / "radio-got.rdf").string()}, dir);
  const CliResult r = Cli({"write", "--port=" + sim.Device(), edited.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("FT-50 Write Completed\n"
                       "If the FT-50 automatically returned to normal mode\n"
                       "the download was successful.  If the display\n"
                       "shows \"CERR\" , then the FT-50 memory was not\n"
                       "changed and you should retry.\n"
                       "See Help for more information.\n"),
            std::string::npos)
      << r.err;
  std::string printed;
  EXPECT_EQ(sim.Wait(&printed), 0) << sim.Log();

  // The expected image comes from the same ApplyFT50Template the program has. This shows that the
  // command lays the right template over the right file, not that the overlay itself picks the
  // right fields.
  FT50DATA want = Load(edited).image;
  const FT50DATA tpl = Load(dir / "home" / "my.tpl").image;
  ApplyFT50Template(&want, &tpl, (dir / "home" / "my.tpl").string());
  EXPECT_FALSE(want == Load(edited).image);  // the overlay did change something
  EXPECT_TRUE(Load(dir / "radio-got.rdf").image == want);
  EXPECT_TRUE(Load(edited).image == Load(dir / "edited.rdf").image);  // the file is untouched
}

// The counterpart of the test above: what the radio stored must equal the file, with no overlay.
TEST_F(E2eTest, WriteWithoutTemplateSendsTheFileAsItIs) {
  const fs::path edited = MakeRadioFile("edited.rdf", 9);
  Sim sim({"--mode=load", "--save=" + (dir / "radio-got.rdf").string()}, dir);
  const CliResult r = Cli({"write", "--port=" + sim.Device(), "--no-template", edited.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(sim.Wait(nullptr), 0) << sim.Log();
  EXPECT_TRUE(Load(dir / "radio-got.rdf").image == Load(edited).image);
  // The option holds for this run only.
  EXPECT_EQ(Profile().find("UseTemplate"), std::string::npos) << Profile();
}

// The simulator answers with a negative acknowledge. The command must fail and must not print the
// closing advice, which would read as success.
TEST_F(E2eTest, WriteThatTheRadioRefusesFails) {
  const fs::path edited = MakeRadioFile("edited.rdf", 9);
  Sim sim({"--mode=load", "--nak=2"}, dir);
  const CliResult r = Cli({"write", "--port=" + sim.Device(), "--no-template", edited.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("FT-50 response was Negative Acknowledge\n"), std::string::npos) << r.err;
  // Cli is called without a second argument here, so there is no terminal to ask on. The retry
  // tests further down pass the answer to type.
  EXPECT_EQ(r.err.find("try again"), std::string::npos) << "no retry offered without a terminal";
  EXPECT_EQ(r.err.find("FT-50 Write Completed"), std::string::npos);
}

// The profile is fresh and names no template, so the command must ask for a decision and not
// quietly send the file bare. Comparing the whole error text also shows that no steps or progress
// came first.
TEST_F(E2eTest, WriteWantingATemplateThatIsNotThereStopsBeforeSending) {
  const fs::path edited = MakeRadioFile("edited.rdf", 9);
  Sim sim({"--mode=load"}, dir);
  const CliResult r = Cli({"write", "--port=" + sim.Device(), edited.string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "quorlin-cli: No template file chosen.  Name one with --template=FILE (make one from the radio\n"
            "with \"quorlin-cli template NAME\"), or send the file as it is with --no-template.\n");
}

TEST_F(E2eTest, WithoutPortOptionThePortChosenInTheProgramIsUsed) {
  Sim sim({"--mode=send", "--start-delay=300"}, dir);
  // This replaces the whole profile, so the port is the only choice the command can find there.
  std::ofstream(dir / "config/Quorlin/quorlin.ini")
      << "[Quorlin]\nCalibrate=1000\nCom=1\nComDevice=" << sim.Device() << "\n";
  const CliResult r = Cli({"read", (dir / "got.rdf").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The simulator was given no image, and what it then sends is the factory image.
  EXPECT_TRUE(Load(dir / "got.rdf").image == FT50FactoryImage);
}

// Several problems in turn, each with its own message. Exit code 1 stands for something found
// wrong while running, 2 for a command line that makes no sense.
TEST_F(E2eTest, ProblemsFoundBeforeTheTransferAreExplained) {
  CliResult r = Cli({"read", (dir / "x.rdf").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("No serial port chosen."), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("--port=PATH"), std::string::npos) << r.err;

  r = Cli({"write", "--port=/dev/no-such-tty", "--no-template", MakeRadioFile("e.rdf", 1).string()});
  EXPECT_EQ(r.exitCode, 1);
  // A device that is not there is named, with the ports that are.
  EXPECT_EQ(r.err.rfind("quorlin-cli: No such port: /dev/no-such-tty\n", 0), 0u) << r.err;
  // Which ports exist depends on the machine running the test, so either a list or the sentence
  // that there are none is accepted.
  EXPECT_TRUE(r.err.find("\nThe serial ports present:\n  /dev/") != std::string::npos ||
              r.err.find("\nNo serial port is present.\n") != std::string::npos)
      << r.err;

  // A file that cannot be made stops the read before the radio is asked.
  r = Cli({"read", "--port=/dev/no-such-tty", (dir / "no-folder" / "x.rdf").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: cannot create " + (dir / "no-folder" / "x.rdf").string() + ": No such file or directory\n");

  // The data folder named here is never created. The template's path is built below it, and the
  // command must report that path and not make the folder.
  std::ofstream(dir / "config/Quorlin/quorlin.ini")
      << "[Quorlin]\nCalibrate=1000\nDataDir=" << (dir / "gone").string() << "\n";
  r = Cli({"template", "--port=/dev/no-such-tty", "mine"});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: cannot create " + (dir / "gone" / "mine.tpl").string() + ": No such file or directory\n");

  // An empty port is a usage error and is not taken as "no port given", which would end with 1 as
  // in the first case.
  r = Cli({"read", "--port=", "x.rdf"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_FALSE(fs::exists(dir / "x.rdf"));
}

// Three radios' ports, one of them sending: the read listens on all (and
// on a device that is not there), takes the one that sends and keeps it as
// the chosen port; nothing reaches the two that stay silent.
TEST_F(E2eTest, ReadFindsTheRadioThatSendsByListening) {
  // The sending radio gets an image of its own, so the file can be shown to come from it and not
  // from one of the others.
  const fs::path radioFile = MakeRadioFile("radio.rdf", 5);
  Sim quiet1({"--mode=load"}, dir);
  Sim sending({"--mode=send", "--image=" + radioFile.string()}, dir);
  Sim quiet2({"--mode=load"}, dir);
  // The three names are used in the list below and in the expected text, so an empty one would
  // make the later failures hard to read.
  ASSERT_FALSE(quiet1.Device().empty() || sending.Device().empty() || quiet2.Device().empty());
  // A path inside the test's folder that nothing creates, so it is missing on every machine.
  const std::string missing = (dir / "ttyUSB9").string();
  const fs::path out = dir / "got.rdf";
  // The missing port stands between working ones: it has to be skipped with a line of its own,
  // while the ports after it are still listened on in the order given.
  const CliResult r = Cli({"read", "--no-backup",
                           "--port=auto:" + quiet1.Device() + "," + missing + "," + sending.Device() + "," +
                               quiet2.Device(),
                           out.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The steps come before the listening.
  EXPECT_EQ(r.err.rfind("Skipped: No such port: " + missing + "\n" + kSteps +
                        "Listening for the radio on " + quiet1.Device() + ", " + sending.Device() + ", " +
                            quiet2.Device() + "\n"
                        "waiting for the radio: start SEND on the FT-50 (Ctrl-C to stop)\n"
                        "Found the radio on " + sending.Device() + "\n",
                        0),
            0u)
      << r.err;
  EXPECT_NE(r.err.find("Progress: 100%"), std::string::npos) << r.err;
  EXPECT_TRUE(Load(out).image == Load(radioFile).image);
  EXPECT_NE(Profile().find("ComDevice=" + sending.Device() + "\n"), std::string::npos) << Profile();
  std::string printed;
  EXPECT_EQ(sending.Wait(&printed), 0) << sending.Log();
  // The silent radios heard nothing: a load that got bytes reports how
  // its transfer ended.
  for (Sim* s : {&quiet1, &quiet2}) {
    // The wait has a limit because a radio that is sent nothing has no transfer to finish, and its
    // result is not looked at. The variable was last filled from the sending radio, so Wait has to
    // replace it for the empty comparison to hold.
    s->Wait(&printed, 200);
    EXPECT_EQ(printed, "");
  }

  // Nobody sends: a timeout ends the listening.
  Sim silent({"--mode=load"}, dir);
  const CliResult none = Cli({"read", "--timeout=1", "--port=auto:" + silent.Device(), out.string()});
  EXPECT_EQ(none.exitCode, 1);
  // The same words as a read on a named port that hears nothing.
  // The steps were given before the wait, not once the radio was found.
  EXPECT_EQ(none.err, kSteps + "Listening for the radio on " + silent.Device() + "\n" + kWaiting +
                          "quorlin-cli: No data from the radio within 1 second.\nNothing was saved.\n");
  // With its only port missing, the command ends at once with a different message. The steps are
  // not printed, as there is nothing to wait for.
  const CliResult nothing = Cli({"read", "--port=auto:" + missing, out.string()});
  EXPECT_EQ(nothing.exitCode, 1);
  EXPECT_EQ(nothing.err, "Skipped: No such port: " + missing + "\nquorlin-cli: No serial port could be opened to listen on.\n");
}

// Without --port=auto a read waits for the radio as long as --timeout says.
TEST_F(E2eTest, ReadGivesUpOnASilentLineAfterItsTimeout) {
  // A radio in load mode waits for data and sends nothing of its own accord, which makes the line
  // silent.
  Sim silent({"--mode=load"}, dir);
  const CliResult r = Cli({"read", "--timeout=1", "--port=" + silent.Device(), (dir / "x.rdf").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, kSteps + kWaiting + "quorlin-cli: No data from the radio within 1 second.\nNothing was saved.\n");
  // The command checks early that the file can be made, and that check must not leave an empty
  // file behind when the read fails.
  EXPECT_FALSE(fs::exists(dir / "x.rdf"));
}

// The second argument of Cli is what is typed at the terminal. The first transfer ends in the
// checksum error, "r" answers the question, and the second transfer is the one saved.
TEST_F(E2eTest, OnATerminalAFailedReadCanBeRetried) {
  const fs::path radioFile = MakeRadioFile("radio.rdf", 7);
  // The radio sends again after each transfer; only the first has the fault.
  Sim sim({"--mode=send", "--image=" + radioFile.string(), "--wrong-checksum", "--repeat", "--start-delay=300"},
          dir);
  const fs::path out = dir / "got.rdf";
  const CliResult r = Cli({"read", "--port=" + sim.Device(), out.string()}, "r\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("Cksum Error\nRetry? [r]etry/[c]ancel"), std::string::npos) << r.err;
  // The path is reported as saved although the first try failed, so the retry must go on to the
  // normal end of the command.
  EXPECT_NE(r.err.find("Saved " + out.string() + "\n"), std::string::npos) << r.err;
  EXPECT_TRUE(Load(out).image == Load(radioFile).image);
}

// The first load is refused, the answer "r" sends the image again and the second load is taken.
// The same simulator has to see both.
TEST_F(E2eTest, OnATerminalAFailedWriteCanBeRetried) {
  const fs::path edited = MakeRadioFile("edited.rdf", 9);
  Sim sim({"--mode=load", "--nak=1", "--save=" + (dir / "radio-got.rdf").string()}, dir);
  const CliResult r = Cli({"write", "--port=" + sim.Device(), "--no-template", edited.string()}, "r\n");
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("FT-50 response was Negative Acknowledge\n"
                       "Put the FT-50 back into clone load mode to try again.\n"
                       "Retry? [r]etry/[c]ancel"),
            std::string::npos)
      << r.err;
  // Exit code and saved image are those of the second load; a refusal that still counted would
  // show here.
  EXPECT_EQ(sim.Wait(nullptr), 0) << sim.Log();
  EXPECT_TRUE(Load(dir / "radio-got.rdf").image == Load(edited).image);
}

// The two ends disagree on purpose: the command exits with 0 because it got its answers, while the
// simulator exits with 2 because the data it received does not add up.
TEST_F(E2eTest, ByteSpoiltOnTheLineShowsAsCerrOnTheRadio) {
  const fs::path edited = MakeRadioFile("edited.rdf", 9);
  Sim sim({"--mode=load", "--corrupt=1000"}, dir);
  const CliResult r = Cli({"write", "--port=" + sim.Device(), "--no-template", edited.string()});
  // The computer cannot tell: it shows the closing advice, which says what
  // "CERR" on the radio means.
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("shows \"CERR\" , then the FT-50 memory was not"), std::string::npos);
  std::string printed;
  EXPECT_EQ(sim.Wait(&printed), 2) << sim.Log();
  EXPECT_NE(printed.find("CERR\n"), std::string::npos) << printed;
}

TEST_F(E2eTest, PortHeldByAnotherProgramIsInUse) {
  Sim sim({"--mode=load"}, dir);  // a radio that never sends: the first read waits
  // The first read is started by hand and not through Cli, which returns only when the program has
  // ended; here it must go on running while the second one tries the port.
  const std::string bin = Bin("quorlin-cli");
  const std::string file = (dir / "first.rdf").string();
  const std::string port = "--port=" + sim.Device();
  const std::vector<std::string> words = {"read", port, file};
  // The path and the words are kept in named variables so that any pointers argv holds into them
  // stay good until the program is started.
  auto argv = Argv(bin, words);
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  // The first program's messages go to a file, so they can be shown if it ends too early.
  const std::string firstErr = (dir / "first.err").string();
  posix_spawn_file_actions_addopen(&fa, 2, firstErr.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t first = -1;
  ASSERT_EQ(posix_spawn(&first, bin.c_str(), &fa, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&fa);
  // Gives the first read time to open the port. Without it the second could get there first and
  // the roles would be swapped.
  std::this_thread::sleep_for(std::chrono::milliseconds(700));

  // With WNOHANG, waitpid returns 0 while the child is still running. Anything else means that it
  // has ended and no longer holds the port, so the rest would prove nothing.
  ASSERT_EQ(waitpid(first, nullptr, WNOHANG), 0) << Slurp(firstErr);
  const CliResult r = Cli({"read", port, (dir / "second.rdf").string()});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: " + sim.Device() + ": Device in use.\n");

  kill(first, SIGINT);  // Ctrl-C: the waiting read is cancelled, nothing saved
  int status = 0;
  waitpid(first, &status, 0);
  // WIFEXITED tells a program that caught Ctrl-C and ended by itself from one killed by the
  // signal, which would leave no exit code.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1);
  EXPECT_FALSE(fs::exists(file));
}

// Wrong options must end the simulator with 1 and say why. The numbers tried lie outside the range
// the message names: 7 where 6 is the highest, and a letter where a number is due.
TEST_F(E2eTest, SimulatorExplainsItsOptions) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case cases[] = {
      {{"--bogus"}, "ft50sim: unknown option --bogus\nTry ft50sim --help.\n"},
      {{"--nak=7"}, "ft50sim: --nak needs a number from 0 to 6\n"},
      {{"--corrupt=x"}, "ft50sim: --corrupt needs a number from 0 to 3722\n"},
      {{"--image=" + (dir / "none.rdf").string()}, "ft50sim: Cannot open file:\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Sim sim(c.args, dir);
    EXPECT_EQ(sim.Wait(nullptr), 1);
    // Only the start is compared, since a message may go on after the part listed, as the one
    // about the file does.
    EXPECT_EQ(sim.Log().substr(0, std::strlen(c.message)), c.message);
  }
  Sim help({"--help"}, dir);
  std::string text;
  EXPECT_EQ(help.Wait(&text), 0);
  // The simulator's first line of output is taken as its device name. For --help that is the first
  // line of the help text, so it is put back before searching.
  text = help.Device() + "\n" + text;
  for (const char* option : {"--mode=send", "--mode=load", "--image=", "--save=", "--pace", "--start-delay=",
                             "--start=open", "--start=now", "--turnaround=", "--early-checksum", "--repeat",
                             "--exit-after=", "--nak=", "--no-ack=", "--corrupt=", "--wrong-checksum",
                             "--checksum=", "--silence=", "--hangup=", "--bad-echo=", "--every-time", "--help"})
    EXPECT_NE(text.find(option), std::string::npos) << option;
}

// What a trace says went each way: the bytes of its "sent" and
// "received" lines, in order, and whether its times never go back.
struct TraceBytes {
  // Directions are as the computer sees them: sent is what the command wrote to the line, received
  // is what it read, echoes of its own bytes included.
  std::vector<unsigned char> sent, received;
  // Stays true for a trace with no lines at all, so a test has to check the byte counts as well.
  bool ordered = true;
};
// A line holds a time, a word and then bytes in hex. "12 sent 06" adds 0x06 to sent and makes 12
// the time the next line is measured against. Empty lines and those starting with # are skipped.
TraceBytes ParseTrace(const std::string& text) {
  TraceBytes t;
  std::istringstream in(text);
  std::string line;
  unsigned long last = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    unsigned long ms = 0;
    std::string what;
    words >> ms >> what;
    // Equal times are fine, as several events can share one. Once a time goes back the flag stays
    // false, whatever follows.
    if (ms < last) t.ordered = false;
    last = ms;
    // Lines with another word still take part in the time check above, but the rest of them is not
    // read as bytes.
    std::vector<unsigned char>* to = what == "sent" ? &t.sent : what == "received" ? &t.received : nullptr;
    if (!to) continue;
    // A word that does not start with a hex digit makes std::stoul throw, so a malformed trace
    // fails the test and is not passed over.
    std::string hex;
    while (words >> hex) to->push_back(static_cast<unsigned char>(std::stoul(hex, nullptr, 16)));
  }
  return t;
}

// No backup option is given, so this also shows that a read keeps a backup by default.
TEST_F(E2eTest, ReadKeepsOneBackupAndTracesEveryByteOfTheLine) {
  const fs::path radioFile = MakeRadioFile("radio.rdf", 7);
  Sim sim({"--mode=send", "--image=" + radioFile.string(), "--start-delay=300"}, dir);
  const fs::path trace = dir / "line.txt";
  const CliResult r = Cli({"read", "--port=" + sim.Device(), "--trace=" + trace.string(), (dir / "got.rdf").string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(sim.Wait(nullptr), 0) << sim.Log();

  const std::vector<std::string> backups = ListBackups((dir / "data/Quorlin/backups").string());
  // Must hold before backups[0] is used below; with an empty list that would read past the end.
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_TRUE(Load(backups[0]).image == Load(radioFile).image);
  EXPECT_NE(r.err.find("Backup saved as " + backups[0] + "\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("Trace of the line written to " + trace.string() + "\n"), std::string::npos) << r.err;

  const TraceBytes t = ParseTrace(Slurp(trace));
  EXPECT_TRUE(t.ordered);
  // Seven acknowledgements out; the stream, its checksum and their echoes in.
  EXPECT_EQ(t.sent, std::vector<unsigned char>(7, 0x06));
  // 3722 bytes of stream, 1 checksum and 7 echoes make 3730. The count has to be exact: a byte
  // lost or logged twice shows here.
  ASSERT_EQ(t.received.size(), 3722u + 1u + 7u);
  // Comparing the first ten bytes is enough to show that the trace starts with the image and has
  // no stray byte in front. The size check above keeps the range inside the vector.
  EXPECT_TRUE(std::equal(t.received.begin(), t.received.begin() + 10, Load(radioFile).image.bytes()));
}

// Two reads that end without a backup, one by choice and one by failure. Neither may cost the user
// the file that was asked for.
TEST_F(E2eTest, ReadWithoutBackupOrWithAnUnwritableBackupFolderStillSaves) {
  const fs::path radioFile = MakeRadioFile("radio.rdf", 7);
  {
    Sim sim({"--mode=send", "--image=" + radioFile.string(), "--start-delay=300"}, dir);
    const CliResult r = Cli({"read", "--port=" + sim.Device(), "--no-backup", (dir / "a.rdf").string()});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Not even the folder may be made when no backup is wanted.
    EXPECT_FALSE(fs::exists(dir / "data/Quorlin"));
  }
  // A plain file where a folder is needed makes creating anything below it fail for every user,
  // while removed permissions would not stop root.
  std::ofstream(dir / "data") << "a file where the data folder should be";
  Sim sim({"--mode=send", "--image=" + radioFile.string(), "--start-delay=300"}, dir);
  const CliResult r = Cli({"read", "--port=" + sim.Device(), (dir / "b.rdf").string()});
  // The failed backup is a warning only: the exit code stays 0 and the file is saved as usual.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(r.err.find("The data was read, but its backup could not be saved:\n" +
                       (dir / "data/Quorlin/backups").string() + "\n"),
            std::string::npos)
      << r.err;
  EXPECT_TRUE(Load(dir / "b.rdf").image == Load(radioFile).image);
}

// The line gives back every byte written to it, so the received side holds the command's own
// stream as well as the radio's answers.
TEST_F(E2eTest, WriteTracesTheStreamItSentAndTheRadiosAnswers) {
  const fs::path edited = MakeRadioFile("edited.rdf", 9);
  Sim sim({"--mode=load", "--save=" + (dir / "radio-got.rdf").string()}, dir);
  const fs::path trace = dir / "write.txt";
  const CliResult r = Cli({"write", "--port=" + sim.Device(), "--no-template", "--trace=" + trace.string(), edited.string()});
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(sim.Wait(nullptr), 0) << sim.Log();
  const TraceBytes t = ParseTrace(Slurp(trace));
  // 3722 bytes of image and 1 checksum. The size is asserted first because the next line reads ten
  // bytes from the start.
  ASSERT_EQ(t.sent.size(), 3723u);
  EXPECT_TRUE(std::equal(t.sent.begin(), t.sent.begin() + 10, Load(edited).image.bytes()));
  // Every byte came back as its echo, and each block was acknowledged.
  EXPECT_EQ(std::count(t.received.begin(), t.received.end(), 0x06) >= 7, true);
  // A lower bound, not an exact count: the echoed stream and the seven acknowledgements, 3729
  // bytes in all, must be there, and the echo of the checksum may come on top.
  EXPECT_GE(t.received.size(), 3722u + 7u);
  EXPECT_NE(Slurp(trace).find("written bytes left for the line"), std::string::npos);
}

// These mistakes are found while the command line is read, so no simulator or port is needed. An
// empty value and a missing one get different messages.
TEST_F(E2eTest, TraceOptionsAreChecked) {
  for (const char* command : {"read", "write", "template"}) {
    CliResult r = Cli({command, "--trace=", "x"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_NE(r.err.find(std::string(command) + ": --trace needs a file"), std::string::npos) << r.err;
    // --trace is the last word, so there is nothing after it to take as its value.
    r = Cli({command, "x", "--trace"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "quorlin-cli: " + std::string(command) + ": option '--trace' needs a value\nTry 'quorlin-cli " +
                         command + " --help' for more information.\n");
  }
  // Only commands that receive from the radio have a backup to leave out, so write must refuse the
  // option and not ignore it.
  const CliResult r = Cli({"write", "--no-backup", "x.rdf"});
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("write: unknown option '--no-backup'"), std::string::npos) << r.err;
}

}  // namespace
