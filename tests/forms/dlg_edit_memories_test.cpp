// Edit on several lines of the channel list: the editor opens on all their
// channels in use with every box undecided, and OK stores what the user
// changed, and only that, into each of them, each held to the rules.
#include "forms/dlg_edit_memories.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "forms/list_fixture.h"
#include "radio/utf8text.h"
#include "radio/memlist.h"

namespace {

constexpr int kList = IDC_ML_LIST;

// Channels 12, 15 and L1 (positions 11, 14, 100) each with fields of their
// own and bits the editor does not show set, so a record rebuilt from
// zero, or a field written into the wrong bits, shows in the bytes.
// Channel 13 (position 12) is not in use and is selected too.
FT50DATAFILE SeveralDoc() {
  FT50DATAFILE doc = FullListDoc();
  Program(doc, 11, {146940, 1, 600, 1, 12, 7, 2, "RPT", MEMINFO_USED | MEMINFO_SKIP, "north"});
  Program(doc, 14, {446500, 3, 441500, 3, 3, 40, 1, "UHF", MEMINFO_USED | MEMINFO_SHOWN, "split"});
  Program(doc, 100, {145000, 2, 1000, 0, 0, 0, 0, "", MEMINFO_USED | MEMINFO_SHOWN, ""});
  for (int i : {11, 14, 100}) {
    FT50MCHN& rec = doc.image.mem[i];
    rec.b[0] |= 0x78;  // bits 3-6
    rec.b[1] |= 0x18;  // bits 3-4
    rec.SetStep(i % 7);
    rec.SetLowPower(i % 3);
    rec.SetRxMode(i % 3);
    rec.SetCodeMem(i % 8);
  }
  ClearMemChan(&doc, 12);
  return doc;
}
const std::vector<int> kLines = {11, 12, 14, 100};
const std::vector<int> kEdited = {11, 14, 100};

// The list on doc with lines selected, Edit pressed, and the editor run by
// user: the editor's view, from opening to whatever the user does last.
struct SeveralRun {
  OpenList list;
  std::string title;
  int editorResult = -99;

  SeveralRun(const FT50DATAFILE& doc, const std::vector<int>& lines,
             const std::function<void(MemoryFormView&)>& user)
      : list(doc) {
    list.view.runDialog = [&](Form& form, DialogKind kind) {
      EXPECT_EQ(kind, DialogKind::EditMemory);
      title = static_cast<DlgEditMemory&>(form).Title();
      MemoryFormView editor;
      editor.Open(form);
      user(editor);
      editorResult = editor.Ended() ? editor.Result() : -99;
      return editorResult;
    };
    list.view.ChooseLines(kList, lines);
    list.view.Key(IDC_ML_EDIT);
  }
};

void Ok(MemoryFormView& e) { e.Key(IDOK); }

// The offset of the first byte in which two documents differ, -1 for none.
long FirstDifference(const FT50DATAFILE& a, const FT50DATAFILE& b) {
  const auto* pa = reinterpret_cast<const unsigned char*>(&a);
  const auto* pb = reinterpret_cast<const unsigned char*>(&b);
  for (std::size_t k = 0; k < sizeof a; ++k) {
    if (pa[k] != pb[k]) return static_cast<long>(k);
  }
  return -1;
}

TEST(DlgEditMemories, OpensWithTheFrequenciesOffAndEveryOtherBoxUndecided) {
  bool checked = false;
  SeveralRun run(SeveralDoc(), kLines, [&](MemoryFormView& e) {
    for (int id : {IDC_EM_RECEIVE, IDC_EM_TRANSMIT, IDC_EM_MINUS, IDC_EM_PLUS, IDC_EM_SPLIT, IDC_EM_SHIFT}) {
      EXPECT_FALSE(e.IsEnabled(id)) << id;
    }
    for (int id : {IDC_EM_RXMODE, IDC_EM_TONEMODE, IDC_EM_CTCSS, IDC_EM_DCS, IDC_EM_LOWPOWER, IDC_EM_STEP,
                   IDC_EM_PAGING, IDC_EM_CODEMEM}) {
      EXPECT_TRUE(e.IsEnabled(id)) << id;
      EXPECT_EQ(e.GetListSel(id), -1) << id;
      EXPECT_GT(e.GetListCount(id), 0) << id;
    }
    for (int id : {IDC_EM_HIGH, IDC_EM_SHOW, IDC_EM_SKIP, IDC_EM_MASK}) EXPECT_EQ(e.GetCheck(id), kCheckUndecided) << id;
    for (int id : {IDC_EM_RECEIVE, IDC_EM_SHIFT, IDC_EM_ALPHA, IDC_EM_COMMENT}) EXPECT_EQ(e.GetText(id), "") << id;
    EXPECT_EQ(e.GetFocus(), IDC_EM_RXMODE);
    e.Key(IDHELP);
    EXPECT_EQ(e.help, std::vector<int>{107});
    checked = true;
    e.Key(IDCANCEL);
  });
  EXPECT_TRUE(checked);
  EXPECT_EQ(run.title, "Edit Memory Channels 12, 15, L1");
}

TEST(DlgEditMemories, TheTitleNamesTheChannelsInUse) {
  struct Case {
    std::vector<int> lines;
    const char* title;
  };
  const Case cases[] = {
      {{11, 12, 13, 14, 15}, "Edit Memory Channels 12, 14-16"},  // 13 is not in use
      {{2, 3, 4, 5, 9, 98, 99, 100, 101}, "Edit Memory Channels 3-6, 10, 99-U1"},
      {{0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26}, "Edit 13 Memory Channels"},
  };
  for (const Case& c : cases) {
    SeveralRun run(SeveralDoc(), c.lines, [](MemoryFormView& e) { e.Key(IDCANCEL); });
    EXPECT_EQ(run.title, c.title);
  }
}

// Each box changed alone reaches every channel edited, and nothing else
// of the document changes: not the other fields and hidden bits of those
// channels, not the channel not in use, not the channels not selected.
TEST(DlgEditMemories, EachFieldChangedAloneReachesEveryChannelAndNothingElse) {
  using Change = std::function<void(FT50DATAFILE&, int)>;
  struct Case {
    const char* what;
    std::function<void(MemoryFormView&)> user;
    Change expected;
  };
  auto rec = [](FT50DATAFILE& d, int i) -> FT50MCHN& { return d.image.mem[i]; };
  const Case cases[] = {
      {"receive mode", [](MemoryFormView& e) { e.Choose(IDC_EM_RXMODE, 1); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetRxMode(1); }},
      {"tone mode", [](MemoryFormView& e) { e.Choose(IDC_EM_TONEMODE, 2); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetToneMode(2); }},
      {"CTCSS tone", [](MemoryFormView& e) { e.Choose(IDC_EM_CTCSS, 38); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetCtcssIndex(38); }},
      {"DCS code", [](MemoryFormView& e) { e.Choose(IDC_EM_DCS, 103); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetDcsIndex(103); }},
      {"low power", [](MemoryFormView& e) { e.Choose(IDC_EM_LOWPOWER, 2); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetLowPower(2); }},
      {"step", [](MemoryFormView& e) { e.Choose(IDC_EM_STEP, 6); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetStep(6); }},
      {"paging mode", [](MemoryFormView& e) { e.Choose(IDC_EM_PAGING, 3); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetPagingMode(3); }},
      {"code memory", [](MemoryFormView& e) { e.Choose(IDC_EM_CODEMEM, 7); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetCodeMem(7); }},
      {"High checked", [](MemoryFormView& e) { e.Click(IDC_EM_HIGH); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetHighPower(1); }},
      {"High unchecked", [](MemoryFormView& e) {
         e.Click(IDC_EM_HIGH);
         e.Click(IDC_EM_HIGH);
       },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetHighPower(0); }},
      {"Show checked", [](MemoryFormView& e) { e.Click(IDC_EM_SHOW); },
       [&](FT50DATAFILE& d, int i) { rec(d, i).SetAlphaShown(1); }},
      {"Skip on scan checked", [](MemoryFormView& e) { e.Click(IDC_EM_SKIP); },
       [](FT50DATAFILE& d, int i) { d.image.memInfo[i] |= MEMINFO_SKIP; }},
      {"Skip on scan unchecked", [](MemoryFormView& e) {
         e.Click(IDC_EM_SKIP);
         e.Click(IDC_EM_SKIP);
       },
       [](FT50DATAFILE& d, int i) { d.image.memInfo[i] &= ~MEMINFO_SKIP; }},
      {"Mask memory checked", [](MemoryFormView& e) { e.Click(IDC_EM_MASK); },
       [](FT50DATAFILE& d, int i) { d.image.memInfo[i] &= ~MEMINFO_SHOWN; }},
      {"Mask memory unchecked", [](MemoryFormView& e) {
         e.Click(IDC_EM_MASK);
         e.Click(IDC_EM_MASK);
       },
       [](FT50DATAFILE& d, int i) { d.image.memInfo[i] |= MEMINFO_SHOWN; }},
      {"alpha tag, typed in small letters", [](MemoryFormView& e) { e.Type(IDC_EM_ALPHA, "wx1"); },
       [&](FT50DATAFILE& d, int i) {
         AsciiToChanAlpha(&rec(d, i), "WX1");
         std::memset(d.alpha[i], 0, DOC_ALPHA_SIZE);
         std::strcpy(d.alpha[i], "WX1");
       }},
      {"alpha tag ---- empties the alpha text", [](MemoryFormView& e) { e.Type(IDC_EM_ALPHA, "----"); },
       [&](FT50DATAFILE& d, int i) {
         AsciiToChanAlpha(&rec(d, i), "----");
         std::memset(d.alpha[i], 0, DOC_ALPHA_SIZE);
       }},
      {"comment", [](MemoryFormView& e) { e.Type(IDC_EM_COMMENT, "club net"); },
       [](FT50DATAFILE& d, int i) {
         std::memset(d.comments[i], 0, DOC_COMMENT_SIZE);
         std::strcpy(d.comments[i], "club net");
       }},
      {"a box clicked back to undecided", [](MemoryFormView& e) {
         for (int k = 0; k < 3; ++k) e.Click(IDC_EM_HIGH);
       },
       [](FT50DATAFILE&, int) {}},
      {"nothing changed", [](MemoryFormView&) {}, [](FT50DATAFILE&, int) {}},
  };
  for (const Case& c : cases) {
    const FT50DATAFILE doc = SeveralDoc();
    SeveralRun run(doc, kLines, [&](MemoryFormView& e) {
      c.user(e);
      Ok(e);
      EXPECT_TRUE(e.messages.shown.empty()) << c.what;
    });
    EXPECT_EQ(run.editorResult, 0) << c.what;
    FT50DATAFILE expected = doc;
    for (int i : kEdited) c.expected(expected, i);
    const FT50DATAFILE& got = run.list.ds.EdDoc;
    EXPECT_EQ(FirstDifference(got, expected), -1) << c.what;
    // The lines show the channels as they are now, still selected.
    for (int i : kLines) EXPECT_EQ(run.list.Line(i), Latin1ToUtf8(GetMemListLine(&got, i))) << c.what;
    EXPECT_EQ(run.list.Selection(), "11,12,14,100") << c.what;
    EXPECT_EQ(run.list.view.Beeps(), 0) << c.what;
  }
}

TEST(DlgEditMemories, CancelStoresNothing) {
  const FT50DATAFILE doc = SeveralDoc();
  SeveralRun run(doc, kLines, [](MemoryFormView& e) {
    e.Choose(IDC_EM_STEP, 2);
    e.Click(IDC_EM_SKIP);
    e.Type(IDC_EM_COMMENT, "gone");
    e.Key(IDCANCEL);
  });
  EXPECT_EQ(run.editorResult, -1);
  EXPECT_TRUE(run.list.ds.EdDoc == doc);
  // Nothing to undo and nothing to ask on the list's Cancel.
  run.list.view.Key(IDC_ML_UNDO);
  EXPECT_EQ(run.list.view.Beeps(), 1);
  run.list.view.Key(IDCANCEL);
  EXPECT_TRUE(run.list.view.Ended());
}

// Channel 15 sits above 590 MHz, where the radio has no 5 kHz step.
TEST(DlgEditMemories, AChannelThatWouldBreakARuleIsNamedAndLeftOnlyWhenTheUserAgrees) {
  FT50DATAFILE doc = SeveralDoc();
  Program(doc, 14, {600000, 0, 0, 0, 8, 0, 0, "", MEMINFO_USED | MEMINFO_SHOWN, ""});
  doc.image.mem[14].SetStep(2);
  const char* question =
      "These channels cannot take the changes and stay as they are:\n"
      "15: 5KHz steps are not valid above 590MHz\n\n"
      "Store the changes into the other channels?";

  // No: the editor stays open with the user's choices, nothing stored.
  SeveralRun no(doc, kLines, [&](MemoryFormView& e) {
    e.Choose(IDC_EM_STEP, 0);
    e.messages.answers = {MsgAnswer::No};
    Ok(e);
    ASSERT_EQ(e.messages.shown.size(), 1u);
    EXPECT_EQ(e.messages.shown[0].text, question);
    EXPECT_EQ(e.messages.shown[0].caption, MsgBoxCaption);
    EXPECT_EQ(e.messages.shown[0].icon, MsgIcon::Question);
    EXPECT_EQ(e.messages.shown[0].buttons, MsgButtons::YesNo);
    EXPECT_FALSE(e.Ended());
    EXPECT_EQ(e.GetListSel(IDC_EM_STEP), 0);
    EXPECT_TRUE(no.list.ds.EdDoc == doc);
    e.Key(IDCANCEL);
  });
  EXPECT_TRUE(no.list.ds.EdDoc == doc);

  // Yes: the others take the step, channel 15 stays as it was.
  SeveralRun yes(doc, kLines, [](MemoryFormView& e) {
    e.Choose(IDC_EM_STEP, 0);
    e.messages.answers = {MsgAnswer::Yes};
    Ok(e);
  });
  EXPECT_EQ(yes.editorResult, 0);
  FT50DATAFILE expected = doc;
  for (int i : {11, 100}) expected.image.mem[i].SetStep(0);
  EXPECT_TRUE(yes.list.ds.EdDoc == expected);

  // A change the channel can take raises no question.
  SeveralRun fine(doc, kLines, [](MemoryFormView& e) {
    e.Choose(IDC_EM_STEP, 2);
    Ok(e);
    EXPECT_TRUE(e.messages.shown.empty());
  });
  EXPECT_EQ(fine.list.ds.EdDoc.image.mem[14].Step(), 2);
  EXPECT_EQ(fine.list.ds.EdDoc.image.mem[100].Step(), 2);
}

TEST(DlgEditMemories, ChannelsOutsideTheRulesAreNamedByReasonAndNoneIsEverCleared) {
  FT50DATAFILE doc = SeveralDoc();
  // Read from files the editor would refuse: a refused band, an empty
  // receive frequency, and a step above 590 MHz.
  Program(doc, 11, {250000, 0, 0});
  Program(doc, 14, {0, 0, 0});
  Program(doc, 100, {600000, 0, 0});
  doc.image.mem[100].SetStep(3);
  SeveralRun run(doc, kLines, [](MemoryFormView& e) {
    e.Click(IDC_EM_SKIP);
    Ok(e);
    EXPECT_EQ(e.messages.ErrorTexts(),
              std::vector<std::string>{"None of these channels can take the changes:\n"
                                       "12: Receive frequencies between 200MHz and 300MHz are not allowed.\n"
                                       "15: A valid receive frequency is required\n"
                                       "L1: 15KHz steps are not valid above 590MHz"});
    EXPECT_FALSE(e.Ended());
    e.Key(IDCANCEL);
  });
  EXPECT_TRUE(run.list.ds.EdDoc == doc);

  // Several channels with one reason share its line; the one left takes
  // the change.
  Program(doc, 14, {250000, 0, 0});
  doc.image.mem[100].SetStep(2);
  SeveralRun shared(doc, kLines, [](MemoryFormView& e) {
    e.Click(IDC_EM_SKIP);
    e.messages.answers = {MsgAnswer::Yes};
    Ok(e);
    ASSERT_EQ(e.messages.shown.size(), 1u);
    EXPECT_EQ(e.messages.shown[0].text,
              "These channels cannot take the changes and stay as they are:\n"
              "12, 15: Receive frequencies between 200MHz and 300MHz are not allowed.\n\n"
              "Store the changes into the other channels?");
  });
  FT50DATAFILE expected = doc;
  expected.image.memInfo[100] |= MEMINFO_SKIP;
  EXPECT_TRUE(shared.list.ds.EdDoc == expected);
}

TEST(DlgEditMemories, OneLineOpensTheEditorForOneChannelAndNoneInUseBeeps) {
  // One line chosen as part of a selection still edits that channel alone.
  SeveralRun one(SeveralDoc(), {11}, [](MemoryFormView& e) {
    EXPECT_TRUE(e.IsEnabled(IDC_EM_RECEIVE));
    EXPECT_EQ(e.GetText(IDC_EM_RECEIVE), "146.940");
    EXPECT_EQ(e.GetCheck(IDC_EM_SKIP), 1);
    e.Key(IDCANCEL);
  });
  EXPECT_EQ(one.title, "Edit Memory Channel 12");

  FT50DATAFILE doc = SeveralDoc();
  ClearMemChan(&doc, 13);
  SeveralRun none(doc, {12, 13}, [](MemoryFormView&) { ADD_FAILURE() << "no editor for channels not in use"; });
  EXPECT_EQ(none.list.view.Beeps(), 1);
  EXPECT_TRUE(none.list.view.dialogs.empty());
  EXPECT_TRUE(none.list.ds.EdDoc == doc);
}

// The list's Undo takes the whole change back in one step.
TEST(DlgEditMemories, TheChangeIsOneStepOfTheListsUndo) {
  const FT50DATAFILE doc = SeveralDoc();
  SeveralRun run(doc, kLines, [](MemoryFormView& e) {
    e.Choose(IDC_EM_TONEMODE, 1);
    Ok(e);
  });
  EXPECT_FALSE(run.list.ds.EdDoc == doc);
  run.list.view.Key(IDC_ML_UNDO);
  EXPECT_TRUE(run.list.ds.EdDoc == doc);
  EXPECT_EQ(run.list.Line(11), GetMemListLine(&doc, 11));
}

}  // namespace
