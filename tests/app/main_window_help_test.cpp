// The main window's help: the Help menu, the About box, the help window
// and the help file built beside the program.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>

#include "app/help_window.h"
#include "app_test_util.h"
#include "forms/menu.h"
#include "main_window_fixture.h"

namespace {

TEST_F(MainWindowTest, HelpMenuAndAboutBox) {
  ModalScript script;
  std::string name, version;
  bool aboutFixed = false;
  script.Then([&](QWidget* w) {
    aboutFixed = HasFixedSize(w);
    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (l->text() == "Quorlin") name = "Quorlin";
      if (l->text() == "Version 1.07") version = "Version 1.07";
    }
    for (QPushButton* b : w->findChildren<QPushButton*>()) {
      if (b->text() == "OK") b->click();
    }
  });
  Start([&] {
    Command(CM_HELPCONTENTS);
    ASSERT_NE(qt->helpWindow(), nullptr);
    EXPECT_TRUE(qt->helpWindow()->isVisible());
    EXPECT_TRUE(qt->helpWindow()->Loaded());
    EXPECT_EQ(qt->helpWindow()->CurrentAnchor().toStdString(), "contents");
    Command(CM_HELPSEARCH);
    EXPECT_EQ(qt->helpWindow()->CurrentAnchor().toStdString(), "search");
    Command(CM_HELPHOWTO);
    EXPECT_EQ(qt->helpWindow()->CurrentAnchor().toStdString(), "howto");
    Command(CM_ABOUT);
    CloseBox();
    // Closing the program closes its help window.
    EXPECT_FALSE(qt->helpWindow()->isVisible());
  });
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "About Quorlin");
  EXPECT_EQ(name, "Quorlin");
  EXPECT_EQ(version, "Version 1.07");
  EXPECT_TRUE(aboutFixed);
}

TEST_F(MainWindowTest, HelpWindowComesBackAndOpensEachTopicClean) {
  std::string notFound;
  bool statusShownWhileSaying = false, statusHiddenAfterJump = false;
  bool restored = false, highlightLeft = true;
  int howtoScroll = -1;
  Start([&] {
    Command(CM_HELPCONTENTS);
    HelpWindow* help = qt->helpWindow();
    ASSERT_NE(help, nullptr);
    auto* find = help->findChild<QLineEdit*>();
    ASSERT_NE(find, nullptr);
    // A word that is not there is said in the status line.
    find->setText("zzz");
    PressKey(find, Qt::Key_Return);
    for (QLabel* l : help->findChildren<QLabel*>()) {
      if (l->text().contains("not found")) {
        notFound = l->text().toStdString();
        statusShownWhileSaying = l->isVisible();
      }
    }
    // A word found stays highlighted until a topic is opened again.
    find->setText("Reading");
    PressKey(find, Qt::Key_Return);
    EXPECT_TRUE(help->Browser()->textCursor().hasSelection());
    Command(CM_HELPCONTENTS);
    highlightLeft = help->Browser()->textCursor().hasSelection();
    // A Help command brings back a minimised window.
    help->showMinimized();
    Command(CM_HELPHOWTO);
    restored = help->isVisible() && !help->isMinimized();
    statusHiddenAfterJump = true;
    for (QLabel* l : help->findChildren<QLabel*>()) {
      if (l->text().isEmpty() && l->isVisible()) statusHiddenAfterJump = false;
    }
    // The topic's heading stands at the top of the pane, although it is
    // near the end of the file.
    howtoScroll = help->Browser()->verticalScrollBar()->value();
    CloseBox();
  });
  EXPECT_EQ(notFound, "\"zzz\" was not found.");
  EXPECT_TRUE(statusShownWhileSaying);
  EXPECT_TRUE(restored);
  EXPECT_FALSE(highlightLeft);
  EXPECT_TRUE(statusHiddenAfterJump);
  EXPECT_GT(howtoScroll, 0);
}

TEST_F(MainWindowTest, MissingHelpFileIsSaidInTheHelpWindow) {
  ASSERT_TRUE(QFile::remove(dir.filePath("quorlin.hlp")));
  std::string shown;
  Start([&] {
    Command(CM_HELPCONTENTS);
    shown = qt->helpWindow()->Browser()->toPlainText().toStdString();
    CloseBox();
  });
  EXPECT_EQ(shown, "The help file could not be opened:\n" + Path("quorlin.hlp"));
}

// The help file built beside the program has a topic for every context the
// program opens.
TEST(HelpFile, BesideTheProgramWithEveryTopic) {
  const QString bin = qEnvironmentVariable("QUORLIN_BIN");
  ASSERT_FALSE(bin.isEmpty());
  QFile f(bin + "/quorlin.hlp");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
  const QByteArray html = f.readAll();
  for (const char* anchor : {"contents", "search", "howto", "ctx-102", "ctx-103", "ctx-104", "ctx-114"}) {
    EXPECT_TRUE(html.contains(QByteArray("id=\"") + anchor + "\"")) << anchor;
  }
}

}  // namespace
