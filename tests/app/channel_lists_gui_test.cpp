// Memory > Import channels... in the Qt program: the chooser, the review
// with its list, check box and buttons as a screen reader finds them, and
// Enter importing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>

#include "app/main_window.h"
#include "app/qt_app.h"
#include "app_test_util.h"
#include "forms/menu.h"
#include "radio/memchan.h"

namespace {

// Runs the menu command from the file chooser to the stored channel. The handlers copy what they
// see into locals, because the dialogs are closed by the time Run returns and the checks are made.
TEST(ChannelListsGuiTest, ImportReviewsTheRowsAndEnterStoresThem) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString csv = dir.filePath("club.csv");
  {
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Row 2 can be imported but has a name that cannot be stored as written; row 3 has no name and
    // a frequency that is refused. One file so covers both outcomes.
    f.write("Location,Name,Frequency,Duplex,Offset\r\n2,Caf\xC3\xA9,146.94,-,0.6\r\n3,,250\r\n");
  }
  MapProfile profile;
  NoPortDriver driver;
  QtAppOptions o;
  o.instanceKey = dir.path().toStdString();
  o.moduleFile = dir.filePath("quorlin").toStdString();
  o.loadIni = [&](Profile&, Settings& s) { s.pszTemplateFile = dir.filePath("radio.tpl").toStdString(); };

  ModalScript script;
  script.Then([&](QWidget* w) { AcceptFile(qobject_cast<QFileDialog*>(w), csv); });
  std::vector<std::string> rows;
  QString listName, summary, check;
  std::vector<QString> buttons;
  script.Then([&](QWidget* w) {
    auto* list = w->findChild<QListWidget*>(QStringLiteral("list101"));
    // ASSERT_NE returns from this handler only, not from the test.
    ASSERT_NE(list, nullptr);
    for (int i = 0; i < list->count(); ++i) rows.push_back(list->item(i)->text().toStdString());
    listName = QAccessible::queryAccessibleInterface(list)->text(QAccessible::Name);
    summary = w->findChild<QLabel*>(QStringLiteral("label103"))->text();
    check = QAccessible::queryAccessibleInterface(w->findChild<QCheckBox*>(QStringLiteral("check104")))
                ->text(QAccessible::Name);
    for (QPushButton* b : w->findChildren<QPushButton*>()) buttons.push_back(b->text());
    EXPECT_TRUE(list->hasFocus());
    PressKey(list, Qt::Key_Return);  // the default button: Import
  });
  // Declared before runLoop because the lambda captures it by reference; it is assigned below,
  // before Run calls the lambda.
  std::unique_ptr<QtApp> qt;
  o.runLoop = [&] {
    qt->mainWindow()->Action(CM_MEMIMPORT)->trigger();
    // Destroy ends the program without a save question, although the import changed the document:
    // the script must see two boxes only.
    qt->mainWindow()->Destroy();
  };
  qt = std::make_unique<QtApp>(profile, driver, SystemClock(), o);
  qt->Run();

  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[0].caption, "Import Channels");  // the chooser
  EXPECT_EQ(script.seen()[1].caption, "Import Channels");  // the review
  // A row whose name changes takes two list entries: "Café" is stored in capitals with a blank for
  // the last letter. The refused row takes one entry with its reason.
  EXPECT_EQ(rows, (std::vector<std::string>{
                      "Line 2, Location 2 to channel 2: 146.940 MHz, minus 0.600 MHz, \"CAF \"",
                      "      Name \"Caf\u00e9\" stored as \"CAF \"",
                      "Line 3, Location 3: left out: Frequency 250 MHz: Receive frequencies between 200MHz and 300MHz "
                      "are not allowed.",
                  }));
  EXPECT_EQ(listName, QStringLiteral("Rows of the file:"));
  EXPECT_EQ(check, QStringLiteral("Clear all channels first"));
  EXPECT_EQ(summary, QStringLiteral("Channels to import: 1. Rows left out: 1."));
  EXPECT_EQ(buttons, (std::vector<QString>{"&Import", "Cancel", "Help"}));
  const DocState& d = qt->app().doc();
  EXPECT_EQ(d.bDocDirty, 1);
  // Channels count from 1 and mem from 0, so channel 2 is mem[1]. 146.94 MHz is held as 146940, in
  // kHz.
  EXPECT_EQ(GetRxFreq(&d.Doc.image.mem[1]), 146940);
}

}  // namespace
