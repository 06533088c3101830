// The memory merge: loading a source file, choosing its channels, finding
// room and placing them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>

#include "common/scripted_messages.h"
#include "merge_fixture.h"
#include "radio/memchan.h"

namespace fs = std::filesystem;

namespace {

// --- loading ---------------------------------------------------------------

const std::string kNotRadio = "Not a radio data file:\nsrc.rdf";
// Unlike the other message this one names no file. It is expected once the header has been
// accepted but the declared size or a table does not fit the bytes present.
const std::string kBadFormat = "Radio data file has invalid format";

using Bytes = std::vector<unsigned char>;

// The good file that the load tests damage. Its common records start at 200, alpha texts at 248
// and comments at 272, and it ends at 392; the worked sizes in the cases follow from these.
ForeignFile ThreeChannels() {
  ForeignFile f;
  f.chans = {{}, {.rx = 14694000}, {.rx = 44600000}};
  return f;
}

// Every case changes one fresh copy of the good file and names the message expected. Faults in the
// magic or in the declared size itself, which must lie from 180 to 65535, give the first message;
// bytes or tables that do not fit give the second.
TEST(RadioMergeLoad, HostileFilesAreRefusedWithTheirMessage) {
  struct Case {
    const char* what;
    std::function<void(Bytes&)> change;
    std::string message;  // empty: the file loads
  };
  // The inner lambda copies ofs and v, because it runs after the outer call has returned and its
  // parameters are gone.
  auto put16 = [](int ofs, std::uint16_t v) { return [=](Bytes& b) { ForeignFile::Put16(b, ofs, v); }; };
  auto put32 = [](int ofs, std::uint32_t v) { return [=](Bytes& b) { ForeignFile::Put32(b, ofs, v); }; };
  const Case cases[] = {
      {"a good file", [](Bytes&) {}, ""},
      {"header cut short", [](Bytes& b) { b.resize(179); }, kNotRadio},
      {"empty file", [](Bytes& b) { b.clear(); }, kNotRadio},
      {"template magic", [](Bytes& b) { std::memcpy(b.data(), "TPL", 4); }, kNotRadio},
      {"magic without its end mark", [](Bytes& b) { b[3] = 'X'; }, kNotRadio},
      {"declared size 0", put32(12, 0), kNotRadio},
      {"declared size 179", put32(12, 179), kNotRadio},
      {"declared size beyond 16 bits", put32(12, 65536), kNotRadio},
      {"declared size 65535, file shorter", put32(12, 65535), kBadFormat},
      {"declared size 180, no tables read", [&](Bytes& b) { put32(12, 180)(b); put16(56, 0)(b); }, ""},
      {"truncated by one byte", [](Bytes& b) { b.pop_back(); }, kBadFormat},
      {"common records past the end", put32(64, 0xFFF0), kBadFormat},
      {"alpha texts past the end", put32(68, 0xFFF0), kBadFormat},
      {"comments past the end", put32(72, 0xFFF0), kBadFormat},
      {"high bits of an offset are not used", put32(64, 0x10000u + 200), ""},
      {"the last comment's copied part cut", [&](Bytes& b) {
         // The last comment starts at 352 and a merge copies its first 32 bytes, up to 384. A file
         // of 383 bytes lacks one of them.
         put32(12, static_cast<std::uint32_t>(b.size() - 9))(b); b.resize(b.size() - 9); }, kBadFormat},
      {"only the last comment's uncopied tail cut", [&](Bytes& b) {
         // At 384 bytes the copied part is still whole, so the file loads although the 40-byte
         // entry would run to 392.
         put32(12, static_cast<std::uint32_t>(b.size() - 8))(b); b.resize(b.size() - 8); }, ""},
      {"count 65535", put16(56, 65535), kBadFormat},
      {"count 0", put16(56, 0), ""},
      {"count 65535 with strides 0", [&](Bytes& b) {
         // With strides of 0 the tables would fit for any count, so a check of the table ends
         // alone would let this through. The record size has to be refused by itself.
         put16(56, 65535)(b); put16(58, 0)(b); put16(60, 0)(b); put16(62, 0)(b); }, kBadFormat},
      // A common record shorter than the 12 bytes the merge reads of it.
      {"record sizes 0", [&](Bytes& b) { put16(58, 0)(b); put16(60, 0)(b); put16(62, 0)(b); }, kBadFormat},
      {"record size 1", put16(58, 1), kBadFormat},
      {"record size 11", put16(58, 11), kBadFormat},
      {"record size 12", put16(58, 12), ""},
      {"record size 0 with no channels", [&](Bytes& b) { put16(56, 0)(b); put16(58, 0)(b); }, ""},
      {"record size 65535", put16(58, 65535), kBadFormat},
      {"alpha and comment sizes 0 with tables anywhere", [&](Bytes& b) {
         // Both offsets lie far past the end, but entries of size 0 are not read, so the offsets
         // do not matter.
         put16(60, 0)(b); put16(62, 0)(b); put32(68, 0xFFFF)(b); put32(72, 0xFFFF)(b); }, ""},
  };
  for (const Case& c : cases) {
    Bytes b = ThreeChannels().Bytes();
    c.change(b);
    MergeSource src;
    EXPECT_EQ(ReadFileForMerge(b, "src.rdf", src), c.message) << c.what;
    // An empty message and a loaded source must go together, because callers may look at either.
    EXPECT_EQ(src.Loaded(), c.message.empty()) << c.what;
    if (!src.Loaded()) continue;
    // Whatever loaded is read only inside its buffer (the sanitizer build
    // checks that), and the counts come out without a fault.
    MergeSettings set;
    set.bUseKey = 1;
    set.SetKey("x");
    // The key makes the filter search the comments of the available channels, and a filter can
    // only lower their number.
    EXPECT_LE(CountSelected(src, set), CountAvailable(src)) << c.what;
    FT50DATAFILE doc = NewDoc();
    // With the key off, every available channel is selected, so the merge below also reads the
    // common records and both texts.
    set.bUseKey = 0;
    DoMerge(&doc, src, set, 1);
  }
}

// The last of three common records starts 32 bytes into the table and 12 bytes of it are read, so
// the table needs 44 bytes. At offset 348 it ends at 392, the file size, and loads; at 349 it is
// refused. The unread rest of the 16-byte stride may lie outside.
TEST(RadioMergeLoad, TheLastRecordOfEachTableMayEndAtTheLastByte) {
  ForeignFile f = ThreeChannels();
  Bytes b = f.Bytes();
  // Move the common records so that the 12 bytes read of the last one end
  // exactly at the end of the file, then one byte further.
  ForeignFile::Put32(b, 64, static_cast<std::uint32_t>(b.size() - (2 * f.commonSize + MERGE_COMMON_READ)));
  MergeSource src;
  EXPECT_EQ(ReadFileForMerge(b, "src.rdf", src), "");
  ForeignFile::Put32(b, 64, static_cast<std::uint32_t>(b.size() - (2 * f.commonSize + MERGE_COMMON_READ) + 1));
  EXPECT_EQ(ReadFileForMerge(b, "src.rdf", src), kBadFormat);
}

TEST(RadioMergeLoad, TheHeaderIsRead) {
  const MergeSource foreign = Parse(ThreeChannels().Bytes());
  EXPECT_EQ(foreign.hdr.radioName, "Other Radio 2000");
  EXPECT_FALSE(foreign.hdr.sameLayout);
  EXPECT_EQ(foreign.hdr.numChans, 3);
  const MergeSource own = Parse(DocBytes(NewDoc()));
  EXPECT_EQ(own.hdr.radioName, "Yaesu FT-50");
  EXPECT_TRUE(own.hdr.sameLayout);
  // A radio name filling its 40 bytes without an end mark stops there.
  Bytes b = ThreeChannels().Bytes();
  // The name fills bytes 16 to 55 and the channel count follows at 56, so reading on for an end
  // mark would bring the count into the name.
  std::memset(b.data() + 16, 'N', 40);
  EXPECT_EQ(Parse(b).hdr.radioName, std::string(40, 'N'));
  // Any of the four marks of this layout missing makes it another layout.
  for (int ofs : {4, 8, 12, 76}) {
    Bytes d = DocBytes(NewDoc());
    d[static_cast<std::size_t>(ofs)] ^= 1;
    // Flipping the low bit of the declared size turns 9184 into 9185. The padding keeps that many
    // bytes present, so the file is not refused for being short and only the layout differs.
    d.resize(9200);
    EXPECT_FALSE(Parse(d).hdr.sameLayout) << ofs;
  }
}

// Gives each test its own directory under the system's temporary path and removes it with its
// contents afterwards. The random number in the name keeps runs at the same time apart.
class RadioMergeFile : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("quorlin-merge-" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(RadioMergeFile, LoadsFromDiskAndNamesThePathInItsMessages) {
  const std::string good = (dir_ / "club.rdf").string();
  Bytes b = ThreeChannels().Bytes();
  // Bytes after the declared size are not part of the file's record.
  b.resize(70000, 0xAA);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // the file is loaded.
  std::ofstream(good, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<long>(b.size()));
  ScriptedMessages host;
  MergeSource src;
  EXPECT_EQ(LoadFileForMerge(host, good, src), 1);
  // Only the declared 392 bytes are kept of the 70000 on disk.
  EXPECT_EQ(src.file.size(), static_cast<std::size_t>(ThreeChannels().Size()));
  EXPECT_TRUE(host.ErrorTexts().empty());

  const std::string missing = (dir_ / "missing.rdf").string();
  EXPECT_EQ(LoadFileForMerge(host, missing, src), 0);
  // A directory is reported like a file that cannot be opened.
  EXPECT_EQ(LoadFileForMerge(host, dir_.string(), src), 0);
  const std::string small = (dir_ / "small.rdf").string();
  std::ofstream(small, std::ios::binary) << "RDF";
  EXPECT_EQ(LoadFileForMerge(host, small, src), 0);
  // The source held the good file before, so this also checks that the failed loads do not leave
  // it looking loaded.
  EXPECT_FALSE(src.Loaded());
  // One message for each failed load, in order, with the full path rather than the bare file name.
  EXPECT_EQ(host.ErrorTexts(), (std::vector<std::string>{"Cannot open file:\n" + missing, "Cannot open file:\n" + dir_.string(),
                                                  "Not a radio data file:\n" + small}));
}

// --- choosing channels -----------------------------------------------------

TEST(RadioMergeSelect, AvailabilityAndFilters) {
  ForeignFile f;
  f.chans = {
      {.rx = 14652000, .comment = "Club RPT north"},  // 1
      {.rx = 16255000, .comment = "weather"},         // 2
      {.rx = 45000000, .comment = "rPt"},             // 3
      {.rx = 7599500},                                // 4: below the radio's range
      {.rx = 14652000, .flags = 0x00},                // 5: not in use
      {.rx = 7600000},                                // 6: lowest in range
      {.rx = 99999000},                               // 7: highest in range
      {.rx = 99999100},                               // 8
      {.rx = 14399999},                               // 9: just below 2 m
      {.rx = 14400000},                               // 10
      {.rx = 14800000},                               // 11
      {.rx = 43000000, .comment = "repeater"},        // 12
      {.rx = 45000001},                               // 13
  };
  const MergeSource src = Parse(f.Bytes());
  ASSERT_TRUE(src.Loaded());
  // Merge channels are numbered from 1, so entry j - 1 belongs to channel j. The range runs from
  // 76.000 to 999.990 MHz with both ends included: 75.995 and 999.991 are out.
  const std::vector<int> available = {1, 1, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1};
  for (int j = 1; j <= f.Count(); ++j) EXPECT_EQ(TestAvailable(src, j), available[j - 1]) << j;
  // Numbers just outside 1 to 13 count as not available, and the record getters below return null
  // for them, so callers can pass any number.
  EXPECT_EQ(TestAvailable(src, 0), 0);
  EXPECT_EQ(TestAvailable(src, 14), 0);
  EXPECT_EQ(GetMergeMemCommon(src, 0), nullptr);
  EXPECT_EQ(GetMergeMemAlpha(src, 14), nullptr);
  EXPECT_EQ(CountAvailable(src), 10);

  struct Case {
    const char* what;
    int useKey, hamOnly;
    const char* key;
    std::vector<int> selected;
  };
  // The ham bands here are 144 to 148 and 430 to 450 MHz. Channels 9 and 13 each miss an end by 10
  // Hz and drop out, while 10, 11, 12 and 3 sit on the ends and stay. REP matches only the word
  // repeater, not RPT.
  const Case cases[] = {
      {"no filter", 0, 0, "", {1, 2, 3, 6, 7, 9, 10, 11, 12, 13}},
      {"key ignored while Use Key is off", 0, 0, "rpt", {1, 2, 3, 6, 7, 9, 10, 11, 12, 13}},
      {"empty key selects all", 1, 0, "", {1, 2, 3, 6, 7, 9, 10, 11, 12, 13}},
      {"key in any letter case", 1, 0, "rpt", {1, 3}},
      {"upper-case key", 1, 0, "RPT", {1, 3}},
      {"ham bands, ends included", 0, 1, "", {1, 3, 10, 11, 12}},
      {"both filters", 1, 1, "REP", {12}},
  };
  for (const Case& c : cases) {
    MergeSettings set;
    set.bUseKey = c.useKey;
    set.bHamOnly = c.hamOnly;
    set.SetKey(c.key);
    std::vector<int> got;
    // The loop goes one past each end of the list, so a number out of range would show up among
    // the selected ones.
    for (int j = 0; j <= f.Count() + 1; ++j) {
      if (TestSelected(src, set, j)) got.push_back(j);
    }
    EXPECT_EQ(got, c.selected) << c.what;
    EXPECT_EQ(CountSelected(src, set), static_cast<int>(c.selected.size())) << c.what;
  }
}

TEST(RadioMergeSelect, KeyIsHeldTo31CharactersAndSearchedOnlyInsideTheComment) {
  MergeSettings set;
  // SetKey cuts the key first, and the upper-case copy kept for matching without regard to letter
  // case has the same 31 characters.
  set.SetKey(std::string(40, 'k'));
  EXPECT_EQ(set.key, std::string(31, 'k'));
  EXPECT_EQ(set.keyUpper, std::string(31, 'K'));

  // A comment entry of 4 bytes without an end mark: the key in the next
  // entry is not found through it.
  ForeignFile f;
  // Entries of 4 bytes are filled completely, so the file holds abcdefgh without a break and de
  // would be found across the border if the search did not stop at the entry size.
  f.commentSize = 4;
  f.chans = {{.comment = "abcd"}, {.comment = "efgh"}};
  const MergeSource src = Parse(f.Bytes());
  set.bUseKey = 1;
  set.SetKey("de");
  EXPECT_EQ(CountSelected(src, set), 0);
  set.SetKey("CD");
  EXPECT_EQ(CountSelected(src, set), 1);

  // A last comment whose entry runs past the end of the file is searched up
  // to the end of the file only (its first 32 bytes, which a merge copies,
  // lie inside).
  ForeignFile g;
  g.commentSize = 60;
  g.chans = {{.comment = "thirty-two characters of comment, then KEY"}};
  Bytes b = g.Bytes();
  // The comments start at 224, so the file ends at 265 while the entry would run to 284. K and E
  // are the last two bytes inside, and Y is the first one outside.
  const std::size_t cut = static_cast<std::size_t>(g.CommentOfs()) + 41;  // up to "K" and "E"
  ForeignFile::Put32(b, 12, static_cast<std::uint32_t>(cut));
  b.resize(cut);
  const MergeSource tail = Parse(b);
  ASSERT_TRUE(tail.Loaded());
  set.SetKey("KE");
  EXPECT_EQ(CountSelected(tail, set), 1);
  set.SetKey("KEY");
  EXPECT_EQ(CountSelected(tail, set), 0);
}

// --- room ------------------------------------------------------------------

std::vector<int> AllBut(std::vector<std::pair<int, int>> freeRuns) {
  // Turns runs of free indexes, both ends included, into the list of used channels that
  // DocWithUsed takes.
  std::vector<int> used;
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    bool isFree = false;
    for (auto [a, b] : freeRuns) isFree = isFree || (i >= a && i <= b);
    if (!isFree) used.push_back(i);
  }
  return used;
}

TEST(RadioMergeRoom, StartOfTheLongestFreeRun) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> freeRuns;  // 0-based index ranges
    int start, length;
  };
  // With nothing free the start is 0, the same as for a run that begins at the top, so only the
  // length tells the two apart. Equal runs give the lower start.
  const Case cases[] = {
      {"only channels 10-19 free", {{9, 18}}, 9, 10},
      {"two equal runs: the lower", {{20, 24}, {60, 64}}, 20, 5},
      {"a longer later run", {{2, 3}, {40, 44}}, 40, 5},
      {"runs at both ends", {{0, 2}, {105, 109}}, 105, 5},
      {"nothing free", {}, 0, 0},
      {"everything free", {{0, 109}}, 0, 110},
  };
  for (const Case& c : cases) {
    const FT50DATAFILE doc = DocWithUsed(AllBut(c.freeRuns));
    // Starts at a value no run can have, so the check fails if the function leaves the length
    // unwritten.
    int length = -1;
    EXPECT_EQ(FindStartBiggestUnusedMemory(&doc, &length), c.start) << c.what;
    EXPECT_EQ(length, c.length) << c.what;
  }
  const FT50DATAFILE doc = DocWithUsed(AllBut({{9, 18}}));
  EXPECT_EQ(GetConsectFreeChannels(&doc, 9, 77), 10);
  // Counting from inside a run gives what is left of it: indexes 12 to 18 are 7 channels. Index 19
  // below is in use, so the count there is 0.
  EXPECT_EQ(GetConsectFreeChannels(&doc, 12), 7);
  EXPECT_EQ(GetConsectFreeChannels(&doc, 19), 0);
  // The run stops at the document's channel count.
  FT50DATAFILE few = DocWithUsed({});
  // With a count of 20 the last channel is index 19, so from 15 on there are 5, although the info
  // bytes beyond are free too.
  few.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 20);
  EXPECT_EQ(GetConsectFreeChannels(&few, 15), 5);
  EXPECT_EQ(FindStartBiggestUnusedMemory(&few), 0);
}

TEST(RadioMergeRoom, OkRefusesInItsOrder) {
  const int n = FT50_MAX_MEM_CHANS;
  // Builds a source with the given number of default channels, which are in use on 146.520 MHz and
  // so all selected when no filter is set.
  auto sourceOf = [](int count) {
    ForeignFile f;
    f.chans.resize(static_cast<std::size_t>(count));
    return Parse(f.Bytes());
  };
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> freeRuns;
    int selected, overwrite;
    long start;
    MergeCheck result;
  };
  // Start channels count from 1, so start 10 is index 9. With N = 110, start 108 leaves room for
  // 108, 109 and 110: three fit and a fourth does not, even with overwrite. The last case is wrong
  // in two ways and shows that the start is checked before the selection.
  const Case cases[] = {
      {"ten fit a run of exactly ten", {{9, 18}}, 10, 0, 10, MergeCheck::Ok},
      {"eleven do not", {{9, 18}}, 11, 0, 10, MergeCheck::CannotFit},
      {"nine do not fit on an occupied start", {{9, 18}}, 9, 0, 9, MergeCheck::CannotFit},
      {"overwrite at N-2: three fit", {}, 3, 1, n - 2, MergeCheck::Ok},
      {"overwrite at N-2: four do not", {}, 4, 1, n - 2, MergeCheck::CannotFit},
      {"start 0", {{0, 109}}, 1, 0, 0, MergeCheck::IllegalStart},
      {"start N+1", {{0, 109}}, 1, 1, n + 1, MergeCheck::IllegalStart},
      {"start N", {{0, 109}}, 1, 0, n, MergeCheck::Ok},
      {"nothing selected", {{0, 109}}, 0, 1, 1, MergeCheck::NoneSelected},
      {"an illegal start is found first", {{0, 109}}, 0, 0, -5, MergeCheck::IllegalStart},
  };
  for (const Case& c : cases) {
    const FT50DATAFILE doc = DocWithUsed(AllBut(c.freeRuns));
    MergeSettings set;
    set.bOverwrite = c.overwrite;
    EXPECT_EQ(CheckMerge(&doc, sourceOf(c.selected), set, c.start), c.result) << c.what;
  }
  EXPECT_STREQ(MergeCheckText(MergeCheck::IllegalStart), "Illegal Start Channel");
  EXPECT_STREQ(MergeCheckText(MergeCheck::NoneSelected), "No memories selected for merge");
  EXPECT_STREQ(MergeCheckText(MergeCheck::CannotFit),
               "Cannot fit selected memories.\nUse lower start channel, and/or select overwrite.");
}

// --- placing ---------------------------------------------------------------

std::string Alpha(const FT50MCHN& rec) {
  // Four characters and the end mark.
  char text[5];
  ChanAlphaToAscii(text, &rec);
  return text;
}

TEST(RadioMergeDo, ForeignChannelsAreBuiltFromTheirCommonRecords) {
  struct Case {
    const char* what;
    ForeignChan in;
    long rx;
    int shiftMode;
    long shift;
    int toneMode, ctcss;
    int rxRef, txRef;
    int skip;
    std::string alpha;
    int alphaShown;
  };
  // Frequencies in the source count 10 Hz and in the record kHz: 14694000 - 14634000 is 60000, a
  // shift of 600. An rx of 14651250 is 146512.5 kHz, so 146512 is stored and the reference flag
  // carries the half. An unknown tone also drops the tone mode to 0, even when the flags ask for
  // tone squelch.
  const Case cases[] = {
      {"minus shift", {.rx = 14694000, .tx = 14634000, .flags = 0x11}, 146940, 1, 600, 0, 0, 0, 0, 0, "----", 0},
      {"plus shift", {.rx = 14700000, .tx = 14760000, .flags = 0x21}, 147000, 2, 600, 0, 0, 0, 0, 0, "----", 0},
      {"split keeps tx", {.rx = 14652000, .tx = 44600000, .flags = 0x31}, 146520, 3, 446000, 0, 0, 0, 0, 0, "----", 0},
      {"simplex: the shift field holds tx", {.rx = 14652000, .tx = 14652000}, 146520, 0, 146520, 0, 0, 0, 0, 0, "----",
       0},
      {"tone squelch", {.flags = 0x07, .tone = 1000}, 146520, 0, 146520, 2, 12, 0, 0, 0, "----", 0},
      {"tone sent", {.flags = 0x03, .tone = 670}, 146520, 0, 146520, 1, 0, 0, 0, 0, "----", 0},
      {"tone known, no tone flags", {.flags = 0x01, .tone = 1000}, 146520, 0, 146520, 0, 12, 0, 0, 0, "----", 0},
      {"unknown tone", {.flags = 0x07, .tone = 1001}, 146520, 0, 146520, 0, 0, 0, 0, 0, "----", 0},
      {"skip on scan", {.flags = 0x09}, 146520, 0, 146520, 0, 0, 0, 0, 1, "----", 0},
      {"reference frequencies", {.rx = 14651250, .tx = 14591250, .flags = 0x31}, 146512, 3, 145912, 0, 0, 1, 1, 0,
       "----", 0},
      {"10 Hz rest dropped", {.rx = 14652099, .tx = 14652099}, 146520, 0, 146520, 0, 0, 0, 0, 0, "----", 0},
      {"alpha text", {.alpha = "RPT1"}, 146520, 0, 146520, 0, 0, 0, 0, 0, "RPT1", 1},
      {"alpha text cut to four", {.alpha = "abcdefg"}, 146520, 0, 146520, 0, 0, 0, 0, 0, "ABCD", 1},
  };
  for (const Case& c : cases) {
    ForeignFile f;
    f.chans = {c.in};
    FT50DATAFILE doc = DocWithUsed({});
    doc.image.memInfo[4] = 0xF4;  // the skip bit comes from the file, the high bits stay
    // A pattern with bits set in every byte, so whatever the merge fails to write or clear shows
    // up below.
    std::memset(&doc.image.mem[4], 0x55, FT50_MCHN_SIZE);
    DoMerge(&doc, Parse(f.Bytes()), MergeSettings{}, 5);
    const FT50MCHN& r = doc.image.mem[4];
    EXPECT_EQ(GetRxFreq(&r), c.rx) << c.what;
    EXPECT_EQ(r.ShiftMode(), c.shiftMode) << c.what;
    EXPECT_EQ(GetShiftFreq(r.ShiftField()), c.shift) << c.what;
    EXPECT_EQ(r.ToneMode(), c.toneMode) << c.what;
    EXPECT_EQ(r.CtcssIndex(), c.ctcss) << c.what;
    EXPECT_EQ(r.RxRefFlag(), c.rxRef) << c.what;
    EXPECT_EQ(r.TxRefFlag(), c.txRef) << c.what;
    EXPECT_EQ(Alpha(r), c.alpha) << c.what;
    EXPECT_EQ(r.AlphaShown(), c.alphaShown) << c.what;
    // 0xF3 is the old high half with the used and shown bits. The byte started with its skip bit
    // set, so the cases without skip also check that it gets cleared.
    EXPECT_EQ(doc.image.memInfo[4], 0xF3 | (c.skip ? MEMINFO_SKIP : 0)) << c.what;
    // Every other byte of the record is cleared.
    EXPECT_EQ(r.b[1], 0) << c.what;
    EXPECT_EQ(r.b[4], 0) << c.what;
    EXPECT_EQ(r.b[5], 0) << c.what;
    // The mask picks the bits that must be 0. Of the 0x55 put in before, 0x51 falls under it and
    // would show if left.
    EXPECT_EQ(r.b[0] & 0x79, 0) << c.what;
    EXPECT_EQ(r.b[2] & 0xFC, 0) << c.what;
  }
}

TEST(RadioMergeDo, SelectedChannelsGoOneAfterAnotherWithTheirTexts) {
  ForeignFile f;
  f.chans = {
      {.rx = 14652000, .alpha = "AAA", .comment = "first"},
      {.rx = 16255000, .alpha = "WX", .comment = "weather"},  // dropped by the ham filter
      {.rx = 44600000, .alpha = "", .comment = "a comment longer than thirty-two bytes"},
  };
  // Start 50 means index 49, which is free, while 50 is in use. DoMerge writes over it; whether
  // that is wanted is for CheckMerge to settle beforehand.
  FT50DATAFILE doc = DocWithUsed({0, 1, 2, 50});
  const FT50DATAFILE before = doc;
  MergeSettings set;
  set.bHamOnly = 1;
  DoMerge(&doc, Parse(f.Bytes()), set, 50);
  // The dropped weather channel leaves no gap: the first and third source channels land side by
  // side.
  EXPECT_EQ(GetRxFreq(&doc.image.mem[49]), 146520);
  EXPECT_EQ(GetRxFreq(&doc.image.mem[50]), 446000);  // the occupied channel is replaced
  EXPECT_STREQ(doc.alpha[49], "AAA");
  EXPECT_STREQ(doc.comments[49], "first");
  EXPECT_EQ(doc.alpha[50][0], '\0');
  EXPECT_EQ(Alpha(doc.image.mem[50]), "----");
  // The document's entry holds 32 bytes, so 31 characters remain before the end mark.
  EXPECT_EQ(std::string(doc.comments[50]), "a comment longer than thirty-tw");
  // Nothing else moved.
  FT50DATAFILE rest = doc;
  // Puts the two written places back as they were. The whole document must then equal the copy
  // made before, which catches a write anywhere else.
  for (int i : {49, 50}) {
    rest.image.mem[i] = before.image.mem[i];
    rest.image.memInfo[i] = before.image.memInfo[i];
    std::memcpy(rest.alpha[i], before.alpha[i], DOC_ALPHA_SIZE);
    std::memcpy(rest.comments[i], before.comments[i], DOC_COMMENT_SIZE);
  }
  EXPECT_TRUE(rest == before);
}

TEST(RadioMergeDo, StopsAtTheLastChannel) {
  ForeignFile f;
  f.chans.resize(5);
  // Steps of 100000 units are 1 MHz, so each channel can be told by its frequency: 145, 146 and so
  // on up to 149.
  for (int j = 0; j < 5; ++j) f.chans[static_cast<std::size_t>(j)].rx = 14500000 + 100000u * static_cast<unsigned>(j);
  FT50DATAFILE doc = DocWithUsed({});
  MergeSettings set;
  DoMerge(&doc, Parse(f.Bytes()), set, FT50_MAX_MEM_CHANS - 1);
  EXPECT_EQ(GetRxFreq(&doc.image.mem[108]), 145000);
  EXPECT_EQ(GetRxFreq(&doc.image.mem[109]), 146000);
  // The three channels that found no room are left out and do not wrap round to the top.
  EXPECT_EQ(GetMemChanUsedBit(&doc, 0), 0);
}

TEST(RadioMergeDo, TextSizesFromTheHeaderBoundTheCopies) {
  struct Case {
    const char* what;
    int alphaSize, commentSize;
    std::string alpha, comment;  // the document's entries afterwards
    std::string tag;
  };
  // The target entries start as "OLD" / "old comment".
  const Case cases[] = {
      {"sizes 0 copy nothing", 0, 0, "OLD", "old comment", "OLD "},
      {"size 1 writes only the end mark", 1, 1, "", "", "----"},
      {"size 3 copies two characters", 3, 3, "NE", "ne", "NE  "},
      {"larger sizes are held to the entries", 8, 40, "NEWT", "new comment", "NEWT"},
  };
  for (const Case& c : cases) {
    ForeignFile f;
    f.alphaSize = c.alphaSize;
    f.commentSize = c.commentSize;
    f.chans = {{}};
    Bytes b = f.Bytes();
    // Fill the texts here: the fixture cannot write into entries of size 0.
    if (c.alphaSize > 0) std::memcpy(b.data() + f.AlphaOfs(), "NEWTAG", std::min<std::size_t>(c.alphaSize, 6));
    if (c.commentSize > 0)
      std::memcpy(b.data() + f.CommentOfs(), "new comment", std::min<std::size_t>(c.commentSize, 12));
    FT50DATAFILE doc = DocWithUsed({});
    std::strcpy(doc.alpha[7], "OLD");
    std::strcpy(doc.comments[7], "old comment");
    // The next entry is filled as well, so a copy running past its own entry would be noticed.
    std::strcpy(doc.alpha[8], "NXT");
    std::strcpy(doc.comments[8], "next");
    DoMerge(&doc, Parse(b), MergeSettings{}, 8);
    EXPECT_EQ(std::string(doc.alpha[7]), c.alpha) << c.what;
    EXPECT_EQ(std::string(doc.comments[7]), c.comment) << c.what;
    EXPECT_EQ(Alpha(doc.image.mem[7]), c.tag) << c.what;
    EXPECT_STREQ(doc.alpha[8], "NXT") << c.what;
    EXPECT_STREQ(doc.comments[8], "next") << c.what;
  }
}

TEST(RadioMergeDo, FilesOfThisLayoutAreCopiedRecordForRecord) {
  FT50DATAFILE source = DocWithUsed({});
  Program(source, 3, {.rxKHz = 146940, .shiftMode = 1, .shiftKHz = 600, .toneMode = 2, .ctcss = 12, .paging = 1,
                      .tag = "RPT1", .info = 0x07, .comment = "club"});
  Program(source, 4, {.rxKHz = 162550, .comment = "weather"});
  Program(source, 7, {.rxKHz = 446000, .info = 0x06, .comment = "not in use"});
  Program(source, 9, {.rxKHz = 439000, .info = 0x01, .comment = "masked"});
  source.image.mem[3].b[1] = 0xA3;  // power and step travel too
  std::strcpy(source.alpha[3], "RPT1");
  std::strcpy(source.alpha[9], "MSK");

  // The merge starts at index 19. Source channel 4 lies outside the ham bands and 7 is not in use,
  // so 3 and 9 go to 19 and 20, and 20 was occupied.
  FT50DATAFILE doc = DocWithUsed({0, 20});
  MergeSettings set;
  set.bHamOnly = 1;
  DoMerge(&doc, Parse(DocBytes(source)), set, 20);
  EXPECT_TRUE(doc.image.mem[19] == source.image.mem[3]);
  EXPECT_EQ(doc.image.memInfo[19], 0x07);
  EXPECT_STREQ(doc.alpha[19], "RPT1");
  EXPECT_STREQ(doc.comments[19], "club");
  EXPECT_TRUE(doc.image.mem[20] == source.image.mem[9]);
  // The info byte is taken over as it is, so a masked channel stays masked. Channels of another
  // layout get the shown bit set instead.
  EXPECT_EQ(doc.image.memInfo[20], 0x01);
  EXPECT_STREQ(doc.alpha[20], "MSK");
  EXPECT_EQ(GetMemChanUsedBit(&doc, 21), 0);

  // The used bit is set even where the source's info byte has none: the
  // common record said the channel was in use.
  FT50DATAFILE stale = source;
  // The common records are written while channel 3 is still in use, and the info byte is changed
  // afterwards. The bytes are then taken directly, because DocBytes would sync again and remove
  // the difference.
  SyncMemCommon(&stale);
  stale.image.memInfo[3] = 0x06;
  Bytes b(stale.bytes(), stale.bytes() + DOC_FILE_SIZE);
  FT50DATAFILE doc2 = DocWithUsed({});
  set.bHamOnly = 0;
  set.bUseKey = 1;
  set.SetKey("CLUB");
  DoMerge(&doc2, Parse(b), set, 1);
  EXPECT_EQ(doc2.image.memInfo[0], 0x07);
}

TEST(RadioMergeLoad, AFileOfThisLayoutCountingMoreChannelsThanItHoldsIsRefused) {
  // Its comments would run past the end of the 9184 bytes.
  FT50DATAFILE source = DocWithUsed({});
  source.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 111);
  Bytes b(source.bytes(), source.bytes() + DOC_FILE_SIZE);
  MergeSource src;
  EXPECT_EQ(ReadFileForMerge(b, "src.rdf", src), kBadFormat);
  // The same document with a count of 110 loads, so the count alone caused the refusal.
  source.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 110);
  Bytes ok(source.bytes(), source.bytes() + DOC_FILE_SIZE);
  EXPECT_EQ(ReadFileForMerge(ok, "src.rdf", src), "");
}

TEST(RadioMergeDo, ChannelsBeyondTheImageUseNoTarget) {
  // A file of this layout that counts more channels than its image holds,
  // with tables that still fit (no comments): the extra channels have common
  // records but no channel record, and are passed over.
  FT50DATAFILE source = DocWithUsed({});
  Program(source, 109, {.rxKHz = 146520});
  SyncMemCommon(&source);
  source.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 112);
  // Comments of size 0 take no room, so the table check passes with 112 channels. With the normal
  // size the file would be refused.
  source.SetU16(FT50DATAFILE::HDR_COMMENT_SIZE, 0);
  Bytes b(source.bytes(), source.bytes() + DOC_FILE_SIZE);
  for (int j : {110, 111}) {  // common records 111 and 112 lie in the image's bytes
    // The common table starts at 180 with 12 bytes for each record, so index 110 is at 1500 and
    // 111 at 1512. Both are marked in use on 145.000 MHz and pass the selection.
    const std::size_t r = 180 + static_cast<std::size_t>(j) * 12;
    b[r] = 1;
    ForeignFile::Put32(b, static_cast<int>(r) + 2, 14500000);
  }
  // The common record of the last real channel now says 145.000 MHz while its channel record says
  // 146.520, so the result shows which of the two was copied.
  ForeignFile::Put32(b, 180 + 109 * 12 + 2, 14500000);
  const MergeSource src = Parse(b);
  ASSERT_TRUE(src.Loaded());
  EXPECT_EQ(CountSelected(src, MergeSettings{}), 3);
  FT50DATAFILE doc = DocWithUsed({});
  DoMerge(&doc, src, MergeSettings{}, 1);
  EXPECT_EQ(GetRxFreq(&doc.image.mem[0]), 146520);
  // If the two extra channels used up targets, this place would be taken.
  EXPECT_EQ(GetMemChanUsedBit(&doc, 1), 0);
}

}  // namespace
