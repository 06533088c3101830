// The program's main window as a user meets it: start-up, the menu bar, the
// settings form bound to the document, the save question and the File
// commands through the real boxes and file choosers.
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolTip>
#include <QWindow>

#include "app/help_window.h"
#include "app/main_form.h"
#include "app/main_window.h"
#include "main_window_fixture.h"
#include "app/qt_app.h"
#include "clone/inifile.h"
#include "app_test_util.h"
#include "forms/dlg_main.h"
#include "forms/menu.h"
#include "radio/datafile.h"
#include "radio/factory.h"

namespace {

const char* const kSaveQuestionNoname = "NONAME.RDF has been changed.\nSave file before closing?";

TEST_F(MainWindowTest, StartsWithNewDocumentInFixedWindowAndEndsCleanly) {
  bool ran = false;
  const int rc = Start([&] {
    ran = true;
    EXPECT_EQ(ShownTitle(), "Quorlin - NONAME.RDF");
    EXPECT_TRUE(win()->isVisible());
    // Fixed size, fitted to the form, no maximise box.
    EXPECT_EQ(win()->minimumSize(), win()->maximumSize());
    EXPECT_FALSE(win()->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(win()->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_GE(win()->width(), win()->form()->sizeHint().width());
    // The rows line up down the left column, inside the groups and out: every
    // list label starts at one x, every list spans the same columns, and the
    // comment's label starts with the list labels.  Measured once the form's
    // layout has been applied (on a busy machine it may still be pending).
    QCoreApplication::processEvents();
    if (QLayout* l = win()->form()->layout()) {
      l->invalidate();
      l->activate();
    }
    std::set<int> labelLeft, listLeft, listRight;
    for (const MainListDef& def : kMainLists) {
      QWidget* list = form().Widget(def.id);
      ASSERT_NE(list, nullptr) << def.label;
      QLabel* label = nullptr;
      for (QLabel* l : win()->form()->findChildren<QLabel*>()) {
        if (l->buddy() == list) label = l;
      }
      ASSERT_NE(label, nullptr) << def.label;
      labelLeft.insert(label->mapTo(win()->form(), QPoint(0, 0)).x());
      const QRect r(list->mapTo(win()->form(), QPoint(0, 0)), list->size());
      listLeft.insert(r.left());
      listRight.insert(r.right());
    }
    EXPECT_EQ(labelLeft.size(), 1u);
    EXPECT_EQ(listLeft.size(), 1u);
    EXPECT_EQ(listRight.size(), 1u);
    for (QLabel* l : win()->form()->findChildren<QLabel*>()) {
      if (l->text() == "Comment") {
        EXPECT_EQ(l->mapTo(win()->form(), QPoint(0, 0)).x(), *labelLeft.begin());
      }
    }
    // The factory document is shown: its comment is empty and a list has
    // the selection its byte says.
    FT50DATA factory{};
    SetFactory(&factory);
    EXPECT_EQ(List(IDC_LAMPMODE)->currentIndex(), factory.bytes()[2125]);
    EXPECT_EQ(form().GetText(IDC_COMMENT), "");
    CloseBox();
    EXPECT_TRUE(win()->Destroyed());
  });
  EXPECT_TRUE(ran);
  EXPECT_EQ(rc, 0);
}

// A first start measures the delay loop only once the window shows the new
// document, and stores the count as a later start reads it.
TEST_F(MainWindowTest, FirstStartCalibratesAfterTheWindowIsOnScreen) {
  bool shownFirst = false;
  std::string titleThen;
  int calibrations = 0;
  whenShown = [&](Profile& p, Settings& s) {
    shownFirst = win() != nullptr && win()->isVisible() && win()->windowHandle()->isExposed();
    if (win() != nullptr) titleThen = ShownTitle();
    CalibrateWhenMissing(p, s, [&] {
      ++calibrations;
      return 4321ul;
    });
  };
  long cal = 0;
  Start([&] {
    cal = qt->app().settings().cal;
    CloseBox();
  });
  EXPECT_TRUE(shownFirst);
  EXPECT_EQ(titleThen, "Quorlin - NONAME.RDF");
  EXPECT_EQ(calibrations, 1);
  EXPECT_EQ(cal, 4321);
  EXPECT_EQ(profile.entries["Calibrate"], "4321");
}

TEST_F(MainWindowTest, FirstRunHintAfterCommandLineFile) {
  profile.entries.erase("TemplateFile");
  FT50DATAFILE doc{};
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  std::snprintf(doc.Comment(), DOC_COMMENT_MAX + 1, "%s", "Club repeaters");
  ASSERT_EQ(WriteDataFile(doc, Path("club.rdf")), WriteResult::Ok);

  ModalScript script;
  std::string titleAtHint, commentAtHint;
  QPoint hintOffset(1000, 1000);
  script.Then([&](QWidget* w) {
    titleAtHint = ShownTitle();
    commentAtHint = form().GetText(IDC_COMMENT);
    // The first box of the start is centred over the main window, as later
    // ones are.
    hintOffset = w->frameGeometry().center() - win()->frameGeometry().center();
    qobject_cast<QMessageBox*>(w)->button(QMessageBox::Ok)->click();
  });
  Start([&] { CloseBox(); }, {"-geometry", Path("club.rdf")});
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "Quorlin");
  EXPECT_EQ(script.seen()[0].text,
            "One of the first things you should do\nis create a template file.\n"
            "Select Help|Contents for instructions.");
  EXPECT_EQ(titleAtHint, "Quorlin - club.rdf");
  EXPECT_EQ(commentAtHint, "Club repeaters");
  EXPECT_LE(hintOffset.manhattanLength(), 4) << hintOffset.x() << "," << hintOffset.y();
  EXPECT_EQ(profile.entries["DataDir"], dir.path().toStdString());
}

TEST_F(MainWindowTest, CommandLineFileThatDoesNotLoadIsReportedAndTheNewDocumentStays) {
  ModalScript script;
  script.ThenBox(QMessageBox::Ok);
  std::string title;
  Start([&] {
    title = ShownTitle();
    CloseBox();
  }, {Path("missing")});
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "Quorlin");
  // The name got ".rdf" because it has a folder and no extension.
  EXPECT_NE(script.seen()[0].text.find(Path("missing.rdf")), std::string::npos) << script.seen()[0].text;
  EXPECT_EQ(title, "Quorlin - NONAME.RDF");
}

// Names beyond ASCII reach the title and every message as the system spells
// them (they were once shown encoded twice).
TEST_F(MainWindowTest, ANameBeyondAsciiIsSpelledAsTheSystemSpellsIt) {
  FT50DATAFILE doc{};
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  const std::string cafe = Path(QString::fromUtf8("Caf\xC3\xA9.rdf"));
  ASSERT_EQ(WriteDataFile(doc, cafe), WriteResult::Ok);
  {
    ModalScript script;
    script.ThenBox(QMessageBox::No);
    std::string title;
    Start([&] {
      title = ShownTitle();
      Check(IDC_KEYBEEP)->click();
      Command(CM_FILENEW);
      CloseBox();
    }, {cafe});
    EXPECT_EQ(title, "Quorlin - Caf\xC3\xA9.rdf");
    ASSERT_EQ(script.seen().size(), 1u);
    EXPECT_EQ(script.seen()[0].text, "Caf\xC3\xA9.rdf has been changed.\nSave file before closing?");
  }

  ModalScript missing;
  missing.ThenBox(QMessageBox::Ok);
  const std::string gone = Path(QString::fromUtf8("Caf\xC3\xA9-gone.rdf"));
  Start([&] { CloseBox(); }, {gone});
  ASSERT_EQ(missing.seen().size(), 1u);
  EXPECT_NE(missing.seen()[0].text.find("\n" + gone), std::string::npos) << missing.seen()[0].text;
}

TEST_F(MainWindowTest, TheUsualKeysAndUndoShowWhatTheyDo) {
  Start([&] {
    auto keys = [&](int id) { return win()->Action(id)->shortcuts(); };
    EXPECT_EQ(keys(CM_FILENEW), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+N"))});
    EXPECT_EQ(keys(CM_FILESAVE), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+S"))});
    EXPECT_EQ(keys(CM_FILESAVEAS), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Shift+S"))});
    EXPECT_EQ(keys(CM_HELPCONTENTS), QList<QKeySequence>{QKeySequence(QStringLiteral("F1"))});
    EXPECT_EQ(keys(CM_EDITREDO), (QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Y")),
                                                     QKeySequence(QStringLiteral("Ctrl+Shift+Z"))}));
    QAction* undo = win()->Action(CM_EDITUNDO);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo"));
    EXPECT_FALSE(undo->isEnabled());
    EXPECT_FALSE(win()->Action(CM_FILERECENT1)->isVisible());
    win()->ShowUndoState("Undo Merge from R&D.rdf", true, "Redo", false);
    EXPECT_EQ(undo->text(), QStringLiteral("&Undo Merge from R&&D.rdf"));
    EXPECT_TRUE(undo->isEnabled());
    win()->ShowRecentFiles({"&1 /r/club.rdf"});
    EXPECT_EQ(win()->Action(CM_FILERECENT1)->text(), QStringLiteral("&1 /r/club.rdf"));
    EXPECT_TRUE(win()->Action(CM_FILERECENT1)->isVisible());
    EXPECT_FALSE(win()->Action(CM_FILERECENT1 + 1)->isVisible());
    CloseBox();
  });
}

TEST_F(MainWindowTest, MenuBarFollowsTheMenuTable) {
  Start([&] {
    QMenuBar* bar = win()->menuBar();
    std::vector<std::string> titles;
    for (QAction* a : bar->actions()) titles.push_back(a->text().toStdString());
    // Help is the last menu of the one bar, where a screen reader finds it.
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Radio", "&Memory", "&Paging", "&Autodial", "&Help"}));

    std::function<void(const std::vector<MenuEntry>&)> check = [&](const std::vector<MenuEntry>& es) {
      for (const MenuEntry& e : es) {
        if (e.kind == MenuEntry::Submenu) check(e.children);
        if (e.kind != MenuEntry::Item) continue;
        // Undo, Redo and the files opened last show the document's state.
        if (e.id == CM_EDITUNDO || e.id == CM_EDITREDO || (e.id >= CM_FILERECENT1 && e.id <= CM_FILERECENT4)) {
          continue;
        }
        QAction* a = win()->Action(e.id);
        ASSERT_NE(a, nullptr) << e.text;
        EXPECT_EQ(a->text().toStdString(), e.text);
        EXPECT_EQ(a->isEnabled(), e.built) << e.text;
      }
    };
    for (const MenuDef& m : MainMenu()) check(m.entries);
    // Every command of the menu is built and enabled.
    for (int id : {CM_FILENEW, CM_FILEOPEN, CM_FILESAVE, CM_FILESAVEAS, CM_EXIT, CM_GETDATA,
                   CM_SENDDATA, CM_COMSETUP, CM_CREATETEMPLATE, CM_HELPCONTENTS, CM_ABOUT, CM_CODEMEM,
                   CM_PAGEOPTIONS, CM_AUTODIAL, CM_MEMVIEW, CM_VFOA144, CM_VFOB800, CM_HOMEVHF,
                   CM_HOMEUHF, CM_FILEPRINT, CM_MEMMERGE}) {
      EXPECT_TRUE(win()->Action(id)->isEnabled()) << id;
    }
    CloseBox();
  });
}

TEST_F(MainWindowTest, FormControlsAreBoundToTheDocument) {
  ModalScript script;
  script.ThenBox(QMessageBox::No);  // the save question on closing
  Start([&] {
    // Read-only box, comment limit, every list's entries in order.
    EXPECT_FALSE(Check(IDC_MEMONLY)->isEnabled());
    EXPECT_EQ(qobject_cast<QLineEdit*>(form().Widget(IDC_COMMENT))->maxLength(), 79);
    for (const MainListDef& def : kMainLists) {
      QComboBox* c = List(def.id);
      ASSERT_NE(c, nullptr) << def.label;
      ASSERT_EQ(c->count(), static_cast<int>(def.entries.size())) << def.label;
      for (int i = 0; i < c->count(); ++i) EXPECT_EQ(c->itemText(i).toStdString(), def.entries[i]);
    }
    // Tab follows the form's reading order: the left column group by group,
    // each group's lists before its boxes, the toggles, the comment.  The
    // keys are pressed as a user would, from the first list on.
    std::vector<int> tabs;
    const std::vector<int> watched = {IDC_LAMPMODE, IDC_LOCKS, IDC_LOCKED, IDC_ARTSMODE, IDC_ARTSBEEP,
                                      IDC_ARTSFAST, IDC_AUTORXMODE, IDC_COMMENT};
    win()->activateWindow();
    form().Widget(IDC_APO)->setFocus(Qt::TabFocusReason);
    for (int i = 0; i < 60 && tabs.size() < watched.size(); ++i) {
      QWidget* w = QApplication::focusWidget();
      ASSERT_NE(w, nullptr);
      for (int id : watched) {
        if (w == form().Widget(id) && (tabs.empty() || tabs.back() != id)) tabs.push_back(id);
      }
      QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
      QApplication::sendEvent(w, &tab);
    }
    EXPECT_EQ(tabs, watched);
    // An untouched form changes nothing.
    qt->app().ReadFormBack();
    EXPECT_EQ(qt->app().doc().bDocDirty, 0);
    // Nor does a comment of 8-bit characters from a file: each byte is one
    // character on the form and comes back as the same byte.
    {
      DocState& d = qt->app().doc();
      const std::string bytes = "Caf\xE9 \xA9 " + std::string(72, 'x');
      std::memcpy(d.Doc.Comment(), bytes.c_str(), bytes.size() + 1);
      qt->app().SetActiveFile();
      EXPECT_EQ(qobject_cast<QLineEdit*>(form().Widget(IDC_COMMENT))->text().size(), 79);
      qt->app().ReadFormBack();
      EXPECT_EQ(d.bDocDirty, 0);
      EXPECT_EQ(std::string(d.Doc.Comment()), bytes);
    }

    // What the user changes reaches the image when the form is read back.
    const unsigned char before3508 = qt->app().doc().Doc.image.bytes()[IMG_SET_3508];
    List(IDC_LAMPMODE)->setCurrentIndex(2);
    Check(IDC_ARTSFAST)->click();
    qobject_cast<QLineEdit*>(form().Widget(IDC_COMMENT))->setText("Field day");
    qt->app().ReadFormBack();
    const DocState& ds = qt->app().doc();
    EXPECT_EQ(ds.bDocDirty, 1);
    EXPECT_EQ(ds.Doc.image.bytes()[2125], 2);
    EXPECT_EQ((ds.Doc.image.bytes()[IMG_SET_3508] ^ before3508), 0x08);
    EXPECT_STREQ(ds.Doc.Comment(), "Field day");
    CloseBox();
  });
}

TEST_F(MainWindowTest, CommentBoxTakesOnlyWhatTheFileCanHold) {
  const QString euroNotice = QStringLiteral(
      "\"\u20AC\" was left out: the file holds only Western European (Latin-1) characters.");
  ModalScript script;
  script.ThenBox(QMessageBox::No);  // the save question on closing
  Start([&] {
    auto* box = qobject_cast<QLineEdit*>(form().Widget(IDC_COMMENT));
    ASSERT_NE(box, nullptr);
    win()->activateWindow();
    box->setFocus(Qt::TabFocusReason);
    auto typeChar = [&](const QString& ch) {
      QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, ch);
      QApplication::sendEvent(box, &key);
    };
    // A comment of 8-bit characters from a file is shown without a word.
    {
      DocState& d = qt->app().doc();
      std::strcpy(d.Doc.Comment(), "Caf\xE9");
      qt->app().SetActiveFile();
      EXPECT_EQ(box->text(), QStringLiteral("Caf\u00E9"));
      EXPECT_FALSE(QToolTip::isVisible());
    }

    // Typed: the euro sign is refused and said so; an 8-bit letter is taken.
    box->setCursorPosition(box->text().size());
    typeChar(QStringLiteral("\u20AC"));
    EXPECT_EQ(box->text(), QStringLiteral("Caf\u00E9"));
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), euroNotice);
    typeChar(QStringLiteral("\u00FC"));
    EXPECT_EQ(box->text(), QStringLiteral("Caf\u00E9\u00FC"));

    // Pasted: what the file cannot hold is taken out and the rest stays
    // where it was put, the cursor after it.
    box->setText(QStringLiteral("ab"));
    box->setCursorPosition(1);
    QApplication::clipboard()->setText(QStringLiteral("\u0142\u00F3d\u017A \U0001F4FB\u20AC x"));
    box->paste();
    EXPECT_EQ(box->text(), QStringLiteral("a\u00F3d  xb"));
    EXPECT_EQ(box->cursorPosition(), 6);
    EXPECT_EQ(QToolTip::text(),
              QStringLiteral("\"\u0142\", \"\u017A\", \"\U0001F4FB\", \"\u20AC\" were left out: the "
                             "file holds only Western European (Latin-1) characters."));

    // What the box shows is what the document stores, byte for byte.
    qt->app().ReadFormBack();
    EXPECT_EQ(std::string(qt->app().doc().Doc.Comment()), "a\xF3""d  xb");
    EXPECT_EQ(qt->app().doc().bDocDirty, 1);
    CloseBox();
  });
}

// The three answers to the save question, through File New.
struct SaveAnswerCase {
  QMessageBox::StandardButton answer;
  bool keepsChange;     // the changed box is still checked afterwards
  const char* title;    // window title afterwards, marked while changed
};

class SaveQuestionTest : public MainWindowTest,
                         public ::testing::WithParamInterface<SaveAnswerCase> {};

TEST_P(SaveQuestionTest, FileNewAsksAndActsOnTheAnswer) {
  const SaveAnswerCase c = GetParam();
  ModalScript script;
  script.ThenBox(c.answer);
  if (c.answer == QMessageBox::Yes) {
    // Yes on an unnamed document is Save As: the chooser adds ".rdf".
    script.Then([&](QWidget* w) {
      auto* fd = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(fd, nullptr);
      EXPECT_EQ(fd->windowTitle().toStdString(), "Save Radio File");
      AcceptFile(fd, dir.filePath("mine"));
    });
  }
  // Still changed after Cancel: closing asks again.
  if (c.answer == QMessageBox::Cancel) script.ThenBox(QMessageBox::No);
  bool checkedAfter = false;
  std::string titleAfter;
  int dirtyAfter = -1;
  Start([&] {
    QCheckBox* beep = Check(IDC_KEYBEEP);
    const bool was = beep->isChecked();
    beep->click();
    Command(CM_FILENEW);
    checkedAfter = beep->isChecked() != was;
    titleAfter = ShownTitle();
    dirtyAfter = qt->app().doc().bDocDirty;
    CloseBox();
  });
  ASSERT_GE(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "Quorlin");
  EXPECT_EQ(script.seen()[0].text, kSaveQuestionNoname);
  EXPECT_EQ(checkedAfter, c.keepsChange);
  EXPECT_EQ(titleAfter, c.title);
  if (c.answer == QMessageBox::Yes) {
    // Saved, then a new document was made.
    QFile f(dir.filePath("mine.rdf"));
    ASSERT_TRUE(f.exists());
    EXPECT_EQ(f.size(), DOC_FILE_SIZE);
    EXPECT_EQ(profile.entries["DataDir"], dir.path().toStdString());
    EXPECT_EQ(dirtyAfter, 0);
  }
  if (c.answer == QMessageBox::Cancel) {
    EXPECT_EQ(dirtyAfter, 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, SaveQuestionTest,
                         ::testing::Values(SaveAnswerCase{QMessageBox::Cancel, true, "Quorlin - NONAME.RDF*"},
                                           SaveAnswerCase{QMessageBox::No, false, "Quorlin - NONAME.RDF"},
                                           SaveAnswerCase{QMessageBox::Yes, false, "Quorlin - NONAME.RDF"}));

TEST_F(MainWindowTest, CloseBoxAndExitGoThroughTheSaveQuestion) {
  ModalScript script;
  script.ThenBox(QMessageBox::Cancel);  // close box: stays open
  script.ThenBox(QMessageBox::No);      // File Exit: closes
  bool openAfterCancel = false;
  const int rc = Start([&] {
    Check(IDC_BUSYLED)->click();
    CloseBox();
    openAfterCancel = win()->isVisible() && !win()->Destroyed();
    Command(CM_EXIT);
    WaitFor([&] { return win()->Destroyed(); });
  });
  EXPECT_TRUE(openAfterCancel);
  EXPECT_EQ(rc, 0);
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].text, kSaveQuestionNoname);
  EXPECT_TRUE(qt->mainWindow() == nullptr || qt->mainWindow()->Destroyed());
}

TEST_F(MainWindowTest, OpenShowsTheFileAndABadFileChangesNothing) {
  FT50DATAFILE doc{};
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  doc.image.bytes()[2125] = 1;
  ASSERT_EQ(WriteDataFile(doc, Path("good.rdf")), WriteResult::Ok);
  {
    QFile bad(dir.filePath("bad.rdf"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a radio file");
  }
  ModalScript script;
  std::vector<std::string> typeLabels;
  QStringList allFilesPatterns;
  auto choose = [&](const char* name) {
    script.Then([&, name](QWidget* w) {
      auto* fd = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(fd, nullptr);
      EXPECT_EQ(fd->windowTitle().toStdString(), "Open Radio File");
      EXPECT_EQ(fd->nameFilters().first().toStdString(), "Radio Files (*.rdf)");
      // The types read as the program names them; "All files" lists names
      // without a point too.
      auto* types = fd->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      ASSERT_NE(types, nullptr);
      typeLabels.clear();
      for (int i = 0; i < types->count(); ++i) typeLabels.push_back(types->itemText(i).toStdString());
      types->setCurrentIndex(1);
      emit types->activated(1);
      if (auto* model = fd->findChild<QFileSystemModel*>()) allFilesPatterns = model->nameFilters();
      AcceptFile(fd, dir.filePath(name));
    });
  };
  choose("good.rdf");
  choose("bad.rdf");
  script.ThenBox(QMessageBox::Ok);  // the loader's message
  std::string titleGood, titleBad;
  int lampGood = -1, lampBad = -1;
  Start([&] {
    Command(CM_FILEOPEN);
    titleGood = ShownTitle();
    lampGood = List(IDC_LAMPMODE)->currentIndex();
    Command(CM_FILEOPEN);
    titleBad = ShownTitle();
    lampBad = List(IDC_LAMPMODE)->currentIndex();
    CloseBox();
  });
  EXPECT_EQ(titleGood, "Quorlin - good.rdf");
  EXPECT_EQ(lampGood, 1);
  EXPECT_EQ(typeLabels, (std::vector<std::string>{"Radio Files (*.rdf)", "All files (*.*)"}));
  EXPECT_EQ(allFilesPatterns, QStringList{"*"});
  EXPECT_EQ(titleBad, "Quorlin - good.rdf");
  EXPECT_EQ(lampBad, 1);
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_NE(script.seen()[2].text.find("bad.rdf"), std::string::npos) << script.seen()[2].text;
  EXPECT_EQ(profile.entries["DataDir"], dir.path().toStdString());
}

TEST_F(MainWindowTest, SecondCopyExitsWithMinusOne) {
  int second = 0;
  bool secondMadeWindow = true;
  Start([&] {
    QtAppOptions o;
    o.instanceKey = dir.path().toStdString();
    o.moduleFile = Path("quorlin");
    MapProfile p2;
    NoPortDriver d2;
    QtApp other(p2, d2, SystemClock(), o);
    second = other.Run();
    secondMadeWindow = other.mainWindow() != nullptr;
    CloseBox();
  });
  EXPECT_EQ(second, -1);
  EXPECT_FALSE(secondMadeWindow);
}

}  // namespace
