// quorlin-cli diff as a script uses it: nothing and 0 for the same file, the
// comparison and 1 for two that differ, 2 for a file that does not load.
#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/misc.h"
#include "run_cli.h"

namespace fs = std::filesystem;

namespace {

// Keeps a factory document in memory and a folder to save variants of it in. A test copies doc_,
// changes the copy, saves both and compares the files through the program, so the changes it made
// are the only differences to report.
class CliDiffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("quorlin-cli-diff-" + std::to_string(rd()));
    fs::create_directories(dir_);
    InitNewDocHeader(&doc_);
    SetFactory(&doc_.image);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Save(const std::string& name, const FT50DATAFILE& d) {
    const std::string p = (dir_ / name).string();
    // EXPECT and not ASSERT, because a fatal assertion can only be used in a function that returns
    // void.
    EXPECT_EQ(WriteDataFile(d, p), WriteResult::Ok);
    return p;
  }
  fs::path dir_;
  FT50DATAFILE doc_{};
};

TEST_F(CliDiffTest, AFileAgainstItselfPrintsNothingAndExitsZero) {
  const std::string a = Save("a.rdf", doc_);
  const CliRun r = RunCli({"diff", a, a}, dir_);
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "");
}

TEST_F(CliDiffTest, TwoFilesThatDifferPrintTheComparisonAndExitOne) {
  const std::string a = Save("a.rdf", doc_);
  FT50DATAFILE b = doc_;
  b.image.timeOutTimer = 3;
  std::strcpy(b.Comment(), "field day");
  b.image.pageSpeed = 1;
  // Index 70 is channel 71. Flipping a bit makes the byte differ whatever it held. As the channel
  // is not in use, only its number is listed, under a heading of its own.
  b.image.mem[70].b[3] ^= 0x01;  // a channel not in use
  const CliRun r = RunCli({"diff", a, Save("b.rdf", b)}, dir_);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out,
            "Stored bytes of channels not in use changed:\n"
            "  71\n"
            "Settings changed:\n"
            "  Time Out Timer: 2.5 Minutes -> 5 Minutes\n"
            "  Comment: \"\" -> \"field day\"\n"
            "  Page Speed: 50 mSeconds -> 100 mSeconds\n");
}

TEST_F(CliDiffTest, AFileThatDoesNotLoadOrAMissingWordIsTrouble) {
  const std::string a = Save("a.rdf", doc_);
  const std::string missing = (dir_ / "none.rdf").string();
  CliRun r = RunCli({"diff", a, missing}, dir_);
  // Trouble has its own code, so a script doesn't mistake a file that failed to load for one that
  // differs, which is 1.
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "quorlin-cli: " + missing + ": No such file or directory\n");
  r = RunCli({"diff", a}, dir_);
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("diff: needs two files"), std::string::npos);
}

}  // namespace
