// quorlin-cli as a script uses it: the built program run on files in a
// temporary folder.

#include <gtest/gtest.h>

#include "common/doc_fixture.h"
#include "common/small_disk.h"
#include "common/temp_dir.h"

#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <random>

#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"
#include "run_cli.h"

namespace fs = std::filesystem;

namespace {

// Runs the built program as a separate command and checks its exit status, its two output streams
// and the files it leaves. Most input files are documents made in memory with NewDoc and Program,
// altered where a case needs it, turned into text by Bytes and stored by Write; Run then names
// them on the command line. Status 0 stands for work done, 1 for a file that could not be read or
// written, and 2 for a command line that makes no sense. Each test has a temporary folder of its
// own, so none depends on another's files.
class CliTest : public ::testing::Test {
 protected:
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  CliRun Run(const std::vector<std::string>& words) const { return RunCli(words, dir_); }

  static void Write(const std::string& path, const std::string& bytes) {
    // Binary mode keeps the bytes as they are, and the temporary stream is closed at the end of
    // the statement, before the program opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Bytes(const FT50DATAFILE& doc) {
    return std::string(reinterpret_cast<const char*>(doc.bytes()), DOC_FILE_SIZE);
  }
  // Must stay above dir_: members are initialized in the order they are declared, and dir_ takes
  // its path from this one.
  TempDir tmp_;
  const fs::path dir_ = tmp_.path();
};


TEST_F(CliTest, HelpDescribesEveryCommand) {
  for (const char* word : {"--help", "-h"}) {
    const CliRun r = Run({word});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.err, "");
    for (const char* text : {"quorlin-cli new FILE", "quorlin-cli list FILE", "quorlin-cli info FILE",
                             "Channels in use", "Common records offset", "Exit status"}) {
      EXPECT_NE(r.out.find(text), std::string::npos) << text;
    }
  }
  const CliRun one = Run({"list", "--help"});
  EXPECT_EQ(one.exitCode, 0);
  EXPECT_NE(one.out.find("quorlin-cli list FILE"), std::string::npos);
  // Help asked for after a command covers that command alone, so the line of another one must be
  // absent.
  EXPECT_EQ(one.out.find("quorlin-cli info FILE"), std::string::npos);
}

// In German, as the system's language asks: the help and an error, as a
// German user reads them (English when no language is asked for).
TEST_F(CliTest, HelpAndErrorsSpeakTheSystemsLanguage) {
  // No profile of the user's own is read: the language is the system's.
  const std::pair<const char*, const char*> env[] = {{"HOME", nullptr}, {"XDG_CONFIG_HOME", nullptr},
                                                     {"LC_ALL", nullptr}, {"LC_MESSAGES", nullptr},
                                                     {"LANG", nullptr}, {"APPDATA", nullptr}};
  // An empty optional means the variable was not set at all, which differs from being set to an
  // empty text; the loop that restores them needs to know which it was.
  std::vector<std::pair<std::string, std::optional<std::string>>> saved;
  for (const auto& [name, _] : env) {
    const char* v = std::getenv(name);
    // Copied into a string at once, because the pointer from getenv need not stay valid once the
    // environment is changed.
    saved.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
    // LC_ALL and LC_MESSAGES take precedence over LANG, so either of them left over from the
    // user's session would override the language set below.
    unsetenv(name);
  }
  // The test's own empty folder stands in for the home, so there are no saved settings to find in
  // it.
  setenv("HOME", dir_.c_str(), 1);
  setenv("XDG_CONFIG_HOME", dir_.c_str(), 1);
  setenv("LANG", "de_DE.UTF-8", 1);
  const CliRun help = Run({"--help"});
  const CliRun wrong = Run({"frobnicate"});
  const CliRun value = Run({"import", "--first"});
  // Only the language changes for this last run, so the difference in the message comes from LANG.
  setenv("LANG", "C", 1);
  const CliRun english = Run({"frobnicate"});
  // Put back before the first check, so the tests that follow see the environment as it was,
  // whatever the checks find.
  for (const auto& [name, v] : saved) {
    if (v) setenv(name.c_str(), v->c_str(), 1);
    else unsetenv(name.c_str());
  }
  EXPECT_EQ(help.exitCode, 0);
  // Only the text above the list of commands is compared. If the heading "Befehle:" were missing,
  // find would give npos, substr would return the whole help, and the comparison would fail.
  EXPECT_EQ(help.out.substr(0, help.out.find("\n\nBefehle:")),
            "Aufruf: quorlin-cli BEFEHL [ARGUMENTE]\n"
            "        quorlin-cli BEFEHL --help\n"
            "        quorlin-cli --help\n"
            "        quorlin-cli --version\n"
            "\n"
            "Arbeitet mit den Funkger\xC3\xA4tedateien (.rdf) und Vorlagendateien (.tpl) des\n"
            "Yaesu FT-50, denselben Dateien, die das Programm Quorlin \xC3\xB6" "ffnet und speichert.");
  EXPECT_EQ(wrong.exitCode, 2);
  EXPECT_EQ(wrong.err, "quorlin-cli: unbekannter Befehl 'frobnicate'\nWeitere Informationen mit 'quorlin-cli --help'.\n");
  EXPECT_EQ(value.exitCode, 2);
  EXPECT_EQ(value.err.substr(0, value.err.find('\n')), "quorlin-cli: import: Option '--first' erwartet einen Wert");
  EXPECT_EQ(english.err, "quorlin-cli: unknown command 'frobnicate'\nTry 'quorlin-cli --help' for more information.\n");
}

TEST_F(CliTest, UsageErrorsSayWhatIsWrong) {
  struct Case {
    std::vector<std::string> words;
    std::string err;
    const char* help = "quorlin-cli";  // whose help the error points to
  };
  // Command names are matched with their case, so LIST is unknown. A lone "--" only ends the
  // options and does not count as a FILE. The words are judged before any file is opened: a.rdf
  // does not exist, yet the complaint is about b.rdf or --force.
  const Case cases[] = {
      {{}, "quorlin-cli: missing command\n"},
      {{"frob"}, "quorlin-cli: unknown command 'frob'\n"},
      {{"--frob"}, "quorlin-cli: unknown option '--frob'\n"},
      {{"LIST", "a.rdf"}, "quorlin-cli: unknown command 'LIST'\n"},
      {{"list"}, "quorlin-cli: list: missing FILE\n", "quorlin-cli list"},
      {{"info", "a.rdf", "b.rdf"}, "quorlin-cli: info: unexpected word 'b.rdf'\n", "quorlin-cli info"},
      {{"new", "--force", "a.rdf"}, "quorlin-cli: new: unknown option '--force'\n", "quorlin-cli new"},
      {{"new", ""}, "quorlin-cli: new: FILE is empty\n", "quorlin-cli new"},
      {{"list", "--"}, "quorlin-cli: list: missing FILE\n", "quorlin-cli list"},
  };
  for (const Case& c : cases) {
    const CliRun r = Run(c.words);
    EXPECT_EQ(r.exitCode, 2) << c.err;
    EXPECT_EQ(r.err, c.err + "Try '" + c.help + " --help' for more information.\n");
    EXPECT_EQ(r.out, "");
  }
  // None of the refused commands, "new" among them, may leave a file behind.
  EXPECT_TRUE(fs::is_empty(dir_));
}

TEST_F(CliTest, NewWritesWhatSavingANewDocumentWrites) {
  const std::string path = Path("fresh.rdf");
  // The file exists already and is shorter than a document: "new" has to replace it whole, without
  // asking.
  Write(path, "an older file");
  const CliRun r = Run({"new", path});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out + r.err, "");
  FT50DATAFILE expect = NewDoc();
  // A save does this step too, so the expected bytes are taken after it.
  SyncMemCommon(&expect);
  const std::string file = Slurp(path);
  EXPECT_EQ(file, Bytes(expect));
  // The length 4 brings in the zero byte after RDF; without it the string would end after three
  // characters.
  EXPECT_EQ(file.substr(0, 4), std::string("RDF\0", 4));
  // Common records start at offset 180 and take 12 bytes each, as "info" prints them, so these are
  // the bytes of the first record.
  EXPECT_EQ(file.substr(180, 12), std::string("\x01\x00\x00\xBA\xDB\x00\x00\xBA\xDB\x00\x75\x03", 12));

  // A file name beginning with "-" after "--".
  EXPECT_EQ(Run({"new", "--", Path("-dash.rdf")}).exitCode, 0);
  EXPECT_EQ(Slurp(Path("-dash.rdf")), Bytes(expect));
}

TEST_F(CliTest, NewReportsAFileItCannotCreate) {
  // Neither folder exists, and the program reports that instead of making them.
  const std::string path = Path("missing/folder/x.rdf");
  const CliRun r = Run({"new", path});
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: cannot create " + path + ": No such file or directory\n");
  EXPECT_EQ(r.out, "");
}

TEST_F(CliTest, NewReportsAWriteThatStopsHalfWayAndKeepsTheOldFile) {
  // A file-size limit, inherited by the program, stops the write after 4096
  // bytes as a full disk would.
  const std::string path = Path("kept.rdf");
  Write(path, "the old file");
  SmallDisk disk;
  // Without the limit the write would succeed and the checks below would fail for the wrong
  // reason, so the test stops here.
  ASSERT_TRUE(disk.ok());
  const CliRun r = Run({"new", path});
  // The limit holds for the test process as well, so it is lifted as soon as the program has run.
  // A document of 9184 bytes cannot fit under 4096, which makes the failure certain.
  disk.Restore();
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "quorlin-cli: error writing " + path + ": File too large\n");
  EXPECT_EQ(Slurp(path), "the old file");
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir_)) names.push_back(e.path().filename().string());
  // The old file must be the only one in the folder: a partly written file left beside it would
  // show up here.
  EXPECT_EQ(names, std::vector<std::string>{"kept.rdf"});
}

TEST_F(CliTest, ListPrintsTheChannelListLines) {
  FT50DATAFILE doc = NewDoc();
  // The second argument is an index from 0: 11 prints as channel 12, and 101 as U1, past the
  // numbered channels. ctcss is an index as well, 12 giving the tone 100.0. With shiftMode 3, used
  // for U1 below, shiftKHz is the transmit frequency itself and not a distance: 146512 prints as
  // 146.512.
  Program(doc, 11, {.rxKHz = 146940, .shiftMode = 1, .shiftKHz = 600, .toneMode = 2, .ctcss = 12,
                    .paging = 1, .tag = "RPT1", .info = 0x07, .comment = "club caf\xE9"});
  // Split, DCS, in use and masked.
  Program(doc, 101, {.rxKHz = 146520, .shiftMode = 3, .shiftKHz = 146512, .toneMode = 3, .ctcss = 0,
                     .info = 0x01});
  // Below 100 MHz, and a shift above.
  Program(doc, 2, {.rxKHz = 88500, .info = 0x03});
  // Mode 1 subtracts the shift: 439000 - 7600 = 431400, printed as 431.400.
  Program(doc, 3, {.rxKHz = 439000, .shiftMode = 1, .shiftKHz = 7600, .info = 0x03});
  fs::create_directory(dir_ / "radios");
  // A file name with a letter beyond ASCII, spelt in UTF-8 as Linux does.
  const std::string path = Path("radios/Club R\xC3\xA9p\xC3\xA9teurs.rdf");
  // Channel 1 is not programmed above but appears in the list all the same, because NewDoc already
  // has it in use at 144.000.
  Write(path, Bytes(doc));

  const CliRun r = Run({"list", path});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  // Every column starts at the same place on every line.
  EXPECT_EQ(r.out,
            "Quorlin file: Club R\xC3\xA9p\xC3\xA9teurs.rdf\n"
            "\n"
            "Chan  Receive Duplex  Offset Transmit Mode Tone Value Pg S M Tag  Comment\n"
            "1     144.000                 144.000 FM\n"
            "3      88.500                  88.500 FM\n"
            "4     439.000 -        7.600  431.400 FM\n"
            // The file's Latin-1 comes out as the terminal's UTF-8.
            "12    146.940 -        0.600  146.340 FM   TSQL 100.0 P  S   RPT1 club caf\xC3\xA9\n"
            "U1    146.520 split           146.512 FM   DCS    023      M\n");
}

TEST_F(CliTest, FilesThatFailToLoadAreNamedWithTheReason) {
  FT50DATAFILE tpl = NewDoc();
  // Four bytes, so the zero after TPL is copied too.
  std::memcpy(tpl.header, "TPL", 4);
  FT50DATAFILE other = NewDoc();
  // The radio's tag follows the four bytes of the magic. Only the tag is changed, so the message
  // for this file still prints the name stored in it, Yaesu FT-50.
  std::memcpy(other.header + 4, "VX8R", 4);
  FT50DATAFILE badSize = NewDoc();
  badSize.SetU32(FT50DATAFILE::HDR_SIZE, 9000);
  Write(Path("t.tpl"), Bytes(tpl));
  Write(Path("other.rdf"), Bytes(other));
  Write(Path("size.rdf"), Bytes(badSize));
  // One byte less than the full 9184.
  Write(Path("short.rdf"), Bytes(NewDoc()).substr(0, 9183));
  Write(Path("tiny.rdf"), "RDF");
  std::string badTplSize = Bytes(tpl);
  // Byte 12 belongs to the size field, so clearing it makes the stored size wrong while the file
  // keeps its full length.
  badTplSize[12] = 0;
  Write(Path("size.tpl"), badTplSize);
  // The image starts at offset 1500, so this file ends one byte before it.
  Write(Path("cut.rdf"), Bytes(NewDoc()).substr(0, 1499));
  // Even shorter than cut.rdf, yet reported as "not a radio data file": a wrong beginning is
  // noticed before a missing end. tiny.rdf, whose three bytes are a right beginning, is called too
  // short.
  Write(Path("text.rdf"), "Location,Frequency\n1,146.52\n");
  fs::create_directory(dir_ / "folder.rdf");
  Write(Path("locked.rdf"), Bytes(NewDoc()));
  fs::permissions(Path("locked.rdf"), fs::perms::none);
  // Where the system lets this user read any file (root), there is no
  // refusal to show.
  const bool lockedReadable = access(Path("locked.rdf").c_str(), R_OK) == 0;

  struct Case {
    const char* command;
    std::string file;
    std::string err;
  };
  // "list" turns a template away as not being a data file, while "info" takes templates and so
  // gets as far as the wrong size in size.tpl. Sizes are printed with a comma between the
  // thousands.
  const Case cases[] = {
      {"list", Path("folder.rdf"), "Is a directory"},
      {"list", Path("none.rdf"), "No such file or directory"},
      {"list", Path("locked.rdf"), "Permission denied"},
      {"list", Path("cut.rdf"), "too short to be a radio data file: 1,499 bytes"},
      {"list", Path("short.rdf"), "too short to be a radio data file: 9,183 bytes"},
      {"list", Path("tiny.rdf"), "too short to be a radio data file: 3 bytes"},
      {"list", Path("text.rdf"), "not a radio data file"},
      {"list", Path("t.tpl"), "not a radio data file"},
      {"list", Path("other.rdf"), "radio data file for a different radio: Yaesu FT-50"},
      {"list", Path("size.rdf"), "radio data file with an invalid header (its size field is not 9,184 bytes)"},
      {"info", Path("folder.rdf"), "Is a directory"},
      {"info", Path("none.rdf"), "No such file or directory"},
      {"info", Path("locked.rdf"), "Permission denied"},
      {"info", Path("tiny.rdf"), "too short to be a radio data file: 3 bytes"},
      {"info", Path("cut.rdf"), "too short to be a radio data file: 1,499 bytes"},
      {"info", Path("size.tpl"), "template file with an invalid header (its size field is not 9,184 bytes)"},
      {"export", Path("cut.rdf"), "too short to be a radio data file: 1,499 bytes"},
      {"export", Path("folder.rdf"), "Is a directory"},
  };
  for (const Case& c : cases) {
    if (lockedReadable && c.file == Path("locked.rdf")) continue;
    const CliRun r = Run({c.command, c.file});
    EXPECT_EQ(r.exitCode, 1) << c.command << " " << c.file;
    EXPECT_EQ(r.err, "quorlin-cli: " + c.file + ": " + c.err + "\n");
    EXPECT_EQ(r.out, "");
  }
  fs::permissions(Path("locked.rdf"), fs::perms::owner_all);
}

TEST_F(CliTest, InfoPrintsTheHeaderOfDataFilesAndTemplates) {
  FT50DATAFILE doc = NewDoc();
  std::strcpy(doc.Comment(), "Field day 2026");
  doc.image.memInfo[5] = 0x01;
  // 0x01 and 0x03 share the lowest bit, the one that marks a channel in use. With channel 1, in
  // use in every NewDoc, that makes the 3 expected below.
  doc.image.memInfo[109] = 0x03;
  Write(Path("a.rdf"), Bytes(doc));
  // The same for the data file and the template, which differ only in magic, comment and channels
  // in use. The numbers fit together for 110 channels: 180 + 110 * 12 = 1500, 5114 + 110 * 5 =
  // 5664, and 5664 + 110 * 32 = 9184, the size of the file.
  const std::string body =
      "Version: 1\n"
      "Size: 9184\n"
      "Radio name: Yaesu FT-50\n"
      "Channel count: 110\n"
      "Common record size: 12\n"
      "Alpha text size: 5\n"
      "Comment size: 32\n"
      "Common records offset: 180\n"
      "Alpha texts offset: 5114\n"
      "Comments offset: 5664\n"
      "Image offset: 1500\n";
  CliRun r = Run({"info", Path("a.rdf")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, "Magic: RDF\nRadio tag: FT50\n" + body + "Comment: Field day 2026\nChannels in use: 3\n");

  FT50DATAFILE tpl = NewDoc();
  std::memcpy(tpl.header, "TPL", 4);
  Write(Path("radio.tpl"), Bytes(tpl));
  r = Run({"info", Path("radio.tpl")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "Magic: TPL\nRadio tag: FT50\n" + body + "Comment: \nChannels in use: 1\n");

  // Header counts are shown as stored; only the 110 channels there are count.
  doc.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 65535);
  // With every channel marked and a header that claims 65535, the count must stop at 110, since
  // there are no further channels to look at.
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) doc.image.memInfo[i] = 0x01;
  Write(Path("many.rdf"), Bytes(doc));
  r = Run({"info", Path("many.rdf")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("\nChannel count: 65535\n"), std::string::npos);
  EXPECT_NE(r.out.find("\nChannels in use: 110\n"), std::string::npos);
  // The smaller number wins the other way round as well: all 110 channels are still marked, but a
  // header count of 0 gives 0 in use.
  doc.SetU16(FT50DATAFILE::HDR_NUM_CHANS, 0);
  Write(Path("none.rdf"), Bytes(doc));
  r = Run({"info", Path("none.rdf")});
  EXPECT_NE(r.out.find("\nChannels in use: 0\n"), std::string::npos);
}

}  // namespace
