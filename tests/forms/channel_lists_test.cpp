// Memory > Import channels... with its review, and Export channels..., as
// the user runs them from the menu.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <random>

#include "common/app_rig.h"
#include "forms/dlg_import_channels.h"
#include "forms/menu.h"
#include "radio/chancsv.h"
#include "radio/memchan.h"

namespace fs = std::filesystem;

namespace {

using D = DlgImportChannels;

// Reads the file in binary mode so that line ends reach the comparison unchanged. A file that
// cannot be opened gives an empty string, not an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each test gets its own temporary directory and a started application whose file choices and
// dialogs are scripted through the host. Queue the choice and call Review before OnCommand,
// because the command runs the dialog before it returns.
class ChannelListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    dir = fs::temp_directory_path() / ("quorlin-lists-" + std::to_string(rd()));
    fs::create_directories(dir);
    host.app = &app;
    // Set before StartUp so that the settings name the temporary directory; the import test
    // expects the file dialog to start there.
    host.loadIni = [this](Settings& s) {
      s.fallbackDataDir = dir.string();
      s.pszTemplateFile = "/somewhere/radio.tpl";
    };
    ASSERT_EQ(app.StartUp({}), 0);
    // Drops what start-up logged, so a later search of the log sees just the test's own commands.
    host.log.clear();
  }
  void TearDown() override { fs::remove_all(dir); }

  // Writes in binary to keep the byte order mark and the CRLF pairs as given. The name is fixed,
  // so a second call in one test replaces the first list. The temporary stream closes at the end
  // of its statement, so the text is on disk before the path is returned.
  std::string WriteCsv(const std::string& text) {
    const std::string path = (dir / "list.csv").string();
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  // The review as the user sees it, then the user's actions in it.
  void Review(const std::function<void(MemoryFormView&)>& act) {
    // Stored now and run later, when the command opens the dialog, so act is captured by value.
    // Anything act itself captures by reference must live until OnCommand returns.
    host.runDialog = [this, act](Form& f, DialogKind kind) {
      EXPECT_EQ(kind, DialogKind::ImportChannels);
      MemoryFormView v;
      EXPECT_TRUE(v.Open(f));
      // Rows, summary and focus are taken before act runs and so show the review as it opened.
      // Message boxes and help topics are taken afterwards, since the user's actions cause them.
      lines.clear();
      for (int k = 0; k < v.GetListCount(D::IDC_ROWS); ++k) lines.push_back(v.GetListItem(D::IDC_ROWS, k));
      summary = v.GetText(D::IDC_SUMMARY);
      focus = v.GetFocus();
      act(v);
      boxes = v.messages.Texts();
      help = v.help;
      // The action must end the form itself, by a key or by Close, or this check fails.
      EXPECT_TRUE(v.Ended());
      return v.Result();
    };
  }

  // The order of these members matters: app is built from host, profile, port and link, so they
  // must be declared before it and are destroyed after it.
  fs::path dir;
  FakeAppHost host;
  MapProfile profile;
  FakePort port;
  FakeLink link;
  QuorlinApp app{host, profile, port, link};
  std::vector<std::string> lines, boxes;
  std::vector<int> help;
  std::string summary;
  int focus = 0;
};

// A byte order mark, CRLF line ends, rows shorter than the header, a refused frequency, two scan
// limit Locations and a split pair. There is no row for Location 1, which the test of clearing
// everything first depends on.
const char* kList =
    "\xEF\xBB\xBFLocation,Name,Frequency,Duplex,Offset,Tone,rToneFreq\r\n"
    "2,Repeater,146.94,-,0.6,Tone,100\r\n"
    "3,,223.5\r\n"
    "101,AIR,121.5\r\n"
    "110,,442.4625,split,446.0125\r\n";

TEST_F(ChannelListsTest, ImportShowsTheReviewThenStoresTheRows) {
  const std::string path = WriteCsv(kList);
  host.choices.push_back({path, "list.csv"});
  Review([](MemoryFormView& v) { v.Key(IDOK); });
  app.OnCommand(CM_MEMIMPORT);

  ASSERT_EQ(host.openSpecs.size(), 1u);
  EXPECT_EQ(host.openSpecs[0].title, "Import Channels");
  EXPECT_EQ(host.openSpecs[0].filters[0].text, "Channel lists (*.csv)");
  EXPECT_EQ(host.openSpecs[0].filters[0].pattern, "*.csv");
  EXPECT_EQ(host.openSpecs[0].filters[1].text, "All files (*.*)");
  EXPECT_EQ(host.openSpecs[0].startDir, dir.string());
  EXPECT_TRUE(host.openSpecs[0].mustExist);
  // A note about a row is a list line of its own, so four rows give seven lines. Location n goes
  // to position n - 1, and the scan limits alternate L and U from position 100: Location 110 is
  // position 109, which is U5.
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "Line 2, Location 2 to channel 2: 146.940 MHz, minus 0.600 MHz, CTCSS tone 100.0 Hz, \"REPE\"",
                       "      Name \"Repeater\" stored as \"REPE\"",
                       "Line 3, Location 3: left out: Frequency 223.5 MHz: Receive frequencies between 200MHz and "
                       "300MHz are not allowed.",
                       "Line 4, Location 101 to channel L1: 121.500 MHz, \"AIR\"",
                       "      Location 101 is the scan limit channel L1",
                       "Line 5, Location 110 to channel U5: 442.4625 MHz, split, transmit 446.0125 MHz",
                       "      Location 110 is the scan limit channel U5",
                   }));
  EXPECT_EQ(summary, "Channels to import: 3. Rows left out: 1.");
  EXPECT_EQ(focus, D::IDC_ROWS);
  const DocState& d = app.doc();
  EXPECT_EQ(d.bDocDirty, 1);
  // Frequencies are in kHz and mem counts from 0: Location 2 is mem[1], and 146940 less the 600
  // offset gives a transmit frequency of 146340.
  EXPECT_EQ(GetRxFreq(&d.Doc.image.mem[1]), 146940);
  EXPECT_EQ(GetTxFreq(&d.Doc.image.mem[1]), 146340);
  EXPECT_EQ(GetRxFreq(&d.Doc.image.mem[100]), 121500);
  // Position 2 is channel 3, whose row was left out, so the import must not mark it used.
  EXPECT_EQ(GetMemChanUsedBit(&d.Doc, 2), 0);
  EXPECT_EQ(GetMemChanUsedBit(&d.Doc, 0), 1);  // not named, kept
}

// "Place the rows" from a first channel: the file is read again, the rows
// fill the free channels from there, and the review says where each goes.
TEST_F(ChannelListsTest, RowsCanBePlacedFromAFirstChannel) {
  host.choices.push_back({WriteCsv(kList), "list.csv"});
  std::vector<std::string> placed, cleared;
  std::string placeFirst, placeLast, placedSummary;
  Review([&](MemoryFormView& v) {
    EXPECT_TRUE(v.IsEnabled(D::IDC_PLACE));
    // Entry 0 keeps the file's Locations and entries 1 to 110 name the first channel to fill, so
    // entry k stands for position k - 1.
    ASSERT_EQ(v.GetListCount(D::IDC_PLACE), 111);
    placeFirst = v.GetListItem(D::IDC_PLACE, 0);
    placeLast = v.GetListItem(D::IDC_PLACE, 110);
    v.Choose(D::IDC_PLACE, 109);  // from L5 on
    for (int k = 0; k < v.GetListCount(D::IDC_ROWS); ++k) placed.push_back(v.GetListItem(D::IDC_ROWS, k));
    placedSummary = v.GetText(D::IDC_SUMMARY);
    v.Choose(D::IDC_PLACE, 1);  // from channel 1: in use, so from 2 on
    v.Click(D::IDC_REPLACE);    // now channel 1 is free too
    for (int k = 0; k < v.GetListCount(D::IDC_ROWS); ++k) cleared.push_back(v.GetListItem(D::IDC_ROWS, k));
    v.Key(IDOK);
  });
  app.OnCommand(CM_MEMIMPORT);
  EXPECT_EQ(placeFirst, "At the file's Locations");
  EXPECT_EQ(placeLast, "From channel U5");
  EXPECT_EQ(placed, (std::vector<std::string>{
                        "Line 2, Location 2 to channel L5: 146.940 MHz, minus 0.600 MHz, CTCSS tone 100.0 Hz, \"REPE\"",
                        "      Name \"Repeater\" stored as \"REPE\"",
                        "Line 3, Location 3: left out: Frequency 223.5 MHz: Receive frequencies between 200MHz and "
                        "300MHz are not allowed.",
                        "Line 4, Location 101 to channel U5: 121.500 MHz, \"AIR\"",
                        "Line 5, Location 110: no free channel is left from channel L5 on; the import stops here",
                    }));
  EXPECT_EQ(placedSummary, "Channels to import: 2. Rows left out: 2.");
  // Four rows and the note on the shortened name. The scan limit notes are gone because the rows
  // no longer go to their Locations.
  ASSERT_EQ(cleared.size(), 5u);
  EXPECT_EQ(cleared[0].substr(0, 36), "Line 2, Location 2 to channel 1: 146");
  const DocState& d = app.doc();
  // With everything cleared first, the three good rows close up from channel 1. 442.4625 MHz reads
  // back as 442462, without the half kHz.
  EXPECT_EQ(GetRxFreq(&d.Doc.image.mem[0]), 146940);
  EXPECT_EQ(GetRxFreq(&d.Doc.image.mem[1]), 121500);
  EXPECT_EQ(GetRxFreq(&d.Doc.image.mem[2]), 442462);
  EXPECT_EQ(GetMemChanUsedBit(&d.Doc, 100), 0);
}

TEST_F(ChannelListsTest, CancelAndCloseChangeNothing) {
  // One copy serves both passes, so a change made by Cancel would still show after Close.
  const FT50DATAFILE before = app.doc().Doc;
  for (bool close : {false, true}) {
    host.choices.push_back({WriteCsv(kList), "list.csv"});
    Review([close](MemoryFormView& v) {
      if (close) v.Close();
      else v.Key(IDCANCEL);
    });
    app.OnCommand(CM_MEMIMPORT);
    EXPECT_EQ(app.doc().Doc, before);
    EXPECT_EQ(app.doc().bDocDirty, 0);
  }
}

// The first Replace click asks for a cleared document, but the list has nothing for channel 1, so
// OK is refused and the form stays open. The second click takes the choice back and the same OK
// then goes through.
TEST_F(ChannelListsTest, ClearingEverythingFirstMustKeepChannel1) {
  host.choices.push_back({WriteCsv(kList), "list.csv"});
  Review([](MemoryFormView& v) {
    v.Key(IDHELP);
    v.Click(D::IDC_REPLACE);
    v.Key(IDOK);  // refused: channel 1 would be empty
    EXPECT_FALSE(v.Ended());
    v.Click(D::IDC_REPLACE);
    v.Key(IDOK);
  });
  app.OnCommand(CM_MEMIMPORT);
  EXPECT_EQ(boxes, std::vector<std::string>{kMsgCsvChannel1});
  EXPECT_EQ(help, std::vector<int>{115});
  EXPECT_EQ(GetMemChanUsedBit(&app.doc().Doc, 1), 1);

  // With a channel 1 in the list, clearing first leaves only the list.
  host.choices.push_back({WriteCsv("Location,Frequency\n1,145.5\n5,146.52\n"), "list.csv"});
  // This import starts from the document the first one left, so the rows stored then must be
  // cleared as well.
  Review([](MemoryFormView& v) {
    v.Click(D::IDC_REPLACE);
    v.Key(IDOK);
  });
  app.OnCommand(CM_MEMIMPORT);
  const FT50DATAFILE& doc = app.doc().Doc;
  // Locations 1 and 5 are positions 0 and 4; each other position must be empty.
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) EXPECT_EQ(GetMemChanUsedBit(&doc, i), i == 0 || i == 4) << i;
}

TEST_F(ChannelListsTest, RefusedFilesShowWhyAndOpenNoReview) {
  struct Case {
    std::string csv;
    std::string message;
  };
  // Must be the same path WriteCsv uses, because the expected messages quote it.
  const std::string path = (dir / "list.csv").string();
  const Case cases[] = {
      {"Name,Frequency\nA,146.52\n", "Cannot import channels from:\n" + path + "\n" + kMsgCsvNoColumns},
      {"", "Cannot import channels from:\n" + path + "\nThe file is empty."},
  };
  for (const Case& c : cases) {
    // Emptied for each case so that the count of one belongs to this import alone.
    host.messages.shown.clear();
    host.choices.push_back({WriteCsv(c.csv), "list.csv"});
    app.OnCommand(CM_MEMIMPORT);
    ASSERT_EQ(host.messages.shown.size(), 1u);
    EXPECT_EQ(host.messages.shown[0].text, c.message);
    EXPECT_EQ(host.messages.shown[0].caption, MsgBoxErrCaption);
    EXPECT_EQ(host.messages.shown[0].icon, MsgIcon::Error);
  }
  host.messages.shown.clear();
  const std::string missing = (dir / "gone.csv").string();
  host.choices.push_back({missing, "gone.csv"});
  app.OnCommand(CM_MEMIMPORT);
  EXPECT_EQ(host.messages.Texts(), std::vector<std::string>{"Cannot open file:\n" + missing});
  // The log has not been cleared since SetUp, so this covers the two refused files and the missing
  // one together.
  for (const std::string& l : host.log) EXPECT_EQ(l.find("RunDialog"), std::string::npos) << l;
}

TEST_F(ChannelListsTest, ExportWritesTheListAndReportsAFailedWrite) {
  const std::string path = (dir / "mine.csv").string();
  host.choices.push_back({path, "mine.csv"});
  app.OnCommand(CM_MEMEXPORT);
  ASSERT_EQ(host.saveSpecs.size(), 1u);
  const FileDialogSpec& s = host.saveSpecs[0];
  EXPECT_EQ(s.title, "Export Channels");
  EXPECT_EQ(s.defaultExt, "csv");
  EXPECT_EQ(s.initialName, "NONAME.csv");
  EXPECT_TRUE(s.confirmOverwrite);
  ASSERT_EQ(s.filters.size(), 2u);
  EXPECT_EQ(s.filters[0].text, "Channel lists (*.csv)");
  // Compares the file byte for byte with the exporter's text for the same document, so a changed
  // line end would fail too.
  EXPECT_EQ(Slurp(path), ExportChannelsCsv(app.doc().Doc));
  EXPECT_EQ(app.doc().bDocDirty, 0);
  EXPECT_TRUE(host.messages.shown.empty());

  // The directory "no" was never created, so the file cannot be created. The earlier export showed
  // no message, which lets the check below expect exactly one.
  const std::string bad = (dir / "no" / "such.csv").string();
  host.choices.push_back({bad, "such.csv"});
  app.OnCommand(CM_MEMEXPORT);
  EXPECT_EQ(host.messages.Texts(), std::vector<std::string>{"Cannot create file:\n" + bad});
}

TEST_F(ChannelListsTest, MenuOffersBothUnderMemory) {
  // The Memory menu is found by its position, so adding or moving a menu before it means changing
  // this index.
  const MenuDef& memory = MainMenu()[3];
  std::vector<std::string> texts;
  for (const MenuEntry& e : memory.entries) {
    // Entries of other kinds are passed over; the ampersand is part of the text compared below.
    if (e.kind == MenuEntry::Item) texts.push_back(e.text);
  }
  EXPECT_NE(std::find(texts.begin(), texts.end(), "&Import channels..."), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "&Export channels..."), texts.end());
  EXPECT_TRUE(IsCommandBuilt(CM_MEMIMPORT));
  EXPECT_TRUE(IsCommandBuilt(CM_MEMEXPORT));
}

}  // namespace
