// The channel list and the channel editor as Qt dialogs, driven with the
// keyboard and the mouse: Enter, double click, the mnemonics of Move Up and
// Move Down, the editor's focus-lost checks and its message boxes.
//
// With QUORLIN_SCREENSHOTS set to a folder, the dialogs are also saved there
// as pictures (docs/screenshots-memory.sh).
#include <gtest/gtest.h>

#include <cstring>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "app/dialog_table.h"
#include "app/qt_clipboard.h"
#include "app/qt_form_dialog.h"
#include "app_test_util.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_list_memory.h"
#include "radio/doc_fixture.h"

namespace {

template <typename T>
T* Child(QWidget* w, const QString& name) {
  T* c = w->findChild<T*>(name);
  if (!c) ADD_FAILURE() << "no " << name.toStdString();
  return c;
}

// The dialog in front, as the user sees it when it opens.
void Activate(QWidget* w) {
  w->activateWindow();
  QApplication::setActiveWindow(w);
  EXPECT_TRUE(QTest::qWaitForWindowActive(w));
}

// A key pressed on the keyboard: it goes to the active window, so its
// shortcuts (the buttons' mnemonics) work as they do for a user.
void Key(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
  QWidget* target = QApplication::activeModalWidget();
  ASSERT_NE(target, nullptr);
  QTest::keyClick(target->windowHandle(), static_cast<Qt::Key>(key), mods);
  QApplication::processEvents();
}

// Characters typed into a box that has the focus, replacing its text.
void TypeInto(QLineEdit* e, const QString& text) {
  e->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  e->selectAll();
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &press);
  }
}

// Saves the dialog as a picture when screenshots are asked for.
void Shot(QWidget* w, const char* name) {
  const QByteArray dir = qgetenv("QUORLIN_SCREENSHOTS");
  if (dir.isEmpty()) return;
  QWidget* window = w->window();
  window->grab().save(QString::fromLocal8Bit(dir) + QLatin1Char('/') + QLatin1String(name));
}

// A document with a few channels a radio owner would have.
FT50DATAFILE FilledDoc() {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 110; ++i) doc.image.memInfo[i] = 0;
  const unsigned char used = MEMINFO_USED | MEMINFO_SHOWN;
  Program(doc, 0, {146520, 0, 0, 0, 8, 0, 0, "CALL", used, "national simplex"});
  Program(doc, 1, {146940, 1, 600, 1, 12, 0, 0, "RPT1", used, "club repeater"});
  Program(doc, 2, {147195, 2, 600, 2, 14, 0, 1, "RPT2", used | MEMINFO_SKIP, ""});
  Program(doc, 3, {147000, 3, 144400, 0, 8, 0, 0, "XBND", used, "odd split"});
  Program(doc, 4, {446000, 0, 0, 3, 8, 5, 0, "", used, ""});
  Program(doc, 5, {442250, 2, 5000, 1, 20, 0, 3, "UHF", MEMINFO_USED, ""});
  Program(doc, 11, {146520, 2, 600, 1, 8, 0, 0, "HOME", used | MEMINFO_SKIP, ""});
  Program(doc, 99, {162550, 0, 0, 0, 8, 0, 0, "WX", used, ""});
  Program(doc, 100, {144000, 0, 0, 0, 8, 0, 0, "", used, ""});
  Program(doc, 101, {148000, 0, 0, 0, 8, 0, 0, "", used, ""});
  for (int i : {0, 1, 2, 3, 5, 11, 99}) doc.image.mem[i].SetAlphaShown(1);
  return doc;
}

class MemoryDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ds.Doc = FilledDoc();
    ds.EdDoc = ds.Doc;
  }
  int RunList() {
    DlgListMemory list(ds, defaults);
    return RunQtDialog(nullptr, list, DialogKind::ListMemory, [this](int c) { help.push_back(c); });
  }
  int RunEditor(int selector) {
    DlgEditMemory editor(ds, defaults, selector);
    return RunQtDialog(nullptr, editor, DialogKind::EditMemory, [this](int c) { help.push_back(c); });
  }
  DocState ds;
  ChannelDefaults defaults;
  std::vector<int> help;
};

// The filled document, as a file for the screenshots of the program itself.
TEST(MemoryDialogsFile, FilledDocumentForScreenshots) {
  const QByteArray dir = qgetenv("QUORLIN_SCREENSHOTS");
  if (dir.isEmpty()) GTEST_SKIP() << "no screenshots asked for";
  FT50DATAFILE doc = FilledDoc();
  SyncMemCommon(&doc);
  EXPECT_EQ(WriteDataFile(doc, dir.toStdString() + "/channels.rdf"), WriteResult::Ok);
}

TEST_F(MemoryDialogsTest, ListShowsEveryChannelUnderItsNamedHeading) {
  ModalScript script;
  QString heading, listName, line12;
  int count = 0;
  std::vector<QString> buttons;
  script.Then([&](QWidget* w) {
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    count = list->count();
    line12 = list->item(11)->text();
    for (QLabel* l : w->findChildren<QLabel*>()) {
      if (l->buddy() == list) heading = l->text();
    }
    for (QPushButton* b : w->findChildren<QPushButton*>()) buttons.push_back(b->text());
    Shot(w, "channel-list.png");
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(RunList(), -1);
  EXPECT_EQ(script.seen()[0].caption, "Memory Channels");
  EXPECT_EQ(count, 110);
  EXPECT_EQ(line12, QStringLiteral("12\t146.520+\t\tE\tS\t\tHOME"));
  EXPECT_EQ(heading.toStdString(), kMemListHeading);
  EXPECT_EQ(buttons, (std::vector<QString>{"O&K", "Cancel", "&Edit", "Move &Up", "Move &Down", "Cle&ar",
                                           "&Insert Blank", "De&lete", "Und&o", "&Redo", "Cu&t", "&Copy",
                                           "&Paste", "&Sort...", "&Find...", "Find &next", "&Help"}));
}

TEST_F(MemoryDialogsTest, EnterAndDoubleClickEditTheSelectedLine) {
  // Each nested dialog runs its own loop, in which the script answers it;
  // so the list's turn goes on once the editor has closed.
  ModalScript script;
  QString line5;
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    list->setFocus();
    list->setCurrentRow(0);
    Key(Qt::Key_Down);
    Key(Qt::Key_Return);  // line 2: the editor, which Escape cancels
    Activate(w);
    const QRect r = list->visualItemRect(list->item(4));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    line5 = list->item(4)->text();
    EXPECT_EQ(list->currentRow(), 4);
    Child<QPushButton>(w, QStringLiteral("button106"))->click();
  });
  script.Then([&](QWidget*) { Key(Qt::Key_Escape); });
  script.Then([&](QWidget* w) {
    TypeInto(Child<QLineEdit>(w, QStringLiteral("edit101")), QStringLiteral("446.500"));
    Key(Qt::Key_Return);  // Enter is OK in the editor
  });
  EXPECT_EQ(RunList(), 0);
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_EQ(script.seen()[1].caption, "Edit Memory Channel 2");
  EXPECT_EQ(script.seen()[2].caption, "Edit Memory Channel 5");
  EXPECT_EQ(line5, QStringLiteral("5\t446.500\t\tDCS\t\t\t"));
  EXPECT_EQ(ds.bDocDirty, 1);
  EXPECT_EQ(GetRxFreq(&ds.Doc.image.mem[4]), 446500);
}

TEST_F(MemoryDialogsTest, ALineSelectedWithoutMovingTheCurrentLineIsEdited) {
  // A screen reader selects a line without making it the current one.
  ModalScript script;
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    list->setCurrentRow(0);
    list->item(0)->setSelected(false);
    list->item(4)->setSelected(true);
    Child<QPushButton>(w, QStringLiteral("button1"))->click();
    Key(Qt::Key_Escape);
  });
  script.Then([&](QWidget*) { Key(Qt::Key_Escape); });
  RunList();
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].caption, "Edit Memory Channel 5");
}

TEST_F(MemoryDialogsTest, MnemonicsMoveTheSelectedChannel) {
  ModalScript script;
  QString line2, line3;
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    list->setFocus();
    list->setCurrentRow(1);
    auto* up = Child<QPushButton>(w, QStringLiteral("button103"));
    auto* down = Child<QPushButton>(w, QStringLiteral("button104"));
    EXPECT_EQ(up->shortcut(), QKeySequence(QStringLiteral("Alt+U")));
    EXPECT_EQ(down->shortcut(), QKeySequence(QStringLiteral("Alt+D")));
    down->animateClick();  // what the mnemonic does
    QTest::qWait(200);
    line3 = list->item(2)->text();
    up->click();
    up->click();
    line2 = list->item(0)->text();
    EXPECT_EQ(list->currentRow(), 0);
    up->click();  // on the first line: only a beep
    Key(Qt::Key_Escape);
  });
  script.ThenBox(QMessageBox::Yes);  // "Cancel all changes...?"
  EXPECT_EQ(RunList(), -1);
  EXPECT_TRUE(line3.startsWith(QLatin1String("3\t146.940-")));
  EXPECT_TRUE(line2.startsWith(QLatin1String("1\t146.940-")));
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].text, "Cancel all changes to memory channels?");
  EXPECT_TRUE(ds.Doc == FilledDoc());
}

TEST_F(MemoryDialogsTest, DeleteClearsF2EditsAndRedoKeysTakeAnUndoBack) {
  ModalScript script;
  QString cleared, undone, redone, again;
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    list->setFocus();
    list->setCurrentRow(1);
    Key(Qt::Key_Delete);  // clears line 2, as Clear does
    cleared = list->item(1)->text();
    Key(Qt::Key_Z, Qt::ControlModifier);
    undone = list->item(1)->text();
    Key(Qt::Key_Y, Qt::ControlModifier);
    redone = list->item(1)->text();
    Key(Qt::Key_Z, Qt::ControlModifier);
    Key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    again = list->item(1)->text();
    Key(Qt::Key_F2);  // the editor of line 2, which Escape cancels
    Activate(w);
    Key(Qt::Key_Escape);
  });
  script.Then([&](QWidget*) { Key(Qt::Key_Escape); });
  script.ThenBox(QMessageBox::Yes);  // "Cancel all changes...?"
  EXPECT_EQ(RunList(), -1);
  EXPECT_EQ(cleared, QStringLiteral("2"));
  EXPECT_TRUE(undone.startsWith(QLatin1String("2\t146.940-"))) << undone.toStdString();
  EXPECT_EQ(redone, QStringLiteral("2"));
  EXPECT_EQ(again, QStringLiteral("2"));
  ASSERT_GE(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].caption, "Edit Memory Channel 2");
}

TEST_F(MemoryDialogsTest, ShiftSelectsLinesThatTheClipboardKeysCopyAndPaste) {
  QtClipboard clipboard;
  QGuiApplication::clipboard()->clear();
  ModalScript script;
  QString copied, line21;
  int listHeight = 0, grownHeight = 0;
  bool maximisable = false;
  script.Then([&](QWidget* w) {
    Activate(w);
    maximisable = w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint);
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    list->setFocus();
    list->setCurrentRow(2);
    // Channels 3 to 7: skipped, split, DCS, masked and paged, not in use.
    for (int k = 0; k < 4; ++k) Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_C, Qt::ControlModifier);
    copied = QGuiApplication::clipboard()->text();
    list->setCurrentRow(19);
    Key(Qt::Key_V, Qt::ControlModifier);  // the review, answered below
    line21 = list->item(20)->text();
    // The window grows, and the list with it.
    listHeight = list->height();
    w->resize(w->width(), w->height() + 200);
    QApplication::processEvents();
    grownHeight = list->height();
    Child<QPushButton>(w, QStringLiteral("button106"))->click();
  });
  QString place;
  script.Then([&](QWidget* w) {
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import Channels"));
    place = Child<QComboBox>(w, QStringLiteral("list105"))->currentText();
    Key(Qt::Key_Return);
  });
  DlgListMemory list(ds, defaults, &clipboard);
  EXPECT_EQ(RunQtDialog(nullptr, list, DialogKind::ListMemory, nullptr), 0);
  EXPECT_TRUE(copied.startsWith(QLatin1String("Location,Name,Frequency")));
  EXPECT_EQ(copied.count(QLatin1Char('\n')), 5);  // the four in use
  EXPECT_EQ(place, QStringLiteral("From channel 20"));
  EXPECT_TRUE(line21.startsWith(QLatin1String("21\t147.000"))) << line21.toStdString();
  // Through the desktop's clipboard the channels came whole.
  const FT50DATAFILE before = FilledDoc();
  for (int k = 0; k < 5; ++k) {
    EXPECT_TRUE(ds.Doc.image.mem[19 + k] == before.image.mem[2 + k]) << k;
    EXPECT_EQ(ds.Doc.image.memInfo[19 + k], before.image.memInfo[2 + k]) << k;
    EXPECT_EQ(std::memcmp(ds.Doc.alpha[19 + k], before.alpha[2 + k], DOC_ALPHA_SIZE), 0) << k;
    EXPECT_EQ(std::memcmp(ds.Doc.comments[19 + k], before.comments[2 + k], DOC_COMMENT_SIZE), 0) << k;
  }
  EXPECT_TRUE(maximisable);
  EXPECT_GE(grownHeight, listHeight + 150);
}

TEST_F(MemoryDialogsTest, EditorChecksABoxWhenTheFocusLeavesIt) {
  ModalScript script;
  QString afterBox;
  bool focusBack = false;
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* rx = Child<QLineEdit>(w, QStringLiteral("edit101"));
    EXPECT_EQ(QApplication::focusWidget(), rx);
    TypeInto(rx, QStringLiteral("210.000"));
    Key(Qt::Key_Tab);  // the box appears and is answered in its own loop
    Activate(w);  // back in front once the box is gone
    afterBox = rx->text();
    focusBack = QApplication::focusWidget() == rx;
    TypeInto(rx, QStringLiteral("600.005"));
    Key(Qt::Key_Return);  // the raster check on OK
    Key(Qt::Key_Escape);
  });
  script.Then([&](QWidget* box) {
    Shot(box, "editor-message.png");
    qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
  });
  script.ThenBox(QMessageBox::Ok);
  EXPECT_EQ(RunEditor(1), -1);
  ASSERT_EQ(script.seen().size(), 3u);
  EXPECT_EQ(script.seen()[0].caption, "Edit Memory Channel 2");
  EXPECT_EQ(script.seen()[1].caption, MsgBoxErrCaption);
  EXPECT_EQ(script.seen()[1].text, "Receive frequencies between 200MHz and 300MHz are not allowed.");
  EXPECT_EQ(afterBox, QString());
  EXPECT_TRUE(focusBack);
  EXPECT_EQ(script.seen()[2].text, "Receive frequencies above 590MHz must be multiples of 10kHz or 12.5kHz.");
  EXPECT_TRUE(ds.EdDoc == ds.Doc);
}

TEST_F(MemoryDialogsTest, EditorControlsCarryTheirLabelsNames) {
  ModalScript script;
  std::map<std::string, std::string> names;  // object name -> accessible name
  QString shiftText, shiftEditName;
  bool txEnabled = true;
  script.Then([&](QWidget* w) {
    for (QWidget* c : w->findChildren<QWidget*>()) {
      if (c->objectName().startsWith(QLatin1String("edit")) || c->objectName().startsWith(QLatin1String("list"))) {
        names[c->objectName().toStdString()] = c->accessibleName().toStdString();
      }
    }
    shiftText = Child<QComboBox>(w, QStringLiteral("list124"))->currentText();
    shiftEditName = Child<QComboBox>(w, QStringLiteral("list124"))->lineEdit()->accessibleName();
    txEnabled = Child<QLineEdit>(w, QStringLiteral("edit102"))->isEnabled();
    Shot(w, "editor-split.png");
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(RunEditor(3), -1);
  EXPECT_EQ(script.seen()[0].caption, "Edit Memory Channel 4");
  const std::map<std::string, std::string> expect = {
      {"edit101", "Receive"},    {"edit102", "Transmit"},   {"list118", "Receive Mode"},
      {"list106", "Tone Squelch Mode"}, {"list108", "CTCSS Tone"}, {"list109", "DCS Tone"},
      {"edit110", "Comment"},    {"list112", "Low Power"},  {"list124", "TX Shift"},
      {"list113", "Step Size"},  {"edit114", "Alpha Display"}, {"list116", "Paging Mode"},
      {"list117", "Code Memory"},
  };
  EXPECT_EQ(names, expect);
  EXPECT_EQ(shiftEditName, QStringLiteral("TX Shift"));
  // The split channel shows its transmit frequency and the difference.
  EXPECT_EQ(shiftText, QStringLiteral("2.600 MHz"));
  EXPECT_TRUE(txEnabled);
}

TEST_F(MemoryDialogsTest, AlphaBoxTakesOnlyWhatTheRadioShows) {
  ModalScript script;
  QString typed;
  script.Then([&](QWidget* w) {
    auto* alpha = Child<QLineEdit>(w, QStringLiteral("edit114"));
    TypeInto(alpha, QString::fromUtf8("ab\xC3\xA9z9"));
    typed = alpha->text();
    Key(Qt::Key_Escape);
  });
  RunEditor(0);
  EXPECT_EQ(typed, QStringLiteral("ABZ9"));
}

// What a screen reader hears and does in the editor: the chosen entry of
// every drop-down list as its value and text, the entry selected in its
// list, the arrow keys changing it; a check box toggled through its action and a
// text set through the text interface reach the form as typing does.
TEST_F(MemoryDialogsTest, ScreenReaderActionsReachTheEditor) {
  Program(ds.EdDoc, 6, {146520, 3, 250000});
  ds.Doc = ds.EdDoc;
  ModalScript script;
  std::map<std::string, std::string> values, texts;
  int listsWithoutSelection = 0;
  QString shiftShown, transmitAfterMinus, alphaAfterReader;
  script.Then([&](QWidget* w) {
    Activate(w);
    shiftShown = Child<QComboBox>(w, QStringLiteral("list124"))->currentText();
    for (QComboBox* c : w->findChildren<QComboBox*>()) {
      if (c->isEditable()) continue;
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
      values[c->accessibleName().toStdString()] = a->text(QAccessible::Value).toStdString();
      QAccessibleTextInterface* t = a->textInterface();
      texts[c->accessibleName().toStdString()] = t ? t->text(0, t->characterCount()).toStdString() : "(none)";
      const QModelIndex current = c->model()->index(c->currentIndex(), 0);
      if (c->currentIndex() >= 0 && !c->view()->selectionModel()->isSelected(current)) ++listsWithoutSelection;
    }
    auto* step = Child<QComboBox>(w, QStringLiteral("list113"));
    step->setFocus();
    const int before = step->currentIndex();
    Key(Qt::Key_Down);
    EXPECT_NE(step->currentIndex(), before);
    EXPECT_TRUE(step->view()->selectionModel()->isSelected(step->model()->index(step->currentIndex(), 0)));
    // Split off, then Minus toggled by its accessible action.
    QAccessible::queryAccessibleInterface(Child<QCheckBox>(w, QStringLiteral("check105")))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QAccessible::queryAccessibleInterface(Child<QCheckBox>(w, QStringLiteral("check103")))
        ->actionInterface()
        ->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    transmitAfterMinus = Child<QLineEdit>(w, QStringLiteral("edit102"))->text();
    Key(Qt::Key_Escape);
  });
  EXPECT_EQ(RunEditor(6), -1);
  // The alpha tag set through the text interface, on a simplex channel.
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* alpha = Child<QLineEdit>(w, QStringLiteral("edit114"));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(alpha);
    a->editableTextInterface()->replaceText(0, a->textInterface()->characterCount(),
                                            QString::fromUtf8("\xD0\xB6|b"));
    alphaAfterReader = alpha->text();
    Key(Qt::Key_Return);
  });
  EXPECT_EQ(RunEditor(4), 0);
  const std::map<std::string, std::string> expect = {
      {"Receive Mode", "Narrow FM"}, {"Tone Squelch Mode", "None"}, {"CTCSS Tone", "88.5"},
      {"DCS Tone", "023"},           {"Low Power", "L1 (0.1 W)"},   {"Step Size", "5 kHz"},
      {"Paging Mode", "None"},       {"Code Memory", "C"},
  };
  EXPECT_EQ(values, expect);
  EXPECT_EQ(texts, expect);
  EXPECT_EQ(listsWithoutSelection, 0);
  EXPECT_EQ(shiftShown, QStringLiteral("103.480 MHz"));  // longer than typing may make it
  EXPECT_EQ(transmitAfterMinus, QStringLiteral("43.040"));
  EXPECT_EQ(alphaAfterReader, QStringLiteral("B"));
  char tag[5];
  ChanAlphaToAscii(tag, &ds.EdDoc.image.mem[4]);
  EXPECT_STREQ(tag, "B   ");
  EXPECT_STREQ(ds.EdDoc.alpha[4], "B");
}

// The first key in a list just opened selects a line, and each line tells
// a screen reader what its columns are.
TEST_F(MemoryDialogsTest, HomeInAListJustOpenedSelectsTheFirstLine) {
  ModalScript script;
  int selectedAfterHome = -1;
  QString description, cellDescription;
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    list->setFocus();
    description = list->item(11)->data(Qt::AccessibleDescriptionRole).toString();
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(list);
    if (QAccessibleTableInterface* t = a->tableInterface()) {
      if (QAccessibleInterface* cell = t->cellAt(11, 0)) cellDescription = cell->text(QAccessible::Description);
    }
    Key(Qt::Key_Home);
    selectedAfterHome = list->selectedItems().isEmpty() ? -1 : list->row(list->selectedItems().front());
    Key(Qt::Key_Return);  // the editor of line 1, which Escape cancels
    Activate(w);
    Key(Qt::Key_Escape);
  });
  script.Then([&](QWidget*) { Key(Qt::Key_Escape); });
  RunList();
  EXPECT_EQ(selectedAfterHome, 0);
  ASSERT_GE(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].caption, "Edit Memory Channel 1");
  EXPECT_EQ(description, QStringLiteral("channel 12, 146.520 MHz plus shift, tone squelch E, skipped, tag HOME"));
  EXPECT_EQ(cellDescription, description);
}

}  // namespace

namespace {

// Edit on three lines selected with Shift: the editor for all three opens
// with its check boxes undecided, Space checks one from the keyboard, and
// OK stores only that into the three channels.
TEST_F(MemoryDialogsTest, EditOnSeveralLinesStoresOnlyTheBoxTheUserChanged) {
  ModalScript script;
  int undecided = -1;
  bool mixed = false, receiveOff = false;
  script.Then([&](QWidget* w) {
    Activate(w);
    auto* list = Child<QListWidget>(w, QStringLiteral("list101"));
    list->setFocus();
    list->setCurrentRow(1);
    Key(Qt::Key_Down, Qt::ShiftModifier);
    Key(Qt::Key_Down, Qt::ShiftModifier);  // channels 2 to 4
    Key(Qt::Key_Return);
    Child<QPushButton>(w, QStringLiteral("button106"))->click();
  });
  script.Then([&](QWidget* w) {
    Activate(w);
    Shot(w, "edit-several.png");
    auto* skip = Child<QCheckBox>(w, QStringLiteral("check119"));
    undecided = skip->checkState();
    mixed = QAccessible::queryAccessibleInterface(skip)->state().checkStateMixed;
    receiveOff = !Child<QLineEdit>(w, QStringLiteral("edit101"))->isEnabled();
    skip->setFocus();
    QApplication::processEvents();
    Key(Qt::Key_Space);  // undecided to checked
    Key(Qt::Key_Return);
  });
  const FT50DATAFILE before = ds.Doc;
  EXPECT_EQ(RunList(), 0);
  ASSERT_EQ(script.seen().size(), 2u);
  EXPECT_EQ(script.seen()[1].caption, "Edit Memory Channels 2-4");
  EXPECT_EQ(undecided, Qt::PartiallyChecked);
  EXPECT_TRUE(mixed);
  EXPECT_TRUE(receiveOff);
  FT50DATAFILE expected = before;
  for (int i : {1, 2, 3}) expected.image.memInfo[i] |= MEMINFO_SKIP;
  EXPECT_TRUE(ds.Doc == expected);
}

}  // namespace
