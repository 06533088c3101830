// The files quorlin-cli writes and reads beside the radio data file: devices
// and pipes are written into, "-" is standard input or output, a file that
// cannot be replaced is refused before any work, and an import that brings
// nothing writes nothing.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "common/doc_fixture.h"
#include "common/temp_dir.h"

#include "radio/datafile.h"
#include "radio/memchan.h"
#include "run_cli.h"

namespace fs = std::filesystem;

namespace {

const std::string kHeaderLine = "Location,Frequency\n";

class CliFilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FT50DATAFILE doc = NewDoc();
    SyncMemCommon(&doc);
    rdf_ = Path("radio.rdf");
    ASSERT_EQ(WriteDataFile(doc, rdf_), WriteResult::Ok);
    original_ = Slurp(rdf_);
  }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  CliRun Run(const std::vector<std::string>& words, const std::string* input = nullptr) const {
    return RunCli(words, dir_, nullptr, input);
  }
  std::string Csv(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }
  // The file's identity: a file renamed over it gets another.
  static ino_t Inode(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
  }

  TempDir tmp_;
  const fs::path dir_ = tmp_.path();
  std::string rdf_;
  std::string original_;
};

TEST_F(CliFilesTest, APipeOrADeviceIsWrittenIntoAndStaysWhatItIs) {
  const std::string export1 = Run({"export", rdf_}).out;
  ASSERT_NE(export1.find("144.000000"), std::string::npos);

  // A pipe: opened for reading first, so the write does not wait for a reader.
  const std::string fifo = Path("list.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const int reader = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  CliRun r = Run({"export", rdf_, fifo});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::string got(4096, '\0');
  const ssize_t n = ::read(reader, got.data(), got.size());
  ::close(reader);
  got.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
  EXPECT_EQ(got, export1);
  EXPECT_TRUE(fs::is_fifo(fifo)) << "the pipe was replaced by a file";

  // (No test writes to a device of the system: a broken write, run as
  // root, would replace it for every program on the machine.)

  // "-" is standard output, and nothing named "-" is made.
  r = Run({"export", rdf_, "-"});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, export1);
  EXPECT_FALSE(fs::exists(dir_ / "-"));
}

TEST_F(CliFilesTest, ImportReadsStandardInputForTheDash) {
  const std::string list = kHeaderLine + "2,146.520\nL1,430.000\n";
  const CliRun r = Run({"import", rdf_, "-"}, &list);
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // A scan limit named as the list names it goes there, without a note.
  EXPECT_EQ(r.out, "Imported 2 channels, skipped 0\n");
  const std::string exported = Run({"export", rdf_}).out;
  EXPECT_NE(exported.find("\n2,,146.520000,"), std::string::npos) << exported;
  EXPECT_NE(exported.find("\n101,,430.000000,"), std::string::npos) << exported;
}

TEST_F(CliFilesTest, AnImportThatBringsNothingWritesNothing) {
  struct Case {
    const char* what;
    std::string csv;
    std::vector<std::string> options;
    int exitCode;
    std::string out;
  };
  const Case cases[] = {
      {"only the header line", kHeaderLine, {}, 1, "Imported 0 channels, skipped 0\n"},
      {"only the header line, everything cleared first", kHeaderLine, {"--replace"}, 1,
       "Imported 0 channels, skipped 0\n"},
      {"every row left out", kHeaderLine + "2,12.000\n", {}, 3,
       "Line 2, Location 2: left out: Frequency 12.000 MHz is outside the radio's range, 76.000 to 999.990 MHz\n"
       "Imported 0 channels, skipped 1\n"},
  };
  const ino_t before = Inode(rdf_);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> words = {"import"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    words.push_back(rdf_);
    words.push_back(Csv("in.csv", c.csv));
    const CliRun r = Run(words);
    EXPECT_EQ(r.exitCode, c.exitCode);
    EXPECT_EQ(r.out, c.out);
    EXPECT_EQ(r.err, "quorlin-cli: " + Path("in.csv") + ": no channels to import; " + rdf_ + " was not changed\n");
    EXPECT_EQ(Inode(rdf_), before) << "the file was written again";
    EXPECT_EQ(Slurp(rdf_), original_);
  }
}

TEST_F(CliFilesTest, AFileThatCannotBeReplacedIsRefusedBeforeTheReport) {
  const std::string list = Csv("in.csv", kHeaderLine + "2,146.52\n3,ABC\n");
  fs::permissions(rdf_, fs::perms::owner_read | fs::perms::group_read);
  fs::create_directory(dir_ / "folder.rdf");
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  const Case cases[] = {
      {{"import", rdf_, list}, "quorlin-cli: cannot replace " + rdf_ + ": Permission denied\n"},
      {{"import", "--output=" + Path("folder.rdf"), rdf_, list},
       "quorlin-cli: cannot create " + Path("folder.rdf") + ": Is a directory\n"},
      {{"import", "--output", Path("no/such.rdf"), rdf_, list},
       "quorlin-cli: cannot create " + Path("no/such.rdf") + ": No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    const CliRun r = Run(c.words);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "") << "no report above the refusal";
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(Slurp(rdf_), original_);
  // A dry run writes nothing, so nothing stops it.
  EXPECT_EQ(Run({"import", "--dry-run", rdf_, list}).exitCode, 3);
}

TEST_F(CliFilesTest, QuietKeepsOnlyTheSummaryAndTheErrors) {
  const std::string list = Csv("in.csv", kHeaderLine + "2,146.52\n3,ABC\n4,145.2\n");
  const CliRun r = Run({"import", "--quiet", rdf_, list});
  EXPECT_EQ(r.exitCode, 3);
  EXPECT_EQ(r.out, "Imported 2 channels, skipped 1\n");
  EXPECT_EQ(r.err, "");
  const CliRun refused = Run({"import", "--quiet", rdf_, Csv("bad.csv", "Name\nA\n")});
  EXPECT_EQ(refused.exitCode, 1);
  EXPECT_NE(refused.err.find("does not name the columns"), std::string::npos) << refused.err;
}

// A row without a Location, placed from a first channel, and a split row
// without its transmit frequency: the lines name no empty value.
TEST_F(CliFilesTest, ReportLinesSayNothingOfAnEmptyValue) {
  const std::string list =
      Csv("in.csv", "Location,Frequency,Duplex,Offset,Name\n,146.52,,,ABCDEF\n3,146.52,split,,\n");
  const CliRun r = Run({"import", "--first=2", "--dry-run", rdf_, list});
  EXPECT_EQ(r.out,
            "Line 2: to channel 2\n"
            "Line 2: Name \"ABCDEF\" stored as \"ABCD\"\n"
            "Line 3, Location 3: left out: Offset (split transmit) (empty): A valid transmit frequency is required\n"
            "Would import 1 channel, skipped 1\n");
}

}  // namespace
