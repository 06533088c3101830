// The contract every form relies on, checked against both views the forms
// run on: the Qt view (offscreen, real widgets) and the in-memory view the
// tests and the command line use.  Each row is a widget kind and an
// operation; both views must give the row's result, so a fake can no longer
// pass what Qt would not.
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
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <functional>
#include <memory>
#include <string>

#include "app/qt_form_view.h"
#include "common/memory_view.h"

namespace {

// Control ids by widget kind.
enum : int { kEdit = 10, kLabel, kCheck, kButton, kDropList, kEditCombo, kListBox, kGroup };

// The Qt view over one widget of every kind, in a shown dialog.
struct QtViews {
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
    list->setFixedHeight(list->fontMetrics().height() * 5);
    add(kListBox, list);
    add(kGroup, new QGroupBox(QStringLiteral("group"), &dialog));
    dialog.show();
    QTest::qWait(10);
  }
  QDialog dialog;
  QtFormView view;
};

struct Row {
  const char* name;
  int id;
  // Runs the operation and returns what it observed, as text.
  std::function<std::string(FormView&)> run;
  std::string expected;
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name << " (control " << row.id << ")"; }

std::string Items(FormView& v, int id) {
  std::string out;
  for (int i = 0; i < v.GetListCount(id); ++i) out += v.GetListItem(id, i) + "|";
  return out + "sel=" + std::to_string(v.GetListSel(id));
}

// 8-bit text as the radio's files hold it: a plus-minus sign and an a-umlaut.
const std::string kBytes = "146.520\xB1 \xE4";

std::vector<Row> Rows() {
  std::vector<Row> rows;
  for (int id : {kEdit, kLabel, kCheck, kButton, kEditCombo, kGroup}) {
    rows.push_back({"text round trip, 8-bit bytes kept", id,
                    [id](FormView& v) {
                      v.SetText(id, kBytes);
                      return v.GetText(id);
                    },
                    kBytes});
  }
  for (int id : {kDropList, kEditCombo, kListBox}) {
    rows.push_back({"lines added select nothing", id,
                    [id](FormView& v) {
                      v.AddListItem(id, "a");
                      v.AddListItem(id, "b\xB1");
                      return Items(v, id);
                    },
                    "a|b\xB1|sel=-1"});
    rows.push_back({"insert before, at the end and past the end", id,
                    [id](FormView& v) {
                      v.AddListItem(id, "b");
                      v.InsertListItem(id, 0, "a");
                      v.InsertListItem(id, 2, "c");
                      v.InsertListItem(id, 9, "d");
                      v.InsertListItem(id, -1, "e");
                      return Items(v, id);
                    },
                    "a|b|c|d|e|sel=-1"});
    rows.push_back({"a selection outside the lines selects nothing", id,
                    [id](FormView& v) {
                      v.AddListItem(id, "a");
                      v.SetListSel(id, 0);
                      v.SetListSel(id, 5);
                      return Items(v, id);
                    },
                    "a|sel=-1"});
    rows.push_back({"a line inserted above moves the selection with its line", id,
                    [id](FormView& v) {
                      v.AddListItem(id, "a");
                      v.AddListItem(id, "b");
                      v.SetListSel(id, 1);
                      v.InsertListItem(id, 0, "z");
                      return Items(v, id);
                    },
                    "z|a|b|sel=2"});
    rows.push_back({"deleting the selected line clears the selection", id,
                    [id](FormView& v) {
                      for (const char* t : {"a", "b", "c"}) v.AddListItem(id, t);
                      v.SetListSel(id, 1);
                      v.DeleteListItem(id, 1);
                      v.DeleteListItem(id, 7);
                      return Items(v, id);
                    },
                    "a|c|sel=-1"});
    rows.push_back({"deleting a line above moves the selection up", id,
                    [id](FormView& v) {
                      for (const char* t : {"a", "b", "c"}) v.AddListItem(id, t);
                      v.SetListSel(id, 2);
                      v.DeleteListItem(id, 0);
                      return Items(v, id) + " item9=[" + v.GetListItem(id, 9) + "]";
                    },
                    "b|c|sel=1 item9=[]"});
    rows.push_back({"clearing empties the list", id,
                    [id](FormView& v) {
                      v.AddListItem(id, "a");
                      v.SetListSel(id, 0);
                      v.ClearList(id);
                      return Items(v, id);
                    },
                    "sel=-1"});
  }
  rows.push_back({"an editable combo box's text is its edit field", kEditCombo,
                  [](FormView& v) {
                    v.AddListItem(kEditCombo, "600");
                    v.SetText(kEditCombo, "1.6 MHz");
                    const std::string typed = v.GetText(kEditCombo);
                    v.SetListSel(kEditCombo, 0);
                    return typed + "/" + v.GetText(kEditCombo);
                  },
                  "1.6 MHz/600"});
  rows.push_back({"a drop-down list's text is its chosen line", kDropList,
                  [](FormView& v) {
                    v.AddListItem(kDropList, "Off");
                    v.AddListItem(kDropList, "On");
                    v.SetListSel(kDropList, 1);
                    return v.GetText(kDropList);
                  },
                  "On"});
  for (int id : {kEdit, kEditCombo}) {
    rows.push_back({"the limit is for typing: a text set by the program is shown whole", id,
                    [id](FormView& v) {
                      v.SetTextLimit(id, 4);
                      v.SetText(id, "123456");
                      return v.GetText(id);
                    },
                    "123456"});
  }
  for (int id : {kCheck}) {
    rows.push_back({"check state", id,
                    [id](FormView& v) {
                      v.SetCheck(id, 1);
                      const int on = v.GetCheck(id);
                      v.SetCheck(id, 0);
                      return std::to_string(on) + std::to_string(v.GetCheck(id));
                    },
                    "10"});
  }
  for (int id : {kEdit, kCheck, kButton, kDropList, kListBox}) {
    rows.push_back({"enabling", id,
                    [id](FormView& v) {
                      v.Enable(id, false);
                      const bool off = v.IsEnabled(id);
                      v.Enable(id, true);
                      return std::to_string(off) + std::to_string(v.IsEnabled(id));
                    },
                    "01"});
  }
  for (int id : {kEdit, kCheck, kDropList, kEditCombo, kListBox}) {
    rows.push_back({"focus", id,
                    [id](FormView& v) {
                      v.SetFocus(kButton);
                      v.SetFocus(id);
                      return std::to_string(v.GetFocus() == id);
                    },
                    "1"});
  }
  rows.push_back({"a disabled control gives up the focus", kEdit,
                  [](FormView& v) {
                    v.SetFocus(kEdit);
                    v.Enable(kEdit, false);
                    const bool kept = v.GetFocus() == kEdit;
                    v.Enable(kEdit, true);
                    return std::to_string(kept);
                  },
                  "0"});
  rows.push_back({"the top line of a list box", kListBox,
                  [](FormView& v) {
                    for (int i = 0; i < 30; ++i) v.AddListItem(kListBox, std::to_string(i));
                    v.SetListTop(kListBox, 7);
                    return std::to_string(v.GetListTop(kListBox));
                  },
                  "7"});
  return rows;
}

class FormViewContract : public ::testing::TestWithParam<Row> {};

TEST_P(FormViewContract, QtAndMemoryViewsAgree) {
  const Row& row = GetParam();
  QtViews qt;
  EXPECT_EQ(row.run(qt.view), row.expected) << "Qt view: " << row.name;
  MemoryView memory;
  EXPECT_EQ(row.run(memory), row.expected) << "memory view: " << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, FormViewContract, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return "row" + std::to_string(info.index);
                         });

// ---------------------------------------------------------------------------
// The user's actions reach the form; the form's own changes do not.
// ---------------------------------------------------------------------------

struct Heard {
  std::vector<std::string> log;
  void Attach(QtFormView& v) {
    v.command = [this](int id) { log.push_back("command " + std::to_string(id)); };
    v.notify = [this](int id, Notice n) {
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
  QTest::qWait(10);
  EXPECT_TRUE(heard.log.empty()) << heard.log.front();

  QTest::keyClicks(qt.view.Widget(kEdit), "7");
  static_cast<QCheckBox*>(qt.view.Widget(kCheck))->click();
  static_cast<QPushButton*>(qt.view.Widget(kButton))->click();
  auto* list = static_cast<QListWidget*>(qt.view.Widget(kListBox));
  list->setCurrentRow(0);  // as a click on the line would
  emit list->itemDoubleClicked(list->item(0));
  EXPECT_EQ(heard.log, (std::vector<std::string>{"edit 10", "clicked 12", "command 13", "sel 16", "double 16"}));
}

TEST(FormViewNotices, AScreenReadersChangesAreHeardAsTheUsers) {
  // A text set and a check box toggled through the accessibility
  // interfaces, which type and click nothing.
  QtViews qt;
  Heard heard;
  heard.Attach(qt.view);
  QAccessibleInterface* edit = QAccessible::queryAccessibleInterface(qt.view.Widget(kEdit));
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
  qt.view.SetText(kEdit, "123456");
  auto* e = static_cast<QLineEdit*>(qt.view.Widget(kEdit));
  e->setFocus();
  e->end(false);
  QTest::keyClicks(e, "7");  // no room to grow
  EXPECT_EQ(qt.view.GetText(kEdit), "123456");
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClick(e, Qt::Key_Backspace);
  QTest::keyClicks(e, "78");  // the room shrinks with the text, down to the limit
  EXPECT_EQ(qt.view.GetText(kEdit), "1234");
  e->clear();
  QTest::keyClicks(e, "abcdef");
  EXPECT_EQ(qt.view.GetText(kEdit), "abcd");
}

TEST(FormViewDescriptions, EntriesKeepTheirDescriptionsAsLinesMove) {
  auto run = [](FormView& v) {
    for (const char* t : {"a", "b", "c"}) v.AddListItem(kListBox, t);
    v.SetListItemDescription(kListBox, 0, "first");
    v.SetListItemDescription(kListBox, 2, "third");
    v.SetListItemDescription(kListBox, 7, "nowhere");
    v.InsertListItem(kListBox, 1, "new");
    v.DeleteListItem(kListBox, 0);
  };
  QtViews qt;
  run(qt.view);
  auto* list = static_cast<QListWidget*>(qt.view.Widget(kListBox));
  std::vector<std::string> shown;
  for (int i = 0; i < list->count(); ++i) {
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
  heard.Attach(qt.view);
  auto* combo = static_cast<QComboBox*>(qt.view.Widget(kDropList));
  combo->view()->selectionModel()->select(combo->model()->index(2, 0), QItemSelectionModel::ClearAndSelect);
  EXPECT_EQ(qt.view.GetListSel(kDropList), 2);
  EXPECT_EQ(qt.view.GetText(kDropList), "1 hour");
  EXPECT_EQ(heard.log, std::vector<std::string>{"sel 14"});
}

TEST(FormViewNotices, FocusMovesAreHeardButNotABoxOpenedByTheCheck) {
  QtViews qt;
  qt.dialog.activateWindow();
  qt.view.SetFocus(kEdit);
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
      qt.view.ShowMessage("Frequency out of range", "", MsgIcon::None, MsgButtons::Ok);
      qt.view.SetFocus(kEdit);
    }
  };
  QTest::keyClick(qt.view.Widget(kEdit), Qt::Key_Tab);
  QTest::qWait(100);
  EXPECT_EQ(checks, 1);
  EXPECT_EQ(heard.log.front(), "out 10");
  EXPECT_EQ(qt.view.GetFocus(), kEdit);
}

TEST(FormViewBinding, EveryBoundIdHasItsWidget) {
  QtViews qt;
  EXPECT_TRUE(qt.view.IsBound(kEdit));
  EXPECT_FALSE(qt.view.IsBound(99));
  EXPECT_DEATH(qt.view.GetText(99), "Control 99 has no widget");
}

}  // namespace
