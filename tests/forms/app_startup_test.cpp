// Start-up, shut-down, the menu and About over the fake host.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "forms/dlg_about.h"
#include "forms/menu.h"

#include "app_fixture.h"
#include "common/temp_dir.h"

namespace {

// ---------------------------------------------------------------------------
// Start-up and shut-down
// ---------------------------------------------------------------------------

TEST_F(AppTest, StartUpRunsInOrderAndOpensTheCommandLineFileBeforeTheHint) {
  const std::string file = Put("Radios/home.rdf", MakeDoc("home"));
  // The hook decides what the settings hold in place of a real ini file. An empty template name is
  // one half of what brings up the first-run hint; pointing the fallback data folder into the
  // test's own directory keeps the run away from the user's documents.
  host.loadIni = [this](Settings& s) {
    s.fallbackDataDir = (dir / "Documents").string();
    s.pszTemplateFile.clear();
  };
  exitCode = app.WinMain({"--port=/dev/pts/3", file});
  EXPECT_EQ(exitCode, 0);
  // The whole log is compared, so an extra, lost or moved step fails. The title is set twice:
  // NONAME.RDF for the empty document, then home.rdf once the command-line file is in, which
  // happens after the port is open and before the hint. ClosePort comes after the message loop has
  // returned.
  const std::vector<std::string> expected = {
      "BringRunningInstanceForward",
      "ModuleFileName",
      "LoadIniFile",
      "RegisterMainClass",
      "CreateMainWindow",
      "CreateMainForm",
      "ShowMainWindow",
      "OpenPort",
      "SetMainTitle Quorlin - NONAME.RDF",
      "SetMainTitle Quorlin - home.rdf",
      std::string("Message ") + kMsgFirstRunHint,
      "RunMessageLoop",
      "ClosePort",
  };
  EXPECT_EQ(host.log, expected);
  EXPECT_EQ(host.messages.shown.back().caption, "Quorlin");
  EXPECT_EQ(host.messages.shown.back().buttons, MsgButtons::Ok);
  EXPECT_EQ(app.helpFile(), "/opt/quorlin/bin/quorlin.hlp");
  // The form was set up before it was filled.
  EXPECT_EQ(host.form.Limit(IDC_COMMENT), 79);
  // The comment read from the file has reached the form, so the open replaced the document's
  // contents and not just the title.
  EXPECT_EQ(host.form.GetText(IDC_COMMENT), "home");
}

// Each case breaks one start-up step and names it as the last one that may run. A second copy ends
// just as early with -1, but without a message.
TEST_F(AppTest, StartUpFailuresStopWithTheirMessageAndMinusOne) {
  struct Case {
    const char* name;
    std::function<void(FakeAppHost&)> breakIt;
    const char* message;  // nullptr: no message
    const char* lastStep;
  } cases[] = {
      {"second copy", [](FakeAppHost& h) { h.otherInstance = true; }, nullptr,
       "BringRunningInstanceForward"},
      {"class", [](FakeAppHost& h) { h.registerOk = false; }, kMsgCannotRegister, "RegisterMainClass"},
      {"window", [](FakeAppHost& h) { h.windowOk = false; }, kMsgCannotCreateWindow, "CreateMainWindow"},
      {"form", [](FakeAppHost& h) { h.formOk = false; }, kMsgCannotCreateForm, "CreateMainForm"},
  };
  for (const Case& c : cases) {
    // A fresh rig for each case keeps the log and messages of one failure out of the next.
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    c.breakIt(h);
    EXPECT_EQ(a.WinMain({}), -1) << c.name;
    // Work on a copy: the message entry is popped from it below, while the counts at the end still
    // search the full log.
    std::vector<std::string> log = h.log;
    if (c.message) {
      ASSERT_EQ(h.messages.shown.size(), 1u) << c.name;
      EXPECT_EQ(h.messages.shown[0].text, c.message);
      EXPECT_EQ(h.messages.shown[0].caption, "Error");
      EXPECT_EQ(h.messages.shown[0].buttons, MsgButtons::Ok);
      // Two entries are needed, the failed step and its message, because back() is read again
      // after the pop. For "class" the log ends RegisterMainClass, Message; the pop leaves
      // RegisterMainClass.
      ASSERT_GE(log.size(), 2u);
      EXPECT_EQ(log.back(), std::string("Message ") + c.message);
      log.pop_back();
    } else {
      EXPECT_TRUE(h.messages.shown.empty());
    }
    EXPECT_EQ(log.back(), c.lastStep) << c.name;
    // The port is opened only after the form exists, so a failed start must leave neither an open
    // port nor a running loop.
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "OpenPort"), 0) << c.name;
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "RunMessageLoop"), 0) << c.name;
  }
}

TEST_F(AppTest, FirstRunHintOnlyWithTemplatesOnAndNoneKnown) {
  struct Case {
    int use;
    const char* file;
    bool hint;
  } cases[] = {{1, "", true}, {1, "/x/radio.tpl", false}, {0, "", false}};
  for (const Case& c : cases) {
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    h.loadIni = [&c](Settings& s) {
      s.bUseTemplate = c.use;
      s.pszTemplateFile = c.file;
    };
    a.WinMain({});
    // Exactly one hint counts as shown; a hint given twice would read as false and fail the first
    // case.
    const bool shown = std::count(h.log.begin(), h.log.end(),
                                  std::string("Message ") + kMsgFirstRunHint) == 1;
    EXPECT_EQ(shown, c.hint) << c.use << " '" << c.file << "'";
  }
}

TEST(HelpFilePathTest, SitsBesideTheProgram) {
  EXPECT_EQ(HelpFilePath("/usr/local/bin/quorlin"), "/usr/local/bin/quorlin.hlp");
  EXPECT_EQ(HelpFilePath("quorlin"), "quorlin.hlp");
  // With no directory to go by, the result is the bare file name, as for a program path without a
  // slash.
  EXPECT_EQ(HelpFilePath(""), "quorlin.hlp");
  EXPECT_EQ(HelpFilePath("/quorlin"), "/quorlin.hlp");
}

// The search order is the file beside the program, then share/quorlin/quorlin.html next to the bin
// directory, and the place beside the program again when neither exists. The files are created one
// at a time to step through that order.
TEST(HelpFilePathTest, InstalledOneInShareWhenNoneIsBeside) {
  TempDir dir;
  const std::filesystem::path bin = dir.path() / "bin";
  const std::filesystem::path shared = dir.path() / "share" / "quorlin";
  std::filesystem::create_directories(bin);
  std::filesystem::create_directories(shared);
  const std::string program = (bin / "quorlin").string();
  // Neither: the place beside the program, which the missing-file message names.
  EXPECT_EQ(HelpFilePath(program), (bin / "quorlin.hlp").string());
  // Installed under the old name it is not the help document.
  std::ofstream(shared / "quorlin.hlp") << "<html></html>";
  EXPECT_EQ(HelpFilePath(program), (bin / "quorlin.hlp").string());
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // next lookup.
  std::ofstream(shared / "quorlin.html") << "<html></html>";
  EXPECT_EQ(HelpFilePath(program), (shared / "quorlin.html").string());
  // The build tree: the one beside the program wins.
  std::ofstream(bin / "quorlin.hlp") << "<html></html>";
  EXPECT_EQ(HelpFilePath(program), (bin / "quorlin.hlp").string());
}

// All three ways out must ask the same question: Cancel keeps the window, No closes it without
// saving.
TEST_F(AppTest, ExitCloseBoxAndFormCloseAllAskBeforeLosingChanges) {
  struct Case {
    const char* how;
    MsgAnswer answer;
    bool closed;
  } cases[] = {
      {"exit", MsgAnswer::Cancel, false}, {"exit", MsgAnswer::No, true},
      {"box", MsgAnswer::Cancel, false},  {"box", MsgAnswer::No, true},
      {"form", MsgAnswer::Cancel, false}, {"form", MsgAnswer::No, true},
  };
  for (const Case& c : cases) {
    AppRig rig;
    FakeAppHost& h = rig.host;
    QuorlinApp& a = rig.app;
    // Answers are used up in order, so the hint has to appear first; clearing the template name
    // below makes sure of it. Without the hint, its Ok would go to the save question.
    h.messages.answers = {MsgAnswer::Ok, c.answer};  // the hint, then the question
    h.loadIni = [](Settings& s) { s.pszTemplateFile.clear(); };
    h.whileRunning = [&] {
      // The click changes the document; an unchanged one closes without a question.
      h.form.Click(IDC_BUSYLED);
      if (std::string(c.how) == "exit") a.OnCommand(CM_EXIT);
      if (std::string(c.how) == "box") a.OnMainClose();
      if (std::string(c.how) == "form") a.OnFormClose();
    };
    a.WinMain({});
    // The hint and one question. This must stop the test on failure, since shown[1] is read next.
    ASSERT_EQ(h.messages.shown.size(), 2u) << c.how;
    EXPECT_EQ(h.messages.shown[1].text, "NONAME.RDF has been changed.\nSave file before closing?");
    EXPECT_EQ(h.messages.shown[1].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(h.messages.shown[1].icon, MsgIcon::Question);
    EXPECT_EQ(h.destroyed, c.closed) << c.how;
    // Help is closed only once the close is certain, so Cancel leaves it open.
    EXPECT_EQ(std::count(h.log.begin(), h.log.end(), "CloseHelp"), c.closed ? 1 : 0) << c.how;
  }
}

TEST_F(AppTest, CloseWithoutChangesAsksNothingAndClosesHelpFirst) {
  Start();
  app.OnMainClose();
  EXPECT_TRUE(host.messages.shown.empty());
  auto at = std::find(host.log.begin(), host.log.end(), "CloseHelp");
  ASSERT_NE(at, host.log.end());
  // The very next entry is checked, so nothing may come between closing help and destroying the
  // window.
  EXPECT_EQ(*(at + 1), "DestroyMainWindow");
}

// ---------------------------------------------------------------------------
// Menu
// ---------------------------------------------------------------------------

TEST_F(AppTest, MenuHasEveryBarInPlaceWithLaterCommandsDisabled) {
  std::vector<std::string> titles;
  for (const MenuDef& m : MainMenu()) titles.push_back(m.title);
  // The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Radio", "&Memory", "&Paging",
                                              "&Autodial", "&Help"}));
  EXPECT_TRUE(MainMenu().back().rightAligned);
  for (int id : {CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_FILESAVEAS, CM_EXIT, CM_GETDATA,
                 CM_SENDDATA, CM_COMSETUP, CM_CREATETEMPLATE, CM_HELPCONTENTS, CM_HELPSEARCH,
                 CM_HELPHOWTO, CM_ABOUT, CM_CODEMEM, CM_PAGEOPTIONS, CM_AUTODIAL, CM_FILEPRINT,
                 CM_MEMMERGE})
    EXPECT_TRUE(IsCommandBuilt(id)) << id;
  // Only the editors read the settings form back before they run; the file
  // and radio commands do it themselves where they need it.
  for (int id : {CM_MEMVIEW, CM_MEMMERGE, CM_VFOA144, CM_VFOB800, CM_HOMEUHF, CM_CODEMEM,
                 CM_PAGEOPTIONS, CM_AUTODIAL})
    EXPECT_TRUE(ReadsFormFirst(id)) << id;
  for (int id : {CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_FILEPRINT, CM_GETDATA, CM_SENDDATA,
                 CM_CREATETEMPLATE, CM_ABOUT})
    EXPECT_FALSE(ReadsFormFirst(id)) << id;
  // Radio menu in order, with the separator before "Create &template".
  const MenuDef& radio = MainMenu()[2];
  // Four commands and the separator, which takes an index of its own. A wrong count stops here,
  // before the entries are indexed.
  ASSERT_EQ(radio.entries.size(), 5u);
  EXPECT_STREQ(radio.entries[0].text, "&Get data from...");
  EXPECT_STREQ(radio.entries[1].text, "&Send data to...");
  EXPECT_STREQ(radio.entries[2].text, "&Com port setup...");
  EXPECT_EQ(radio.entries[3].kind, MenuEntry::Separator);
  EXPECT_STREQ(radio.entries[4].text, "Create &template");
  // Compared with the number itself, so renumbering the command shows up here.
  EXPECT_EQ(radio.entries[4].id, 109);
}

TEST_F(AppTest, HelpCommandsUseTheHelpFileAndLaterCommandsDoNothing) {
  Start();
  // Drop the start-up entries so that the log holds just what the commands do.
  host.log.clear();
  for (int id : {CM_HELPCONTENTS, CM_HELPSEARCH, CM_HELPHOWTO, CM_ABOUT, CM_MEMMERGE, CM_FILEPRINT, 9999})
    app.OnCommand(id);
  // Seven ids give four entries: the last three, including the unknown 9999, leave nothing in the
  // log. How-to-use is the one help call that takes no file.
  EXPECT_EQ(host.log, (std::vector<std::string>{"HelpContents /opt/quorlin/bin/quorlin.hlp",
                                                "HelpSearch /opt/quorlin/bin/quorlin.hlp",
                                                "HelpHowToUse", "RunDialog About"}));
}


TEST(DlgAboutTest, ShowsNameAndVersionAndEndsOnOk) {
  MemoryFormView view;
  DlgAbout about;
  view.Open(about);
  EXPECT_EQ(view.GetText(IDC_ABOUT_NAME), "Quorlin");
  EXPECT_EQ(view.GetText(IDC_ABOUT_VERSION), "Version 1.07");
  EXPECT_EQ(view.GetText(IDC_ABOUT_LICENSE), "Free software under the GNU GPL, version 3 or later");
  EXPECT_STREQ(kAboutCaption, "About Quorlin");
  // Cancel does not end this dialog; OK does, with result 0.
  view.Key(IDCANCEL);
  EXPECT_FALSE(view.Ended());
  view.Key(IDOK);
  EXPECT_TRUE(view.Ended());
  EXPECT_EQ(view.Result(), 0);
}

// Closing the box gives -1, which tells it apart from the 0 of OK.
TEST(DlgAboutTest, ClosingEndsWithMinusOne) {
  MemoryFormView view;
  DlgAbout about;
  view.Open(about);
  view.Close();
  EXPECT_EQ(view.Result(), -1);
}

}  // namespace
