// Backups of every read and the review before every write, through the
// application's commands as the user runs them.
#include <gtest/gtest.h>

#include "forms/language.h"

#include <cstring>
#include <filesystem>
#include <fstream>

#include "common/app_rig.h"
#include "forms/dlg_review_write.h"
#include "forms/menu.h"
#include "forms/write_review.h"
#include "radio/backups.h"
#include "radio/datafile.h"
#include "radio/memchan.h"
#include "radio/misc.h"

namespace fs = std::filesystem;

namespace {

// The radio of these tests: its own clone header and a channel.
void OurRadio(FT50DATA* img) {
  std::memcpy(img->rsCloneHeader, "OURRADIO01", 10);
  img->rs2365[100] = 0x5A;
  std::memset(&img->mem[2], 0, sizeof img->mem[2]);
  SetBcd(img->mem[2].RxFreqField(), 146520, 6);
  AsciiToChanAlpha(&img->mem[2], "CALL");
  img->memInfo[2] = MEMINFO_USED | MEMINFO_SHOWN;
}

class AppBackupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quorlin-backup-" + std::string(::testing::UnitTest::GetInstance()
                                                                           ->current_test_info()
                                                                           ->name()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    backups = (dir / "data" / "Quorlin" / "backups").string();
    host.app = &app;
    host.loadIni = [this](Settings& s) {
      s.fallbackDataDir = dir.string();
      s.backupDir = backups;
      s.bUseTemplate = 0;
    };
    link.radio = OurRadio;
    app.StartUp({});
  }
  void TearDown() override { fs::remove_all(dir); }
  std::vector<std::string> Backups() const { return ListBackups(backups); }

  // Runs the review as the user: records what it shows, then presses
  // Continue (with "Don't show again" when asked) or Cancel.
  void ReviewAnswers(bool proceed, bool dontShow = false) {
    host.runDialog = [this, proceed, dontShow](Form& f, DialogKind kind) {
      if (kind != DialogKind::ReviewWrite) return -1;
      MemoryFormView v;
      v.Open(f);
      summary = v.GetText(DlgReviewWrite::IDC_SUMMARY);
      lines.clear();
      for (int i = 0; i < v.GetListCount(DlgReviewWrite::IDC_CHANGES); ++i)
        lines.push_back(v.GetListItem(DlgReviewWrite::IDC_CHANGES, i));
      if (dontShow) v.Click(DlgReviewWrite::IDC_DONT_SHOW);
      v.Key(proceed ? IDOK : IDCANCEL);
      return v.Result();
    };
  }

  fs::path dir;
  std::string backups;
  FakeAppHost host;
  MapProfile profile;
  FakePort port;
  FakeLink link;
  QuorlinApp app{host, profile, port, link};
  std::string summary;
  std::vector<std::string> lines;
};

TEST_F(AppBackupTest, EachReadAndTemplateMakesExactlyOneNewBackupOfTheReceivedDocument) {
  app.CmGetData();
  ASSERT_EQ(Backups().size(), 1u);
  ScriptedMessages quiet;
  FT50DATAFILE back{};
  ASSERT_EQ(LoadRdfFile(quiet, &back, Backups()[0]), 1);
  EXPECT_EQ(std::memcmp(&back.image, &app.doc().Doc.image, sizeof back.image), 0);
  EXPECT_TRUE(host.messages.shown.empty());
  // The document is still the unnamed one just read.
  EXPECT_EQ(app.doc().pszDocName, "NONAME.RDF");
  EXPECT_EQ(app.doc().bDocNeedSaveAs, 1);

  host.messages.answers = {MsgAnswer::No};  // the read document is not saved
  app.CmCreateTemplate();
  EXPECT_EQ(Backups().size(), 2u);
  // A failed read makes none.
  link.result = 0;
  host.messages.answers = {MsgAnswer::No};
  app.CmGetData();
  EXPECT_EQ(Backups().size(), 2u);
}

TEST_F(AppBackupTest, ABackupFolderThatCannotBeWrittenWarnsAndTheReadStillSucceeds) {
  fs::create_directories(dir / "data");
  std::ofstream(dir / "data" / "Quorlin") << "not a folder";
  app.CmGetData();
  ASSERT_EQ(host.messages.shown.size(), 1u);
  const ShownMessage& m = host.messages.shown[0];
  EXPECT_EQ(m.text.rfind("The data was read, but its backup could not be saved:\n" + backups + "\n", 0), 0u)
      << m.text;
  EXPECT_EQ(m.caption, "Quorlin");
  EXPECT_EQ(m.icon, MsgIcon::Information);
  EXPECT_EQ(app.doc().bDocDirty, 1);
  EXPECT_EQ(app.doc().Doc.image.memInfo[2], MEMINFO_USED | MEMINFO_SHOWN);
}

TEST_F(AppBackupTest, TheReviewShowsWhatTheWriteChangesAndCancelSendsNothing) {
  app.CmGetData();
  const std::string backup = fs::path(Backups()[0]).filename().string();
  host.form.Choose(IDC_APO, 2);
  ReviewAnswers(false);
  app.CmSendData();
  EXPECT_EQ(summary, "Compared with " + backup + ", the last image read from this radio, the write changes:");
  EXPECT_EQ(lines, (std::vector<std::string>{"Settings changed:", "  Auto Power Off: Off -> 1 hour"}));
  EXPECT_TRUE(std::find(link.calls.begin(), link.calls.end(), "WriteFT50") == link.calls.end());

  ReviewAnswers(true);
  app.CmSendData();
  EXPECT_EQ(link.calls.back(), "WriteFT50");
  EXPECT_FALSE(profile.Get(pszIniReviewWrite).has_value());
}

// In German the review says all of it in German: its summary and the
// settings' names and values.
TEST_F(AppBackupTest, TheReviewSpeaksTheLanguageChosen) {
  app.CmGetData();
  const std::string backup = fs::path(Backups()[0]).filename().string();
  host.form.Choose(IDC_APO, 2);
  ReviewAnswers(false);
  ASSERT_EQ(UseLanguage("de", std::string(QUORLIN_TEST_BIN) + "/quorlin"), "de");
  app.CmSendData();
  const std::vector<std::string> shown = lines;
  const std::string said = summary;
  UseLanguage("en", {});
  EXPECT_EQ(said, "Verglichen mit " + backup + ", dem zuletzt aus diesem Funkger\xC3\xA4t gelesenen Speicherabbild, "
                  "\xC3\xA4ndert das Schreiben:");
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], "  Auto-Abschaltung: Aus -> 1 Stunde");
}

TEST_F(AppBackupTest, TheReviewComparesWithTheLatestBackupOfTheSameRadioOnly) {
  app.CmGetData();  // our radio
  link.radio = [](FT50DATA* img) {
    OurRadio(img);
    img->rsCloneHeader[9] = '2';  // another radio
  };
  host.messages.answers = {MsgAnswer::No};
  app.CmGetData();
  // Back to a document of our radio: the other radio's backup, newer, is
  // passed over.
  link.radio = OurRadio;
  host.messages.answers = {MsgAnswer::No};
  app.CmGetData();
  ASSERT_EQ(Backups().size(), 3u);
  fs::remove(Backups()[2]);  // only the first read of our radio is left for it
  ReviewAnswers(true);
  app.CmSendData();
  EXPECT_EQ(summary, "The write sends the image read last from this radio (" +
                         fs::path(Backups()[0]).filename().string() + "): nothing changes.");
  EXPECT_TRUE(lines.empty());

  // A document of a radio never read: nothing to compare with.
  host.messages.answers = {MsgAnswer::No};
  app.CmFileNew();
  app.CmSendData();
  EXPECT_EQ(summary,
            "No image read from this radio was found, so its changes cannot be shown.\n"
            "The write replaces everything in the radio.");
}

TEST_F(AppBackupTest, TheNewestOfTwoDifferingBackupsOfTheRadioIsCompared) {
  // A radio sold outside the USA: its flag byte is 0.
  link.radio = [](FT50DATA* img) {
    OurRadio(img);
    img->bytes()[IMG_USA_FLAG] = 0;
  };
  app.CmGetData();
  // The same radio read again after its channel 3 was renamed on the radio.
  link.radio = [](FT50DATA* img) {
    OurRadio(img);
    img->bytes()[IMG_USA_FLAG] = 0;
    AsciiToChanAlpha(&img->mem[2], "NEW");
  };
  host.messages.answers = {MsgAnswer::No};
  app.CmGetData();
  ASSERT_EQ(Backups().size(), 2u);
  ReviewAnswers(true);
  app.CmSendData();
  const std::string newest = fs::path(Backups()[1]).filename().string();
  EXPECT_EQ(summary, "The write sends the image read last from this radio (" + newest + "): nothing changes.");

  // A template named USA sets the image's USA flag as it is laid over; the
  // flag is not the radio's own, so the same newest backup is compared.
  FT50DATAFILE tpl = app.doc().Doc;
  std::memcpy(tpl.header, "TPL", 4);
  const std::string tplPath = (dir / "USA.tpl").string();
  ASSERT_EQ(WriteDataFile(tpl, tplPath), WriteResult::Ok);
  app.settings().bUseTemplate = 1;
  app.settings().pszTemplateFile = tplPath;
  app.CmSendData();
  EXPECT_NE(summary.find(newest), std::string::npos) << summary;
  EXPECT_EQ(summary.find(DlgReviewWrite::kNoBackup), std::string::npos) << summary;
}

TEST_F(AppBackupTest, TheTemplateIsLaidOverTheImageBeforeItIsCompared) {
  app.CmGetData();
  FT50DATAFILE tpl = app.doc().Doc;
  std::memcpy(tpl.header, "TPL", 4);
  const std::string tplPath = (dir / "ours.tpl").string();
  ASSERT_EQ(WriteDataFile(tpl, tplPath), WriteResult::Ok);
  app.settings().bUseTemplate = 1;
  app.settings().pszTemplateFile = tplPath;
  // A new document holds the factory's radio-specific bytes; the template
  // makes it our radio's image.
  host.messages.answers = {MsgAnswer::No};
  app.CmFileNew();
  ReviewAnswers(true);
  app.CmSendData();
  EXPECT_EQ(summary.rfind("Compared with ", 0), 0u) << summary;
  EXPECT_EQ(lines, (std::vector<std::string>{"Channels removed:", "      3    146.520                          CALL"}));
  // The overlay is the review's own: the document sent is the one edited.
  EXPECT_NE(std::memcmp(link.sent.rsCloneHeader, "OURRADIO01", 10), 0);

  // A template that does not load: the image is compared as it is, and the
  // review says so.
  fs::remove(tplPath);
  app.CmSendData();
  EXPECT_EQ(summary,
            std::string(DlgReviewWrite::kNoBackup) + "\n" + DlgReviewWrite::kNoTemplate);
}

TEST_F(AppBackupTest, DontShowAgainTurnsTheReviewOffInTheProfile) {
  app.CmGetData();
  ReviewAnswers(true, true);
  app.CmSendData();
  EXPECT_EQ(profile.Get(pszIniReviewWrite), "0");
  const size_t dialogs = std::count(host.log.begin(), host.log.end(), "RunDialog other");
  app.CmSendData();
  EXPECT_EQ(std::count(host.log.begin(), host.log.end(), "RunDialog other"), static_cast<long>(dialogs));
  EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "WriteFT50"), 2);
}

TEST_F(AppBackupTest, OpenBackupStartsInTheBackupFolderAndSaveAsksForAName) {
  app.CmGetData();
  host.messages.answers = {MsgAnswer::No};
  host.choices.push_back({Backups()[0], fs::path(Backups()[0]).filename().string()});
  app.OnCommand(CM_FILEOPENBACKUP);
  ASSERT_EQ(host.openSpecs.size(), 1u);
  EXPECT_EQ(host.openSpecs[0].title, "Open Backup");
  EXPECT_EQ(host.openSpecs[0].startDir, backups);
  EXPECT_TRUE(host.openSpecs[0].mustExist);
  EXPECT_EQ(host.title, "Quorlin - " + fs::path(Backups()[0]).filename().string());
  EXPECT_EQ(app.doc().bDocDirty, 0);
  EXPECT_EQ(app.doc().bDocNeedSaveAs, 1);
  EXPECT_EQ(app.settings().pszDataDir, "");
  // Save goes to Save As: the backup is never written over.
  EXPECT_EQ(app.CmFileSave(), 0);
  EXPECT_EQ(host.saveSpecs.size(), 1u);
}

TEST(DlgReviewWriteTest, KeyboardContinueCancelHelpAndClose) {
  struct Case {
    int key;
    int result;
  };
  for (const Case c : {Case{IDOK, 0}, Case{IDCANCEL, -1}}) {
    DlgReviewWrite dlg("summary", {"Settings changed:", "  Locked: off -> on"});
    MemoryFormView v;
    EXPECT_TRUE(v.Open(dlg));
    EXPECT_EQ(v.GetFocus(), DlgReviewWrite::IDC_CHANGES);
    v.Key(IDHELP);
    EXPECT_EQ(v.help, std::vector<int>{103});
    v.Key(c.key);
    EXPECT_EQ(v.Result(), c.result);
  }
  DlgReviewWrite none("summary", {});
  MemoryFormView v;
  v.Open(none);
  EXPECT_EQ(v.GetFocus(), IDOK);
  v.Close();
  EXPECT_EQ(v.Result(), -1);
}

}  // namespace
