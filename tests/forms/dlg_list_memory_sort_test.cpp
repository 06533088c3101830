// The channel list's Sort... and Find / Find next, with their dialogs as
// the user answers them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "forms/dlg_find_memory.h"
#include "forms/dlg_sort_memory.h"
#include "forms/list_fixture.h"
#include "radio/memlist.h"

namespace {

constexpr int kList = IDC_ML_LIST;

// The list's nested dialog, opened on its own view and answered by act.
void Answer(OpenList& l, DialogKind expected, const std::function<void(MemoryFormView&)>& act,
            std::string* shown = nullptr) {
  l.view.runDialog = [=](Form& f, DialogKind kind) {
    EXPECT_EQ(kind, expected);
    MemoryFormView v;
    v.Open(f);
    if (shown) *shown = v.GetText(DlgSortMemory::IDC_WHAT) + "|" + v.GetText(DlgFindMemory::IDC_TEXT);
    act(v);
    return v.Result();
  };
}

// Channels 1 to 5 at falling frequencies (Order shows 10 to 6) with rising
// tags, the rest not in use.
FT50DATAFILE Falling() {
  FT50DATAFILE doc = FullListDoc();
  for (int i = 0; i < 110; ++i) ClearMemChan(&doc, i);
  const char* tags[] = {"EEE", "DDD", "CCC", "BBB", "AAA"};
  for (int i = 0; i < 5; ++i) {
    Program(doc, i, {.rxKHz = 144000 + 5 * (10 - i), .tag = tags[i], .comment = i == 3 ? "club net" : ""});
    doc.image.mem[i].SetAlphaShown(1);
  }
  Program(doc, 100, {.rxKHz = 144000});  // L1 stays where it is
  return doc;
}

TEST(DlgListMemorySort, SortsChannels1To100OrTheSelectedLinesByTheChosenKey) {
  struct Case {
    const char* what;
    std::vector<int> lines;
    int key;  // entry chosen in the dialog
    const char* shown;
    const char* order;  // positions 0 to 5 by their frequencies' codes
    const char* selection;  // where the selected channels went
  };
  const Case cases[] = {
      {"all numbered channels by frequency", {0}, 0, "Channels 1 to 100", "6 7 8 9 10 -", "4"},
      {"all numbered channels by tag", {}, 1, "Channels 1 to 100", "6 7 8 9 10 -", ""},
      {"all numbered channels by tag, from line 5", {4}, 1, "Channels 1 to 100", "6 7 8 9 10 -", "0"},
      {"the selected lines, with a free one last", {0, 1, 5}, 0, "The 3 selected channels", "9 10 8 7 6 -",
       "0,1,5"},
  };
  for (const Case& c : cases) {
    OpenList l(Falling());
    std::string shown;
    Answer(
        l, DialogKind::SortMemory,
        [&](MemoryFormView& v) {
          EXPECT_EQ(v.Items(DlgSortMemory::IDC_KEY),
                    (std::vector<std::string>{"Receive frequency", "Tag", "Comment"}));
          v.Choose(DlgSortMemory::IDC_KEY, c.key);
          v.Key(IDOK);
        },
        &shown);
    l.view.ChooseLines(kList, c.lines);
    l.view.Key(IDC_ML_SORT);
    EXPECT_EQ(shown.substr(0, shown.find(" are put")), c.shown) << c.what;
    EXPECT_EQ(l.Order(0, 5), c.order) << c.what;
    EXPECT_EQ(l.Selection(), c.selection) << c.what;
    EXPECT_EQ(l.Order(100, 100), "0") << c.what;
    EXPECT_EQ(l.Line(0), GetMemListLine(&l.ds.EdDoc, 0)) << c.what;
  }
  // Cancel sorts nothing; a selection of scan limits only has nothing to sort.
  OpenList l(Falling());
  Answer(l, DialogKind::SortMemory, [](MemoryFormView& v) { v.Key(IDCANCEL); });
  l.view.Key(IDC_ML_SORT);
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
  l.view.ChooseLines(kList, {100, 101});
  l.view.Key(IDC_ML_SORT);
  EXPECT_EQ(l.view.Beeps(), 1);
}

TEST(DlgListMemorySort, FindAndFindNextGoThroughTheMatchingChannels) {
  OpenList l(Falling());
  Answer(l, DialogKind::FindMemory, [](MemoryFormView& v) {
    v.Type(DlgFindMemory::IDC_TEXT, " 144.040 ");
    v.Key(IDOK);
  });
  l.view.Key(IDC_ML_FINDNEXT);  // nothing looked for yet: Find asks
  EXPECT_EQ(l.view.GetListSel(kList), 2);  // 144.040
  EXPECT_EQ(l.view.GetFocus(), kList);
  l.view.Key(IDC_ML_FINDNEXT);
  EXPECT_EQ(l.view.GetListSel(kList), 2);  // the only one: found again
  EXPECT_EQ(l.view.dialogs.size(), 1u);

  std::string shown;
  Answer(
      l, DialogKind::FindMemory,
      [](MemoryFormView& v) {
        v.Type(DlgFindMemory::IDC_TEXT, "CLUB");
        v.Key(IDOK);
      },
      &shown);
  l.view.Key(IDC_ML_FIND);
  EXPECT_EQ(shown, "|144.040");  // the last text is offered again
  EXPECT_EQ(l.view.GetListSel(kList), 3);

  Answer(l, DialogKind::FindMemory, [](MemoryFormView& v) {
    v.Type(DlgFindMemory::IDC_TEXT, "nowhere");
    v.Key(IDOK);
  });
  l.view.Key(IDC_ML_FIND);
  EXPECT_EQ(l.view.messages.Texts(), std::vector<std::string>{"Cannot find \"nowhere\""});
  EXPECT_EQ(l.view.GetListSel(kList), 3);
}

TEST(DlgListMemorySort, FindWaitsForAText) {
  std::string text = "old";
  DlgFindMemory find(text);
  MemoryFormView v;
  v.Open(find);
  EXPECT_TRUE(v.AllSelected(DlgFindMemory::IDC_TEXT));
  v.Type(DlgFindMemory::IDC_TEXT, "   ");
  v.Key(IDOK);
  EXPECT_FALSE(v.Ended());
  EXPECT_EQ(v.Beeps(), 1);
  v.Key(IDCANCEL);
  EXPECT_EQ(v.Result(), -1);
  EXPECT_EQ(text, "old");
}

}  // namespace
