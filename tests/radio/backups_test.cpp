// Backups of every read: one new file per read, never a replaced one, the
// oldest pruned beyond the limit, a user's own files left alone, and a
// folder that cannot be written reported without losing anything.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>

#include "radio/backups.h"
#include "radio/pathtext.h"
#include "radio/datafile.h"
#include "radio/memchan.h"
#include "common/scripted_messages.h"
#include "doc_fixture.h"

namespace fs = std::filesystem;

namespace {

// 2026-12-24 15:30:12 local time.
std::time_t At(int sec, int min = 30, int hour = 15, int day = 24) {
  // tm counts years from 1900 and months from 0, so 126 and 11 are December 2026.
  std::tm t{};
  t.tm_year = 126;
  t.tm_mon = 11;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_sec = sec;
  // With -1 mktime works out daylight saving itself. A fixed 0 or 1 could move the hour where the
  // other holds, and the file names the tests expect would no longer match.
  t.tm_isdst = -1;
  return std::mktime(&t);
}

// Each test works in a temporary directory of its own, which TearDown removes with all below it.
// SetUp only forms the paths and creates nothing, so a test that needs a folder before its first
// save has to make it. The document starts with one programmed channel, index 11.
class BackupsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("quorlin-backups-" + std::to_string(rd()));
    folder_ = (root_ / "Quorlin" / "backups").string();
    doc_ = NewDoc();
    Program(doc_, 11, {.rxKHz = 146940, .tag = "RPT1"});
  }
  void TearDown() override { fs::remove_all(root_); }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    // Keeps the order ListBackups returns, which the tests below expect to be oldest first.
    for (const std::string& p : ListBackups(folder_)) names.push_back(PathText(FsPath(p).filename()));
    return names;
  }
  fs::path root_;
  std::string folder_;
  FT50DATAFILE doc_{};
};

TEST_F(BackupsTest, AReadMakesOneNewFileNamedByTheTimeHoldingTheDocumentAsSaved) {
  const BackupResult r = SaveBackup(doc_, folder_, At(12));
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(Names(), std::vector<std::string>{"2026-12-24_153012.rdf"});
  EXPECT_EQ(fs::path(r.path).filename(), "2026-12-24_153012.rdf");
  ScriptedMessages host;
  FT50DATAFILE back{};
  ASSERT_EQ(LoadRdfFile(host, &back, r.path), 1);
  // The file holds the document after SyncMemCommon, so the expected copy goes through the same
  // step before the byte comparison. That step is also why doc_ itself is checked afterwards: a
  // save that synced the caller's document would change it.
  FT50DATAFILE expected = doc_;
  SyncMemCommon(&expected);
  EXPECT_EQ(std::memcmp(&back, &expected, sizeof back), 0);
  // The caller's document is not touched.
  EXPECT_EQ(doc_.common[11][0], 0);
}

TEST_F(BackupsTest, ReadsInTheSameSecondEachGetAFileOfTheirOwn) {
  ASSERT_TRUE(SaveBackup(doc_, folder_, At(12)).ok);
  // Changing the document between the saves lets the check at the end tell the first file from one
  // overwritten by a later save.
  Program(doc_, 12, {.rxKHz = 446000});
  const BackupResult second = SaveBackup(doc_, folder_, At(12));
  ASSERT_TRUE(second.ok) << second.error;
  ASSERT_TRUE(SaveBackup(doc_, folder_, At(12)).ok);
  // A plain sort of the names would fail here: '-' comes before '.' in ASCII, so "153012-2.rdf"
  // would be listed ahead of "153012.rdf".
  EXPECT_EQ(Names(), (std::vector<std::string>{"2026-12-24_153012.rdf", "2026-12-24_153012-2.rdf",
                                               "2026-12-24_153012-3.rdf"}));
  // The first file still holds the first read.
  ScriptedMessages host;
  FT50DATAFILE first{};
  ASSERT_EQ(LoadRdfFile(host, &first, ListBackups(folder_).front()), 1);
  EXPECT_FALSE(first.image.memInfo[12] & MEMINFO_USED);
}

TEST_F(BackupsTest, TheFiftyFirstPrunesTheOldestAndNeverAUsersFile) {
  fs::create_directories(folder_);
  // Near misses of a backup's name: no time at all, a further extension, and a suffix that is no
  // number. The last would be the oldest of all by its date, so it would be pruned first if it
  // were counted.
  for (const char* own : {"mine.rdf", "2026-12-24_153012.rdf.bak", "2026-01-01_000000-x.rdf"})
    std::ofstream(fs::path(folder_) / own) << "the user's";
  // k / 60 stays 0 here, so the fifty saves run from 10:00:00 to 10:00:49, one for each second.
  for (int k = 0; k < 50; ++k) ASSERT_TRUE(SaveBackup(doc_, folder_, At(k % 60, k / 60, 10)).ok);
  EXPECT_EQ(Names().size(), 50u);
  EXPECT_EQ(Names().front(), "2026-12-24_100000.rdf");

  // One save at 11:00:00 makes fifty-one, so 10:00:00 goes and 10:00:01 becomes the oldest.
  ASSERT_TRUE(SaveBackup(doc_, folder_, At(0, 0, 11)).ok);
  const std::vector<std::string> names = Names();
  ASSERT_EQ(names.size(), 50u);
  EXPECT_EQ(names.front(), "2026-12-24_100001.rdf");
  EXPECT_EQ(names.back(), "2026-12-24_110000.rdf");
  for (const char* own : {"mine.rdf", "2026-12-24_153012.rdf.bak", "2026-01-01_000000-x.rdf"})
    EXPECT_TRUE(fs::exists(fs::path(folder_) / own)) << own;
}

TEST_F(BackupsTest, ALaterDayIsNewerThanAnEarlierSecondOfTheDayBefore) {
  ASSERT_TRUE(SaveBackup(doc_, folder_, At(59, 59, 23, 23)).ok);
  ASSERT_TRUE(SaveBackup(doc_, folder_, At(0, 0, 0, 24)).ok);
  // Saved last but with the earlier time: the list must follow the time in the name and then the
  // suffix, not the order of writing.
  ASSERT_TRUE(SaveBackup(doc_, folder_, At(59, 59, 23, 23)).ok);
  EXPECT_EQ(Names(), (std::vector<std::string>{"2026-12-23_235959.rdf", "2026-12-23_235959-2.rdf",
                                               "2026-12-24_000000.rdf"}));
}

TEST_F(BackupsTest, AFolderThatCannotBeMadeIsReportedAndLeavesNothing) {
  fs::create_directories(root_);
  // A regular file now has the name of a parent directory of folder_, so the folder cannot be
  // created.
  std::ofstream(root_ / "Quorlin") << "a file where the folder would go";
  const BackupResult r = SaveBackup(doc_, folder_, At(12));
  EXPECT_FALSE(r.ok);
  EXPECT_FALSE(r.error.empty());
  EXPECT_EQ(BackupFailureText(r),
            "The data was read, but its backup could not be saved:\n" + folder_ + "\n" + r.error);
  EXPECT_TRUE(ListBackups(folder_).empty());
}

// A user whose name has letters beyond ASCII has them in the backups folder,
// also letters no ANSI code page of Windows holds together (Latin, Greek,
// Cyrillic), in UTF-8 as the program holds every path.
TEST_F(BackupsTest, AFolderNamedBeyondAsciiGetsItsBackupsAndPrunesThem) {
  const std::string user = "Jos\xc3\xa9 \xce\xa9 \xd0\x96";
  // The same folder as folder_, spelled with code points instead of UTF-8 bytes, so the disk is
  // checked by a path that does not pass through the program's own conversion.
  const fs::path folder = root_ / u8"Jos\u00e9 \u03a9 \u0416" / "backups";
  folder_ = PathText(root_) + static_cast<char>(fs::path::preferred_separator) + user +
            static_cast<char>(fs::path::preferred_separator) + "backups";
  // With a limit of 2, the third save, at 15:30:12, must prune the one of 15:30:10.
  for (int sec = 10; sec < 13; ++sec) {
    const BackupResult r = SaveBackup(doc_, folder_, At(sec), 2);
    ASSERT_TRUE(r.ok) << r.error;
    ScriptedMessages host;
    FT50DATAFILE back{};
    EXPECT_EQ(LoadRdfFile(host, &back, r.path), 1);
  }
  EXPECT_EQ(Names(), (std::vector<std::string>{"2026-12-24_153011.rdf", "2026-12-24_153012.rdf"}));
  std::vector<fs::path> onDisk;
  for (const auto& e : fs::directory_iterator(folder)) onDisk.push_back(e.path().filename());
  // directory_iterator gives entries in no set order.
  std::sort(onDisk.begin(), onDisk.end());
  EXPECT_EQ(onDisk, (std::vector<fs::path>{"2026-12-24_153011.rdf", "2026-12-24_153012.rdf"}));
}

}  // namespace
