// The contract every form relies on, as a table of widget kind and
// operation: each row runs one operation on a view and tells what it
// observed.  Every view the forms run on (the in-memory view, the Qt view,
// the Win32 view) must give each row's result, so a fake can no longer pass
// what a real toolkit would not.  A view under test has one control of each
// kind under the ids below.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "ui/form_view.h"

namespace contract {

// Control ids by widget kind.
// kMultiList is a list box whose lines the user can select several of.
enum : int { kEdit = 10, kLabel, kCheck, kButton, kDropList, kEditCombo, kListBox, kGroup, kMultiList = 18 };

// One row is run on one view. The rows add lines and selections without clearing them afterwards,
// so each expects to start with empty lists. Run on a view another row has used, "a|b" could come
// out as "a|b|a|b".
struct Row {
  const char* name;
  int id;
  // Runs the operation and returns what it observed, as text.
  std::function<std::string(FormView&)> run;
  // The exact text run has to return, so a change in the way Items or the selection helper writes
  // its result changes these strings too.
  std::string expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Row's namespace. The
// control id is printed because one name is shared by the rows of several controls.
inline void PrintTo(const Row& row, std::ostream* os) { *os << row.name << " (control " << row.id << ")"; }

// Writes each line followed by a bar, then the selected index. Lines a and b with b selected give
// "a|b|sel=1", and an empty list gives just "sel=-1", so one string checks both contents and
// selection.
inline std::string Items(FormView& v, int id) {
  std::string out;
  for (int i = 0; i < v.GetListCount(id); ++i) out += v.GetListItem(id, i) + "|";
  return out + "sel=" + std::to_string(v.GetListSel(id));
}

// UTF-8 text: a plus-minus sign, an a-umlaut and a Japanese word.
inline const std::string kBytes = "146.520\xC2\xB1 \xC3\xA4 \xE3\x83\x81\xE3\x83\xA3\xE3\x83\xB3";

// Builds the table afresh on each call. The operations run after this function has returned, so
// they capture ids and helpers by value; a captured reference would dangle.
inline std::vector<Row> Rows() {
  std::vector<Row> rows;
  // The drop-down list is left out because its text is its chosen line, which has a row of its own
  // below. The editable combo box is here and among the lists, having both a text and lines.
  for (int id : {kEdit, kLabel, kCheck, kButton, kEditCombo, kGroup}) {
    rows.push_back({"text round trip, UTF-8 kept", id,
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
                      v.AddListItem(id, "b\xC2\xB1");
                      return Items(v, id);
                    },
                    "a|b\xC2\xB1|sel=-1"});
    // Traced: "b" is there, "a" goes before it at 0, and "c" goes in at 2, which equals the count
    // and so is the end. Index 9 is past the end and -1 is negative, and both append, giving a, b,
    // c, d, e.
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
                      // "b" is selected at index 1. With "z" put in at 0 it stands at 2, and the
                      // selection has to follow the line, not stay on the number.
                      v.InsertListItem(id, 0, "z");
                      return Items(v, id);
                    },
                    "z|a|b|sel=2"});
    rows.push_back({"deleting the selected line clears the selection", id,
                    [id](FormView& v) {
                      for (const char* t : {"a", "b", "c"}) v.AddListItem(id, t);
                      v.SetListSel(id, 1);
                      // The selection does not pass to a neighbour: with "b" gone, "c" takes index
                      // 1 but is not selected. The second delete, at 7 of two lines, must change
                      // nothing.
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
                      // A line is selected before clearing, so the row also catches a view that
                      // empties the list but keeps the old index.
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
                      // Six characters go in under a limit of 4 and all six must come back, so a
                      // form cannot count on the limit to shorten what it sets itself.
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
    // The three digits are the states read back in order: undecided as 2, checked as 1, not
    // checked as 0. Undecided must not come back as plain checked.
    rows.push_back({"a check box's third state, undecided, then checked and not", id,
                    [id](FormView& v) {
                      v.SetCheck(id, kCheckUndecided);
                      const int undecided = v.GetCheck(id);
                      v.SetCheck(id, 1);
                      const int on = v.GetCheck(id);
                      v.SetCheck(id, 0);
                      return std::to_string(undecided) + std::to_string(on) + std::to_string(v.GetCheck(id));
                    },
                    "210"});
  }
  for (int id : {kEdit, kCheck, kButton, kDropList, kListBox}) {
    rows.push_back({"enabling", id,
                    [id](FormView& v) {
                      v.Enable(id, false);
                      const bool off = v.IsEnabled(id);
                      v.Enable(id, true);
                      // std::to_string turns a bool into 0 or 1, so "01" means disabled first and
                      // enabled after.
                      return std::to_string(off) + std::to_string(v.IsEnabled(id));
                    },
                    "01"});
  }
  for (int id : {kEdit, kCheck, kDropList, kEditCombo, kListBox}) {
    rows.push_back({"focus", id,
                    [id](FormView& v) {
                      // The button takes the focus first, so the row cannot pass just because the
                      // control had the focus from the start.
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
                    // Read while the control is still disabled; enabling it again comes after and
                    // has no part in the result.
                    const bool kept = v.GetFocus() == kEdit;
                    v.Enable(kEdit, true);
                    return std::to_string(kept);
                  },
                  "0"});
  auto selection = [](FormView& v, int id) {
    std::string out;
    for (int line : v.GetListSelection(id)) out += std::to_string(line) + ",";
    return out + "sel=" + std::to_string(v.GetListSel(id));
  };
  auto fiveLines = [](FormView& v, int id) {
    for (const char* t : {"a", "b", "c", "d", "e"}) v.AddListItem(id, t);
  };
  rows.push_back({"several lines selected, lowest first, outside ones left out", kMultiList,
                  [=](FormView& v) {
                    fiveLines(v, kMultiList);
                    // The lines are given out of order, with 9 and -1 outside the five. What is
                    // left must come back sorted as 1 and 3, and both the single selection and the
                    // text are those of the lowest line, "b".
                    v.SetListSelection(kMultiList, {3, 1, 9, -1});
                    return selection(v, kMultiList) + " text=" + v.GetText(kMultiList);
                  },
                  "1,3,sel=1 text=b"});
  rows.push_back({"selected lines move with inserts and a deleted one drops out", kMultiList,
                  [=](FormView& v) {
                    fiveLines(v, kMultiList);
                    // Lines b, d and e are selected. Inserting "z" on top moves them to 2, 4 and
                    // 5; deleting 2 removes "b" and moves the others up to 3 and 4.
                    v.SetListSelection(kMultiList, {1, 3, 4});
                    v.InsertListItem(kMultiList, 0, "z");
                    v.DeleteListItem(kMultiList, 2);
                    return selection(v, kMultiList);
                  },
                  "3,4,sel=3"});
  rows.push_back({"one line chosen replaces several; none clears them", kMultiList,
                  [=](FormView& v) {
                    fiveLines(v, kMultiList);
                    v.SetListSelection(kMultiList, {0, 2});
                    v.SetListSel(kMultiList, 4);
                    const std::string one = selection(v, kMultiList);
                    v.SetListSelection(kMultiList, {});
                    return one + " " + selection(v, kMultiList);
                  },
                  "4,sel=4 sel=-1"});
  // Code that reads the set form can therefore serve both kinds of list box.
  rows.push_back({"a one-line list box gives its line as a set", kListBox,
                  [=](FormView& v) {
                    fiveLines(v, kListBox);
                    v.SetListSel(kListBox, 2);
                    return selection(v, kListBox);
                  },
                  "2,sel=2"});
  rows.push_back({"the top line of a list box", kListBox,
                  [](FormView& v) {
                    for (int i = 0; i < 30; ++i) v.AddListItem(kListBox, std::to_string(i));
                    v.SetListTop(kListBox, 7);
                    return std::to_string(v.GetListTop(kListBox));
                  },
                  "7"});
  return rows;
}

}  // namespace contract
