// quorlin-cli export and import: the built program run on files in a
// temporary folder, as a script runs it.

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <sstream>

#include "radio/chancsv.h"
#include "radio/chanedit.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "run_cli.h"

namespace fs = std::filesystem;

namespace {

// Checks what the command-line program leaves behind when it exports and imports channel lists:
// exit code, both output streams, and the files on disk. The fixture builds a data file with two
// known channels and keeps a copy of its bytes, and the tests then run the program on it and
// compare. An import is mostly checked through a following export, so the two commands are tested
// against each other. Exit codes separate the outcomes: 0 for complete success, 1 for a file
// refused or not writable, 2 for a wrong command line, 3 for an import that left rows out.
const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";
// Channel 1 as the factory image exports it. Its Offset is 0.600000 although Duplex is blank,
// while a simplex row that was imported comes out with 0.000000, so the two can be told apart.
const std::string kFactoryRow = "1,,144.000000,,0.600000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,\n";

// Each test gets its own folder and a freshly built radio.rdf, so a test may overwrite or lock the
// file without touching another test.
class CliCsvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    // The random number keeps test processes that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() / ("quorlin-csv-" + std::to_string(rd()));
    fs::create_directories(dir_);
    rdf_ = Path("radio.rdf");
    FT50DATAFILE doc;
    InitNewDocHeader(&doc);
    SetFactory(&doc.image);
    ChannelFields f;
    f.receive = "146.940";
    f.shiftMode = 1;
    f.shift = "0.600";
    f.toneMode = 1;
    // A position in the tone list, not a frequency: 12 comes out as 100.0 in kRow5.
    f.ctcss = 12;
    f.alpha = "RPT";
    f.showAlpha = 1;
    f.comment = "club, \"north\"";
    f.highPower = 1;
    // The channel index counts from 0, so 4 here is Location 5 in the lists. Any action but Pass
    // would mean that a rule objected to the fields, and the expected rows below would not hold.
    ASSERT_EQ(StoreChannelFields(&doc, 4, f, nullptr).action, RuleAction::Pass);
    SyncMemCommon(&doc);
    ASSERT_EQ(WriteDataFile(doc, rdf_), WriteResult::Ok);
    // Read back from disk, so later comparisons are byte for byte against what the program was
    // given.
    original_ = Slurp(rdf_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  CliRun Run(const std::vector<std::string>& words) const { return RunCli(words, dir_); }
  // Binary mode keeps the carriage returns, byte-order marks and zero bytes of the test texts as
  // written. The stream is a temporary that closes at the end of its statement, so the file is
  // complete before its path is returned; an older file of that name is overwritten.
  std::string WriteCsv(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }
  // Sorted because a directory is walked in no fixed order. Comparing the whole list shows that a
  // run left no extra file beside the expected ones.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
  std::string rdf_;
  std::string original_;
};

// The channel SetUp stores. Its comment holds a comma and quotes, so the field is quoted and each
// inner quote is doubled.
const std::string kRow5 = "5,RPT,146.940000,-,0.600000,Tone,100.0,100.0,023,NN,023,,FM,5,,5.0W,\"club, \"\"north\"\"\",,,,\n";

TEST_F(CliCsvTest, ExportWritesTheListToStandardOutputOrAFile) {
  CliRun r = Run({"export", rdf_});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, kHeader + kFactoryRow + kRow5);

  // The target exists already, so the comparison below also shows that its old text is gone and
  // not appended to.
  const std::string out = WriteCsv("list.csv", "an older list");
  r = Run({"export", rdf_, out});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out + r.err, "");
  EXPECT_EQ(Slurp(out), kHeader + kFactoryRow + kRow5);

  const std::string bad = Path("no/such/folder/list.csv");
  r = Run({"export", rdf_, bad});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: cannot create " + bad + ": No such file or directory\n");
  // The list just exported serves as a file that exists but is not radio data.
  r = Run({"export", out});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: " + out + ": not a radio data file\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(CliCsvTest, ImportReportsEveryRowItLeavesOutAndExitsWithThree) {
  const std::string csv = WriteCsv("in.csv",
                                   "\xEF\xBB\xBFLocation,Frequency,Name,Duplex,Offset\r\n"
                                   "2,145.500,Simplex\r\n"
                                   "3,223.5\r\n"
                                   "120,146.52\r\n"
                                   "4,147.000,,off\r\n"
                                   "6,442.4625,,+,5\r\n");
  const CliRun r = Run({"import", rdf_, csv});
  // Rows left out do not undo the others: the file is still written, and 3 tells a script that the
  // import was partial.
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out,
            "Line 2, Location 2: Name \"Simplex\" stored as \"SIMP\"\n"
            "Line 3, Location 3: left out: Frequency 223.5 MHz: Receive frequencies between 200MHz and 300MHz "
            "are not allowed.\n"
            "Line 4, Location 120: left out: Location is outside 1 to 110\n"
            "Line 5, Location 4: left out: Duplex \"off\" (receive only): the FT-50 cannot inhibit transmit, and "
            "the channel must not become transmit-enabled\n"
            "Imported 2 channels, skipped 3\n");
  // Channels 3 and 4 are absent because their rows were refused, and channels 1 and 5 remain
  // because the list does not name them and --replace was not given.
  EXPECT_EQ(Run({"export", rdf_}).out,
            kHeader + kFactoryRow + "2,SIMP,145.500000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,\n" + kRow5 +
                "6,,442.462500,+,5.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,\n");
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.csv", "radio.rdf"}));

  // Every row went in: exit 0.
  const CliRun ok = Run({"import", rdf_, WriteCsv("ok.csv", "Location,Frequency\n7,146.52\n")});
  EXPECT_EQ(ok.exitCode, 0);
  EXPECT_EQ(ok.out, "Imported 1 channel, skipped 0\n");
}

TEST_F(CliCsvTest, DryRunAndOutputLeaveTheFileAsItIs) {
  // Location 5 is in use in the file, so a dry run that wrote after all would change that channel
  // and show up in the byte comparison.
  const std::string csv = WriteCsv("in.csv", "Location,Frequency\n5,147.000\n9,250\n");
  CliRun r = Run({"import", "--dry-run", rdf_, csv});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out,
            "Line 3, Location 9: left out: Frequency 250 MHz: Receive frequencies between 200MHz and 300MHz are "
            "not allowed.\nWould import 1 channel, skipped 1\n");
  EXPECT_EQ(Slurp(rdf_), original_);
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.csv", "radio.rdf"}));

  // A result that cannot be written: the message, no summary, exit 1.
  const std::string nowhere = Path("no/such/folder/out.rdf");
  r = Run({"import", "--output=" + nowhere, rdf_, csv});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: cannot create " + nowhere + ": No such file or directory\n");
  EXPECT_EQ(r.out.find("Imported"), std::string::npos) << r.out;

  const std::string out = Path("out.rdf");
  // With --replace the list becomes the whole set of channels: the result has no channel 5, and
  // channel 1 has offset 0.000000 in place of the factory's 0.600000. The source file stays as it
  // was because the result goes to out.rdf.
  r = Run({"import", "--replace", "--output=" + out, rdf_, WriteCsv("one.csv", "Location,Frequency\n1,145.000\n")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(Slurp(rdf_), original_);
  EXPECT_EQ(Run({"export", out}).out,
            kHeader + "1,,145.000000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,\n");
}

TEST_F(CliCsvTest, RefusedFilesChangeNothing) {
  struct Case {
    std::vector<std::string> options;
    std::string csv;
    std::string err;
  };
  const std::string path = Path("in.csv");
  const Case cases[] = {
      {{}, "Name,Frequency\nA,146.52\n", "quorlin-cli: " + path + ": " + kMsgCsvNoColumns + "\n"},
      {{}, "", "quorlin-cli: " + path + ": The file is empty.\n"},
      {{}, "Location,Frequency\n2,\"146.52\n",
       "quorlin-cli: " + path + ": The file cannot be read: the quote opened on line 2 is never closed.\n"},
      {{}, "Location,Name,Frequency\n2,\"OPEN,146.52\n3,,146.6\n4,\"X\",146.7\n",
       "quorlin-cli: " + path +
           ": The file cannot be read: the quote opened on line 2 is closed only on line 4, and a field cannot hold "
           "a line break.\n"},
      {{"--replace"}, "Location,Frequency\n2,146.52\n", "quorlin-cli: " + rdf_ + ": " + kMsgCsvChannel1 + "\n"},
  };
  for (const Case& c : cases) {
    // Every case reuses the same file name, since the expected messages were built from that path.
    WriteCsv("in.csv", c.csv);
    std::vector<std::string> words = {"import"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    words.push_back(rdf_);
    words.push_back(path);
    const CliRun r = Run(words);
    EXPECT_EQ(r.exitCode, 1) << c.csv;
    EXPECT_EQ(r.err, c.err) << c.csv;
    EXPECT_EQ(Slurp(rdf_), original_) << c.csv;
  }
  const std::string missing = Path("missing.csv");
  const CliRun r = Run({"import", rdf_, missing});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: " + missing + ": No such file or directory\n");
  // A folder can be named like a file, so it has to be reported with its own message.
  EXPECT_EQ(Run({"import", rdf_, dir_.string()}).err, "quorlin-cli: " + dir_.string() + ": Is a directory\n");
}

// A spreadsheet's "Unicode text": UTF-16 with its byte-order mark, tabs
// between the columns.
TEST_F(CliCsvTest, UnicodeTextIsImported) {
  // The frequency 446,0 has a decimal comma, which is unambiguous here because tabs separate the
  // columns.
  const std::string text = "Location\tName\tFrequency\r\n2\tCALL\t146.52\r\n3\t\t446,0\r\n";
  std::string utf16 = "\xFF\xFE";
  // The text is plain ASCII, so each character becomes its own byte followed by a zero byte, which
  // is little-endian UTF-16 and matches the FF FE mark.
  for (char c : text) utf16 += std::string{c, '\0'};
  const CliRun r = Run({"import", rdf_, WriteCsv("unicode.txt", utf16)});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // The note on the decimal comma comes before the summary and does not count as a row left out,
  // so the exit code stays 0.
  EXPECT_EQ(r.out, std::string(kMsgCsvDecimalCommaTab) + "\nImported 2 channels, skipped 0\n");
  const std::string list = Run({"export", rdf_}).out;
  // The leading line break ties the match to the start of a row, so channel 12 could not pass for
  // channel 2.
  EXPECT_NE(list.find("\n2,CALL,146.520000,"), std::string::npos) << list;
  EXPECT_NE(list.find("\n3,,446.000000,"), std::string::npos) << list;
}

TEST_F(CliCsvTest, UsageErrors) {
  // A usage error points to the help of the command's own.
  const std::string tryHelp = "Try 'quorlin-cli import --help' for more information.\n";
  // The files named here do not exist in the test's folder, so exit code 2 also shows that the
  // words are checked before any file is opened. The values 0, 111 and L6 lie just outside the
  // accepted channels.
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"import", "a.rdf"}, "quorlin-cli: import: missing IN.csv\n"},
      {{"import"}, "quorlin-cli: import: missing FILE\n"},
      {{"import", "--force", "a.rdf", "b.csv"}, "quorlin-cli: import: unknown option '--force'\n"},
      {{"import", "--output=", "a.rdf", "b.csv"}, "quorlin-cli: import: --output= needs a file name\n"},
      {{"import", "a.rdf", "b.csv", "c"}, "quorlin-cli: import: unexpected word 'c'\n"},
      {{"import", "--first=0", "a.rdf", "b.csv"},
       "quorlin-cli: import: --first= needs a channel from 1 to 110 (or L1 to U5)\n"},
      {{"import", "--first=111", "a.rdf", "b.csv"},
       "quorlin-cli: import: --first= needs a channel from 1 to 110 (or L1 to U5)\n"},
      {{"import", "--first=L6", "a.rdf", "b.csv"},
       "quorlin-cli: import: --first= needs a channel from 1 to 110 (or L1 to U5)\n"},
      {{"import", "a.rdf", "b.csv", "--first"}, "quorlin-cli: import: option '--first' needs a value\n"},
      {{"export"}, "quorlin-cli: export: missing FILE\n"},
      {{"export", "a.rdf", "b.csv", "c"}, "quorlin-cli: export: unexpected word 'c'\n"},
  };
  for (const auto& [words, err] : cases) {
    const CliRun r = Run(words);
    EXPECT_EQ(r.exitCode, 2) << err;
    std::string help = tryHelp;
    // The hint names the command that failed; the 6 is the length of "import".
    if (words.front() == "export") help.replace(help.find("import"), 6, "export");
    EXPECT_EQ(r.err, err + help);
  }
  const CliRun help = Run({"--help"});
  for (const char* text : {"quorlin-cli export FILE [OUT.csv]",
                           "quorlin-cli import [--replace] [--first=N] [--dry-run] [--quiet] [--output=OUT] FILE IN.csv",
                           "3  import: some rows"}) {
    EXPECT_NE(help.out.find(text), std::string::npos) << text;
  }
}

// --first= takes the scan limits by name, in either letter case, and the
// rows go to that channel and not to its neighbour.
TEST_F(CliCsvTest, FirstTakesTheScanLimitNames) {
  const std::string list = WriteCsv("one.csv", "Location,Frequency\n7,146.52\n");
  // The word as typed and the channel name as the report prints it, which is in capitals whichever
  // case was typed.
  const struct {
    const char* word;
    const char* channel;
  } cases[] = {{"L1", "L1"}, {"U1", "U1"}, {"l3", "L3"}, {"u4", "U4"}, {"U5", "U5"}, {"100", "100"}};
  for (const auto& c : cases) {
    // A dry run leaves the file alone, so each round starts from the same free channels.
    const CliRun r = Run({"import", "--dry-run", std::string("--first=") + c.word, rdf_, list});
    EXPECT_EQ(r.exitCode, 0) << c.word << r.err;
    EXPECT_NE(r.out.find(std::string("Line 2, Location 7: to channel ") + c.channel + "\n"), std::string::npos)
        << c.word << "\n"
        << r.out;
  }
}

// A club list (invented for the test, as spreadsheets in much of Europe
// write them: semicolons, Windows-1252) with 160 rows, Locations up to 160
// and every sixth one repeated: placed from channel 1 on until the channels run out,
// every change and refusal said.
TEST_F(CliCsvTest, AClubListLongerThanTheRadioFillsItFromTheFirstChannel) {
  const std::string list = std::string(QUORLIN_TEST_SOURCE) + "/tests/cli/fixtures/club-list.csv";
  const CliRun r = Run({"import", "--first=1", rdf_, list});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.err, "");
  std::vector<std::string> lines;
  std::istringstream out(r.out);
  for (std::string line; std::getline(out, line);) lines.push_back(line);
  // Guards the slice below, which would run past the end of a shorter report.
  ASSERT_GT(lines.size(), 100u);
  const std::vector<std::string> head = {
      "The file is not UTF-8: it was read as Windows-1252.",
      "Line 2, Location 1: to channel 2",
      "Line 2, Location 1: Mode \"NFM\" stored as FM: the FT-50 has one FM width",
      "Line 2, Location 1: Name \"TAC-1\" stored as \"TAC-\"",
      "Line 3, Location 2: to channel 3",
      "Line 3, Location 2: Duplex - with no Offset: stored with the band's usual shift, 0.600 MHz",
      "Line 4, Location 3: to channel 4",
      "Line 5, Location 4: to channel 6",  // channel 5 holds the file's channel already
      "Line 6, Location 5: left out: Frequency 250.000 MHz: Receive frequencies between 200MHz and 300MHz are "
      "not allowed.",
      "Line 7, Location 6: left out: Offset -0.6 MHz is a negative offset: use Duplex -",
      "Line 8, Location 3: to channel 7",
      "Line 8, Location 3: Duplex + with no Offset: stored with the band's usual shift, 5.000 MHz",
      "Line 9, Location 8: to channel 8",
      "Line 9, Location 8: Mode \"DV\" is not one the FT-50 receives; FM used",
  };
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(head.size())), head);
  const auto stop = std::find(lines.begin(), lines.end(),
                              "Line 146, Location 141: no free channel is left from channel 1 on; the import "
                              "stops here");
  ASSERT_NE(stop, lines.end()) << r.out;
  // U5 is the last of the 110 channels. Two more report lines stand between this one and the stop.
  EXPECT_EQ(*(stop - 3), "Line 145, Location 144: to channel U5");
  // Names are cut to four characters, so different names in the list can end up alike; the report
  // gathers the channels that share one.
  EXPECT_EQ(*(stop + 1),
            "Name \"TAC-\" stands for 18 channels: 2, 9, 15, 21, 27, 33, 39, 45, 51, 57, 63, 69, 75, 81, 87, 93, "
            "99, L3");
  EXPECT_EQ(lines.back(), "Imported 108 channels, skipped 52");

  // What went in is what the report said.
  const std::string exported = Run({"export", rdf_}).out;
  EXPECT_NE(exported.find("\n2,TAC-,145.212500,,0.000000,,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,Tactical 0,,,,\n"),
            std::string::npos)
      << exported;
  // The list is read as Windows-1252 but exported as UTF-8, so the u-umlaut is two bytes here. The
  // offset of 0.600000 is the usual shift the report said it filled in.
  EXPECT_NE(exported.find("\n3,RPT1,145.625000,-,0.600000,Tone,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,"
                          "Relais M\xC3\xBCnchen,,,,\n"),
            std::string::npos);
  EXPECT_NE(exported.find(kRow5), std::string::npos);  // the channel in use was kept
}

// A file the user made read-only is not replaced; one that is replaced
// keeps its permissions.
TEST_F(CliCsvTest, AReadOnlyFileIsNotReplaced) {
  const std::string csv = WriteCsv("in.csv", "Location,Frequency\n7,146.52\n");
  const std::string made = Path("made.rdf");
  ASSERT_EQ(Run({"new", made}).exitCode, 0);
  const std::string madeBytes = Slurp(made);
  // The folder stays writable, and on POSIX systems that is enough to rename a new file over a
  // read-only one. The refusal therefore has to come from the permissions of the file itself.
  fs::permissions(rdf_, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  fs::permissions(made, fs::perms::owner_read);
  struct Case {
    std::vector<std::string> words;
    std::string path;
    std::string before;
  };
  // The three ways a data file gets overwritten: import in place, import to --output, and new. In
  // the second, the read-only rdf_ is only read, so the error must name the output file.
  const Case cases[] = {
      {{"import", rdf_, csv}, rdf_, original_},
      {{"import", "--output=" + made, rdf_, csv}, made, madeBytes},
      {{"new", made}, made, madeBytes},
  };
  for (const Case& c : cases) {
    const CliRun r = Run(c.words);
    EXPECT_EQ(r.exitCode, 1) << c.words[0];
    EXPECT_EQ(r.err, "quorlin-cli: cannot replace " + c.path + ": Permission denied\n") << c.words[0];
    EXPECT_EQ(Slurp(c.path), c.before);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"in.csv", "made.rdf", "radio.rdf"}));

  fs::permissions(rdf_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Run({"import", rdf_, csv}).exitCode, 0);
  EXPECT_EQ(fs::status(rdf_).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Shows that the file was really rewritten; without this, unchanged permissions would prove
  // nothing.
  EXPECT_NE(Slurp(rdf_), original_);
}

TEST_F(CliCsvTest, ExportedListImportsIntoANewFileUnchanged) {
  const std::string list = Path("list.csv");
  ASSERT_EQ(Run({"export", rdf_, list}).exitCode, 0);
  const std::string fresh = Path("fresh.rdf");
  ASSERT_EQ(Run({"new", fresh}).exitCode, 0);
  // The list contains channel 1, which --replace requires. The exported texts are compared rather
  // than the data files, so the check covers what a list can carry, including the quoted comment
  // of channel 5.
  const CliRun r = Run({"import", "--replace", fresh, list});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "Imported 2 channels, skipped 0\n");
  EXPECT_EQ(Run({"export", fresh}).out, Slurp(list));
}

}  // namespace
