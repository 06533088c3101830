// quorlin-cli merge on files in a temporary folder, checked against the
// radio model's merge.

#include <gtest/gtest.h>

#include <random>

#include "../radio/merge_fixture.h"
#include "radio/memchan.h"
#include "run_cli.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// Equal files, or the first offset where they differ.
::testing::AssertionResult SameFile(const std::string& got, const std::string& want) {
  if (got == want) return ::testing::AssertionSuccess();
  // Counted from 0. Where one file is the beginning of the other, the loop stops at the shorter
  // length, and the two sizes in the message show which file goes on.
  std::size_t at = 0;
  while (at < got.size() && at < want.size() && got[at] == want[at]) ++at;
  return ::testing::AssertionFailure() << "sizes " << got.size() << " and " << want.size() << ", first difference at "
                                       << at;
}

// Every test gets a fresh folder with target.rdf and source.rdf, runs the program there and
// compares the outcome byte for byte with Expected, which does the same merge inside the test
// process. target_ and source_ keep what the files were made from, so a test can work out its
// expected result after the program has replaced the target.
class CliMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The random number keeps the folders of test runs going on at the same time apart.
    dir_ = fs::temp_directory_path() / ("quorlin-cli-merge-" + std::to_string(rd()));
    fs::create_directories(dir_);
    // The target: channels 1-9 and 20-110 in use, so 10-19 is the free run.
    std::vector<int> used;
    // Indexes start at 0 and channels at 1: indexes 0-8 are channels 1-9 and indexes 19-109 are
    // channels 20-110. That leaves indexes 9-18 free, a run of ten channels.
    for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
      if (i < 9 || i > 18) used.push_back(i);
    }
    target_ = DocWithUsed(used);
    // The radio's current channel is a free one; the merge moves it to a
    // channel in use.
    target_.image.curMemChan = 15;
    WriteDoc(Path("target.rdf"), target_);
    // Frequencies here are in steps of 10 Hz: 14694000 is 146.940 MHz, and its transmit frequency
    // of 146.340 MHz makes a shift of 600 kHz down. The last record, 75.995 MHz, lies just under
    // the radio's lower limit of 76.000 MHz, so the program finds three available memories among
    // these four.
    source_.chans = {
        {.rx = 14694000, .tx = 14634000, .flags = 0x17, .tone = 1000, .alpha = "CLUB", .comment = "club rpt"},
        {.rx = 16255000, .comment = "weather"},
        {.rx = 44600000, .alpha = "", .comment = "RPT simplex"},
        {.rx = 7599500, .comment = "out of range"},
    };
    WriteBytes(Path("source.rdf"), source_.Bytes());
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  CliRun Run(const std::vector<std::string>& words) const { return RunCli(words, dir_); }
  static void WriteBytes(const std::string& path, const std::vector<unsigned char>& b) {
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the program is run on it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
  }
  static void WriteDoc(const std::string& path, FT50DATAFILE doc) { WriteBytes(path, DocBytes(doc)); }
  static std::string Text(const FT50DATAFILE& doc) {
    // The length has to be given: the document holds zero bytes, and a string made from the
    // pointer alone would end at the first one.
    return std::string(reinterpret_cast<const char*>(doc.bytes()), DOC_FILE_SIZE);
  }
  // What the merge and a save make of the target.
  std::string Expected(const std::vector<unsigned char>& source, const MergeSettings& set, int start) const {
    // The merge works on a copy, so target_ stays good for the next case of a loop. start is a
    // channel number counted from 1, as the user types it, not an index.
    FT50DATAFILE doc = target_;
    SyncMemCommon(&doc);
    DoMerge(&doc, Parse(source), set, start);
    SyncChangesToMemory(&doc);
    // Done again after the merge, so that the text compared is that of the finished document and
    // not of the one loaded.
    SyncMemCommon(&doc);
    return Text(doc);
  }

  fs::path dir_;
  FT50DATAFILE target_;
  ForeignFile source_;
};

TEST_F(CliMergeTest, MergesIntoTheLongestFreeRunAndReplacesTheTarget) {
  const std::string before = Slurp(Path("target.rdf"));
  // With no --start the program takes the free run 10-19 and begins at its first channel.
  const CliRun r = Run({"merge", Path("target.rdf"), Path("source.rdf")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "Radio Type: Other Radio 2000\nAvailable memories: 3\nSelected: 3\nStarting memory channel: 10\n");
  const std::string after = Slurp(Path("target.rdf"));
  EXPECT_NE(after, before);
  EXPECT_TRUE(SameFile(after, Expected(source_.Bytes(), MergeSettings{}, 10)));
  // The merged channel as the program lists it.
  FT50DATAFILE doc;
  // The file is the document's bytes as they lie in memory, so it can be copied straight back.
  // Starting channel 10 is index 9 in mem.
  std::memcpy(&doc, after.data(), DOC_FILE_SIZE);
  EXPECT_EQ(GetRxFreq(&doc.image.mem[9]), 146940);
  EXPECT_EQ(GetShiftFreq(doc.image.mem[9].ShiftField()), 600);
  // Mode 1 is the shift down: the source transmits at 146.340 MHz, below the 146.940 MHz it
  // receives.
  EXPECT_EQ(doc.image.mem[9].ShiftMode(), 1);
  // Nothing is left beside the two files.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

TEST_F(CliMergeTest, OptionsAreTheDialogsSettings) {
  // The options as typed, next to the settings they should amount to. start is 10 wherever no
  // --start is given, because the program then looks for the free run itself.
  struct Case {
    std::vector<std::string> options;
    int useKey, hamOnly, overwrite;
    const char* key;
    int start;
    std::string selectedLine;
  };
  // The key is looked for in the comments too, and without regard to case: both RPT and rpt find
  // "club rpt" and "RPT simplex". Ham-only drops the weather channel at 162.550 MHz. Three
  // memories from 108 fill 108, 109 and 110 exactly, all in use, hence --overwrite. An empty key
  // still sets bUseKey but leaves nothing out.
  const Case cases[] = {
      {{"--key=RPT"}, 1, 0, 0, "RPT", 10, "Selected: 2\n"},
      {{"--key=rpt", "--ham-only"}, 1, 1, 0, "rpt", 10, "Selected: 2\n"},
      {{"--ham-only", "--start=12"}, 0, 1, 0, "", 12, "Selected: 2\n"},
      {{"--overwrite", "--start=108"}, 0, 0, 1, "", 108, "Selected: 3\n"},
      {{"--key="}, 1, 0, 0, "", 10, "Selected: 3\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> words = {"merge"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    // Writing elsewhere keeps target.rdf the same for every case; out.rdf is replaced each time
    // round.
    words.push_back("--output=" + Path("out.rdf"));
    words.push_back(Path("target.rdf"));
    words.push_back(Path("source.rdf"));
    const CliRun r = Run(words);
    EXPECT_EQ(r.exitCode, 0) << c.options[0] << r.err;
    EXPECT_NE(r.out.find(c.selectedLine), std::string::npos) << c.options[0];
    EXPECT_NE(r.out.find("Starting memory channel: " + std::to_string(c.start) + "\n"), std::string::npos);
    MergeSettings set;
    set.bUseKey = c.useKey;
    set.bHamOnly = c.hamOnly;
    set.bOverwrite = c.overwrite;
    set.SetKey(c.key);
    EXPECT_TRUE(SameFile(Slurp(Path("out.rdf")), Expected(source_.Bytes(), set, c.start))) << c.options[0];
  }
  // --output leaves the target as it was.
  EXPECT_TRUE(SameFile(Slurp(Path("target.rdf")), Text([&] {
    FT50DATAFILE d = target_;
    SyncMemCommon(&d);
    return d;
  }())));
}

TEST_F(CliMergeTest, AFileOfThisLayoutIsMergedRecordForRecord) {
  // No channel is in use to begin with, so the two programmed below are the two memories the
  // program reports as available.
  FT50DATAFILE other = DocWithUsed({});
  Program(other, 0, {.rxKHz = 439000, .shiftMode = 1, .shiftKHz = 7600, .tag = "UHF", .comment = "uhf link"});
  Program(other, 5, {.rxKHz = 145500, .comment = "calling"});
  std::strcpy(other.alpha[0], "UHF");
  WriteDoc(Path("own.rdf"), other);
  // Channels 11 and 12 are both free, so two memories fit without --overwrite. With no --output
  // the target itself is replaced.
  const CliRun r = Run({"merge", "--start=11", Path("target.rdf"), Path("own.rdf")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, "Radio Type: Yaesu FT-50\nAvailable memories: 2\nSelected: 2\nStarting memory channel: 11\n");
  MergeSettings set;
  EXPECT_TRUE(SameFile(Slurp(Path("target.rdf")), Expected(DocBytes(other), set, 11)));
}

TEST_F(CliMergeTest, RefusalsSayWhyAndWriteNothing) {
  struct Case {
    std::vector<std::string> options;
    std::string err;
  };
  // Channels run from 1 to 110, so 0 and 111 are the nearest wrong numbers, and one too long for
  // an integer gets the same answer. Channel 9 is in use, and from 18 only 18 and 19 are free for
  // three memories. The key "e" finds "weather" and "RPT simplex", two memories where channel 110
  // leaves room for one, so even --overwrite does not help.
  const Case cases[] = {
      {{"--start=0"}, "quorlin-cli: Illegal Start Channel\n"},
      {{"--start=111"}, "quorlin-cli: Illegal Start Channel\n"},
      {{"--start=99999999999999999999"}, "quorlin-cli: Illegal Start Channel\n"},
      {{"--key=nothing"}, "quorlin-cli: No memories selected for merge\n"},
      {{"--start=9"}, "quorlin-cli: Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.\n"},
      {{"--start=18"}, "quorlin-cli: Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.\n"},
      {{"--start=110", "--overwrite", "--key=e"},
       "quorlin-cli: Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.\n"},
  };
  const std::string before = Slurp(Path("target.rdf"));
  for (const Case& c : cases) {
    std::vector<std::string> words = {"merge"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    words.push_back(Path("target.rdf"));
    words.push_back(Path("source.rdf"));
    const CliRun r = Run(words);
    EXPECT_EQ(r.exitCode, 1) << c.options[0];
    EXPECT_EQ(r.err, c.err) << c.options[0];
    // Searching backwards from position 0 can match only at the very start, so the output must
    // begin with this line: the source has been read by the time the merge is refused.
    EXPECT_EQ(r.out.rfind("Radio Type: Other Radio 2000\n", 0), 0u) << c.options[0];
    EXPECT_TRUE(SameFile(Slurp(Path("target.rdf")), before)) << c.options[0];
  }
}

TEST_F(CliMergeTest, BadFilesAndWordsAreReported) {
  WriteBytes(Path("short.rdf"), {'R', 'D', 'F', 0});
  Bytes truncated = source_.Bytes();
  // One byte less leaves the beginning of the file intact but cuts its end, which gives another
  // message than short.rdf, where hardly anything is there.
  truncated.pop_back();
  WriteBytes(Path("truncated.rdf"), truncated);
  struct Case {
    std::vector<std::string> words;
    int exitCode;
    std::string err;
  };
  const std::string t = Path("target.rdf"), s = Path("source.rdf");
  const std::string help = "Try 'quorlin-cli merge --help' for more information.\n";
  // A file that cannot be used ends with status 1; wrong words end with status 2 and a pointer to
  // the help. The swapped pair s, t fails because a target must be a file of this radio, while a
  // source may come from another one.
  const Case cases[] = {
      {{"merge", t, Path("short.rdf")}, 1, "quorlin-cli: " + Path("short.rdf") + ": not a radio data file\n"},
      {{"merge", t, Path("truncated.rdf")}, 1,
       "quorlin-cli: " + Path("truncated.rdf") + ": radio data file has invalid format\n"},
      {{"merge", t, Path("none.rdf")}, 1, "quorlin-cli: " + Path("none.rdf") + ": No such file or directory\n"},
      {{"merge", Path("none.rdf"), s}, 1, "quorlin-cli: " + Path("none.rdf") + ": No such file or directory\n"},
      {{"merge", s, t}, 1, "quorlin-cli: " + s + ": radio data file for a different radio: Other Radio 2000\n"},
      {{"merge", t}, 2, "quorlin-cli: merge: missing SOURCE\n" + help},
      {{"merge"}, 2, "quorlin-cli: merge: missing TARGET\n" + help},
      {{"merge", t, s, s}, 2, "quorlin-cli: merge: unexpected word '" + s + "'\n" + help},
      {{"merge", "--start=x", t, s}, 2, "quorlin-cli: merge: --start needs a channel number\n" + help},
      {{"merge", "--start=", t, s}, 2, "quorlin-cli: merge: --start needs a channel number\n" + help},
      // The value may be the next word, as GNU tools take it.
      {{"merge", "--start", "x", t, s}, 2, "quorlin-cli: merge: --start needs a channel number\n" + help},
      {{"merge", "--key=" + std::string(32, 'k'), t, s}, 2,
       "quorlin-cli: merge: --key holds at most 31 characters\n" + help},
      {{"merge", "--force", t, s}, 2, "quorlin-cli: merge: unknown option '--force'\n" + help},
  };
  const std::string before = Slurp(t);
  for (const Case& c : cases) {
    const CliRun r = Run(c.words);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.err;
    EXPECT_EQ(r.err, c.err);
    EXPECT_EQ(r.out, "") << c.err;
  }
  EXPECT_TRUE(SameFile(Slurp(t), before));
  // A key of 31 characters is taken.
  EXPECT_EQ(Run({"merge", "--key=" + std::string(31, 'k'), t, s}).err, "quorlin-cli: No memories selected for merge\n");
}

}  // namespace
