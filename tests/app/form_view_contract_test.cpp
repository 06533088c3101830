// The contract every form relies on (common/form_view_contract.h), checked
// against the Qt view (offscreen, real widgets) and the in-memory view the
// tests and the command line use; the Win32 view runs the same table under
// Wine (tests/hostwin).
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCheckBox>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

#include "app/qt_form_view.h"
#include "common/form_view_contract.h"
#include "common/memory_view.h"

namespace {

using namespace contract;

// The Qt view over one widget of every kind, in a shown dialog.
struct QtViews {
  // Each widget goes into the dialog's layout and is bound to its id, the only way the view finds
  // it.
  QtViews() : view(nullptr, &dialog) {
    auto* layout = new QVBoxLayout(&dialog);
    auto add = [&](int id, QWidget* w) {
      layout->addWidget(w);
      view.Bind(id, w);
    };
    add(kEdit, new QLineEdit(&dialog));
    add(kLabel, new QLabel(&dialog));
    add(kCheck, new QCheckBox(QStringLiteral("check"), &dialog));
    add(kButton, new QPushButton(QStringLiteral("push"), &dialog));
    add(kDropList, new QComboBox(&dialog));
    auto* combo = new QComboBox(&dialog);
    combo->setEditable(true);
    add(kEditCombo, combo);
    auto* list = new QListWidget(&dialog);
    // Five text lines high in whatever font is used, so the layout cannot stretch the box.
    list->setFixedHeight(list->fontMetrics().height() * 5);
    add(kListBox, list);
    add(kGroup, new QGroupBox(QStringLiteral("group"), &dialog));
    // A list box whose builder lets the user select several lines.
    auto* multi = new QListWidget(&dialog);
    multi->setSelectionMode(QAbstractItemView::ExtendedSelection);
    multi->setFixedHeight(multi->fontMetrics().height() * 5);
    add(kMultiList, multi);
    dialog.show();
    // Lets the show events run, so the widgets have their real size before a test uses them.
    QTest::qWait(10);
  }
  // Must stay ahead of view: the view is constructed with the dialog's address and is destroyed
  // before it.
  QDialog dialog;
  QtFormView view;
};

class FormViewContract : public ::testing::TestWithParam<Row> {};

// Each row runs on a fresh view of either kind, so no row sees another's leftovers. Both results
// are compared with the expected text rather than with each other, so a failure tells which view
// is wrong.
TEST_P(FormViewContract, QtAndMemoryViewsAgree) {
  const Row& row = GetParam();
  QtViews qt;
  EXPECT_EQ(row.run(qt.view), row.expected) << "Qt view: " << row.name;
  MemoryView memory;
  EXPECT_EQ(row.run(memory), row.expected) << "memory view: " << row.name;
}

// The tests are named by index because gtest allows only letters, digits and underscores in a
// name; the row's own name appears in the failure message.
INSTANTIATE_TEST_SUITE_P(Rows, FormViewContract, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return "row" + std::to_string(info.index);
                         });

// ---------------------------------------------------------------------------
// The user's actions reach the form; the form's own changes do not.
// ---------------------------------------------------------------------------

struct Heard {
  // One entry for each callback, in order of arrival, as a word and the control's id, such as
  // "edit 10".
  std::vector<std::string> log;
  void Attach(QtFormView& v) {
    v.command = [this](int id) { log.push_back("command " + std::to_string(id)); };
    v.notify = [this](int id, Notice n) {
      // Indexed by the value of the Notice, so the words must keep the order of its enumerators.
      static const char* names[] = {"clicked", "double", "sel", "edit", "in", "out"};
      log.push_back(std::string(names[static_cast<int>(n)]) + " " + std::to_string(id));
    };
  }
};

TEST(FormViewNotices, OnlyTheUsersActionsAreHeard) {
  QtViews qt;
  Heard heard;
  heard.Attach(qt.view);
  qt.view.SetText(kEdit, "x");
  qt.view.SetCheck(kCheck, 1);
  qt.view.AddListItem(kListBox, "a");
  qt.view.AddListItem(kListBox, "b");
  qt.view.SetListSel(kListBox, 1);
  qt.view.AddListItem(kDropList, "a");
  qt.view.SetListSel(kDropList, 0);
  qt.view.SetFocus(kEdit);
  // Gives a delayed notice time to arrive, so that it would be caught by the check below.
  QTest::qWait(10);
  // front() is evaluated only when the check fails, and then the log has an entry.
  EXPECT_TRUE(heard.log.empty()) << heard.log.front();

  QTest::keyClicks(qt.view.Widget(kEdit), "7");
  static_cast<QCheckBox*>(qt.view.Widget(kCheck))->click();
  // A push button reports through command, not notify, which is why the log shows "command 13"
  // between the notices.
  static_cast<QPushButton*>(qt.view.Widget(kButton))->click();
  auto* list = static_cast<QListWidget*>(qt.view.Widget(kListBox));
  list->setCurrentRow(0);  // as a click on the line would
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(heard.log, (std::vector<std::string>{"edit 10", "clicked 12", "command 13", "sel 16", "double 16"}));
}

TEST(FormViewNotices, ClicksTakeAnUndecidedBoxToCheckedThenUncheckedThenUndecided) {
  QtViews qt;
  Heard heard;
  heard.Attach(qt.view);
  qt.view.SetCheck(kCheck, kCheckUndecided);
  auto* box = static_cast<QCheckBox*>(qt.view.Widget(kCheck));
  // On the box itself, where a user aims.
  QStyleOptionButton option;
  option.initFrom(box);
  // The layout may make the box wider than its text, and a click in the middle of the widget,
  // where QTest aims by default, could then miss.
  const QPoint at = box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
  std::string states;
  for (int click = 0; click < 3; ++click) {
    QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, at);
    states += std::to_string(qt.view.GetCheck(kCheck));
  }
  // One digit for each click: 1 checked, 0 unchecked, 2 undecided again. Qt::CheckState numbers
  // the last two states the other way, with 1 for partially checked and 2 for checked, so the view
  // has to translate.
  EXPECT_EQ(states, "102");
  std::vector<std::string> clicks;
  for (const std::string& s : heard.log) {
    // Keeps only entries that begin with "clicked ", since a mouse press can also move the focus
    // and log "in" or "out".
    if (s.rfind("clicked ", 0) == 0) clicks.push_back(s);
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"clicked 12", "clicked 12", "clicked 12"}));
}

TEST(FormViewNotices, AScreenReadersChangesAreHeardAsTheUsers) {
  // A text set and a check box toggled through the accessibility
  // interfaces, which type and click nothing.
  QtViews qt;
  Heard heard;
  heard.Attach(qt.view);
  QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(qt.view.Widget(kEdit));
  // Replacing the empty range at 0 inserts all three letters in one change, so one "edit 10" is
  // expected, not three.
  edit->editableTextInterface()->replaceText(0, 0, QStringLiteral("abc"));
  QAccessible::queryAccessibleInterface(qt.view.Widget(kCheck))
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::toggleAction());
  EXPECT_EQ(qt.view.GetText(kEdit), "abc");
  EXPECT_EQ(qt.view.GetCheck(kCheck), 1);
  EXPECT_EQ(heard.log, (std::vector<std::string>{"edit 10", "clicked 12"}));
}

TEST(FormViewNotices, TheTypingLimitLeavesTheProgramsTextWhole) {
  QtViews qt;
  qt.view.SetTextLimit(kEdit, 4);
  // Two characters over the limit of 4: the limit holds for typing and must not cut what the
  // program sets.
  qt.view.SetText(kEdit, "123456");
  auto* e = static_cast<QLineEdit*>(qt.view.Widget(kEdit));
  e->setFocus();
  // Puts the cursor at the end with nothing selected; a selection would be replaced by the typed
  // key, and the text could then change.
  e->end(false);
  QTest::keyClicks(e, "7");  // no room to grow
  EXPECT_EQ(qt.view.GetText(kEdit), "123456");
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, "78");  // the room shrinks with the text, down to the limit
  // Two backspaces take "123456" down to "1234", which is exactly the limit, so neither "7" nor
  // "8" gets in.
  EXPECT_EQ(qt.view.GetText(kEdit), "1234");
  e->clear();
  // From empty, the first four letters fit and "ef" is refused.
  QTest::keyClicks(e, "abcdef");
  EXPECT_EQ(qt.view.GetText(kEdit), "abcd");
}

TEST(FormViewDescriptions, EntriesKeepTheirDescriptionsAsLinesMove) {
  auto run = [](FormView& v) {
    for (const char* t : {"a", "b", "c"}) v.AddListItem(kListBox, t);
    v.SetListItemDescription(kListBox, 0, "first");
    v.SetListItemDescription(kListBox, 2, "third");
    // There are only three lines, so this must be ignored and must not reach another line.
    v.SetListItemDescription(kListBox, 7, "nowhere");
    v.InsertListItem(kListBox, 1, "new");
    // The lines go from a, b, c to a, new, b, c and end as new, b, c. "first" leaves with a, the
    // new line has no description, and "third" moves with c, from index 2 to 3 and back to 2.
    v.DeleteListItem(kListBox, 0);
  };
  QtViews qt;
  run(qt.view);
  auto* list = static_cast<QListWidget*>(qt.view.Widget(kListBox));
  std::vector<std::string> shown;
  for (int i = 0; i < list->count(); ++i) {
    // Read from the role that Qt hands to screen readers, so the test sees what they would
    // announce.
    shown.push_back(list->item(i)->data(Qt::AccessibleDescriptionRole).toString().toStdString());
  }
  MemoryView memory;
  run(memory);
  std::vector<std::string> kept;
  for (int i = 0; i < memory.GetListCount(kListBox); ++i) kept.push_back(memory.ListItemDescription(kListBox, i));
  const std::vector<std::string> expected = {"", "", "third"};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(kept, expected);
}

TEST(FormViewNotices, AnEntrySelectedInTheClosedListIsChosen) {
  // What a screen reader does to choose an entry of a drop-down list.
  QtViews qt;
  Heard heard;
  for (const char* t : {"Off", "30 minutes", "1 hour"}) qt.view.AddListItem(kDropList, t);
  qt.view.SetListSel(kDropList, 0);
  // Attached only after the list is filled and set to "Off", so the log starts with the user's
  // choice.
  heard.Attach(qt.view);
  auto* combo = static_cast<QComboBox*>(qt.view.Widget(kDropList));
  // Changes only the selection in the list's popup, without opening it or setting the combo's
  // index; the view has to turn that into a choice and report it once.
  combo->view()->selectionModel()->select(combo->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(qt.view.GetListSel(kDropList), 2);
  EXPECT_EQ(qt.view.GetText(kDropList), "1 hour");
  EXPECT_EQ(heard.log, std::vector<std::string>{"sel 14"});
}

TEST(FormViewNotices, FocusMovesAreHeardButNotABoxOpenedByTheCheck) {
  QtViews qt;
  qt.dialog.activateWindow();
  qt.view.SetFocus(kEdit);
  // Lets the first focus settle before notify is set, so the log begins with the Tab key.
  QTest::qWait(20);
  Heard heard;
  int checks = 0;
  qt.view.notify = [&](int id, Notice n) {
    heard.log.push_back((n == Notice::FocusOut ? "out " : n == Notice::FocusIn ? "in " : "? ") + std::to_string(id));
    if (n == Notice::FocusOut && id == kEdit) {
      ++checks;
      // The check refuses and puts the focus back, after a box the user
      // answers.
      QTimer::singleShot(50, [] {
        if (QWidget* box = QApplication::activeModalWidget()) static_cast<QDialog*>(box)->accept();
      });
      // Does not return until the box is answered. The timer is started first because it has to
      // fire while the box waits, and it then accepts the box.
      qt.view.ShowMessage("Frequency out of range", "", MsgIcon::None, MsgButtons::Ok);
      qt.view.SetFocus(kEdit);
    }
  };
  QTest::keyClick(qt.view.Widget(kEdit), Qt::Key_Tab);
  QTest::qWait(100);
  // The box takes the focus too. If that were reported as the edit field losing it, the check
  // would run again and open another box, and the count would pass 1.
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(heard.log.front(), "out 10");
  EXPECT_EQ(qt.view.GetFocus(), kEdit);
}

TEST(FormViewBinding, EveryBoundIdHasItsWidget) {
  QtViews qt;
  EXPECT_TRUE(qt.view.IsBound(kEdit));
  EXPECT_FALSE(qt.view.IsBound(99));
  // gtest runs the call in a child process, which must end with this message, so the test itself
  // carries on.
  EXPECT_DEATH(qt.view.GetText(99), "Control 99 has no widget");
}

}  // namespace
