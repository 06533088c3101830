// The channel list's Copy, Cut and Paste: the selected channels on the
// clipboard as CSV text and as whole channels beside it, pasted back from
// the first selected line on through the paste's review: exact copies when
// the program's own channels are there, else the text through the import's
// checks.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "forms/dlg_import_channels.h"
#include "forms/dlg_paste_channels.h"
#include "forms/list_fixture.h"
#include "radio/memlist.h"

namespace {

constexpr int kList = IDC_ML_LIST;
using D = DlgImportChannels;

// The review the paste opens, as the user sees it; act answers it.
struct Review {
  std::vector<std::string> lines;
  std::vector<std::string> boxes;
  std::string place;
  int runs = 0;
  void Attach(OpenList& l, const std::function<void(MemoryFormView&)>& act) {
    l.view.runDialog = [this, act](Form& f, DialogKind kind) {
      EXPECT_EQ(kind, DialogKind::ImportChannels);
      ++runs;
      MemoryFormView v;
      v.Open(f);
      lines = v.Items(D::IDC_ROWS);
      place = v.GetListItem(D::IDC_PLACE, v.GetListSel(D::IDC_PLACE));
      act(v);
      boxes = v.messages.Texts();
      return v.Result();
    };
  }
};

// Paste, and Yes to the question about channels in use.
void PasteAndAgree(MemoryFormView& v) {
  v.messages.answers = {MsgAnswer::Yes};
  v.Key(IDOK);
}

TEST(DlgListMemoryClip, CopyThenPasteAtChannel20GivesTheSameChannelsInTheSameShape) {
  OpenList l(FullListDoc());
  Review review;
  review.Attach(l, [](MemoryFormView& v) {
    EXPECT_FALSE(v.IsEnabled(D::IDC_REPLACE));
    EXPECT_EQ(v.GetText(D::IDC_SUMMARY), "Channels to paste: 3. Channels in use replaced: 3.");
    // No to the question keeps the review open, and nothing is stored.
    v.messages.answers = {MsgAnswer::No};
    v.Key(IDOK);
    EXPECT_FALSE(v.Ended());
    PasteAndAgree(v);
  });
  l.view.ChooseLines(kList, {2, 4, 5});
  l.view.Key(IDC_ML_COPY);
  EXPECT_EQ(l.clipboard.text.substr(0, 9), "Location,");
  EXPECT_EQ(l.clipboard.channels.substr(0, 16), "Quorlin channels");
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);  // copying changes nothing

  l.view.ChooseLines(kList, {19});
  l.view.Key(IDC_ML_PASTE);
  EXPECT_EQ(review.runs, 1);
  EXPECT_EQ(review.place, "From channel 20");
  EXPECT_EQ(review.lines, (std::vector<std::string>{
                              "Channel 3 to channel 20: 144.010 MHz",
                              "Channel 5 to channel 22: 144.020 MHz",
                              "Channel 6 to channel 23: 144.025 MHz",
                              "Replaces channel 20: 144.095 MHz",
                              "Replaces channel 22: 144.105 MHz",
                              "Replaces channel 23: 144.110 MHz",
                          }));
  EXPECT_EQ(review.boxes, std::vector<std::string>(
                              2, "Memory channel 20, 22, 23 is active and will be replaced\nProceed?"));
  // The gap between stays as it was.
  EXPECT_EQ(l.Order(18, 23), "18 2 20 4 5 23");
  EXPECT_EQ(l.Selection(), "19,21,22");
  EXPECT_EQ(l.Line(21), GetMemListLine(&l.ds.EdDoc, 21));
  // One step of the list's undo.
  l.view.Key(IDC_ML_UNDO);
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
}

TEST(DlgListMemoryClip, PagedMaskedSkippedAndEmptyChannelsPasteAsIdenticalBytes) {
  FT50DATAFILE doc = FullListDoc();
  Program(doc, 2, {.rxKHz = 146940, .paging = 1, .tag = "PAGE", .comment = "paged"});
  Program(doc, 3, {.rxKHz = 147000, .tag = "MASK", .info = MEMINFO_USED, .comment = "masked"});
  Program(doc, 4, {.rxKHz = 147300, .info = MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP});
  ClearMemChan(&doc, 5);
  doc.image.mem[2].b[12] = 0x7E;  // a tag code no text spells
  doc.image.memInfo[4] |= 0x80;   // a bit the layout does not name
  for (int i = 2; i < 5; ++i) doc.image.mem[i].SetAlphaShown(1);
  OpenList l(doc);
  Review review;
  review.Attach(l, PasteAndAgree);
  l.view.ChooseLines(kList, {2, 3, 4, 5});
  l.view.Key(IDC_ML_COPY);
  l.view.ChooseLines(kList, {20});
  l.view.Key(IDC_ML_PASTE);
  for (int k = 0; k < 4; ++k) {
    EXPECT_TRUE(l.ds.EdDoc.image.mem[20 + k] == doc.image.mem[2 + k]) << k;
    EXPECT_EQ(l.ds.EdDoc.image.memInfo[20 + k], doc.image.memInfo[2 + k]) << k;
    EXPECT_EQ(std::string(l.ds.EdDoc.alpha[20 + k], 5), std::string(doc.alpha[2 + k], 5)) << k;
    EXPECT_EQ(std::string(l.ds.EdDoc.comments[20 + k], 32), std::string(doc.comments[2 + k], 32)) << k;
  }
  EXPECT_EQ(l.Line(23), "24");  // the empty one came as it was
  EXPECT_EQ(review.lines[3], "Channel 6 to channel 24: not in use");
}

TEST(DlgListMemoryClip, ThePasteCanStartAtAnotherChannelAndSaysWhatRanOut) {
  OpenList l(FullListDoc());
  Review review;
  std::vector<std::string> moved;
  review.Attach(l, [&](MemoryFormView& v) {
    v.Choose(D::IDC_PLACE, 108);  // from L5: one channel finds no place
    moved = v.Items(D::IDC_ROWS);
    PasteAndAgree(v);
  });
  l.view.ChooseLines(kList, {0, 1, 2});
  l.view.Key(IDC_ML_COPY);
  l.view.ChooseLines(kList, {9});
  l.view.Key(IDC_ML_PASTE);
  EXPECT_EQ(review.lines.front(), "Channel 1 to channel 10: 144.000 MHz");
  EXPECT_EQ(moved.front(), "Channel 1 to channel L5: 144.000 MHz");
  EXPECT_EQ(moved.back(),
            "No channel is left after U5: channels L5, U5 pasted into, 2 of them in use replaced; 1 channel left out");
  EXPECT_EQ(l.Order(8, 10), "8 9 10");
  EXPECT_EQ(l.Order(108, 109), "0 1");
  EXPECT_EQ(l.Selection(), "108,109");
}

TEST(DlgListMemoryClip, TextFromAnotherProgramGoesThroughTheImport) {
  // Another program's text on the clipboard replaces the program's own
  // channels: the paste reads the text.
  OpenList l(FullListDoc());
  Review review;
  review.Attach(l, PasteAndAgree);
  l.view.ChooseLines(kList, {2, 4});
  l.view.Key(IDC_ML_COPY);
  l.clipboard.SetClipboardText("Location,Frequency\n1,146.520\n2,446.000\n");
  l.view.ChooseLines(kList, {19});
  l.view.Key(IDC_ML_PASTE);
  EXPECT_EQ(review.lines.front(), "Line 2, Location 1 to channel 20: 146.520 MHz");
  EXPECT_EQ(review.lines.back(), "Replaces channel 21: 144.100 MHz");
  EXPECT_EQ(GetRxFreq(&l.ds.EdDoc.image.mem[20]), 446000);
}

TEST(DlgListMemoryClip, CutCopiesAndClears) {
  OpenList l(FullListDoc());
  l.view.ChooseLines(kList, {7, 8});
  l.view.Key(IDC_ML_CUT);
  EXPECT_EQ(l.Order(6, 9), "6 - - 9");
  EXPECT_NE(l.clipboard.text.find("\n8,"), std::string::npos);
  EXPECT_NE(l.clipboard.text.find("\n9,"), std::string::npos);
}

TEST(DlgListMemoryClip, EveryKindOfRowTheImportRefusesIsNamedInTheReview) {
  // Pasted at U5: the rows refused take no channel, the first one the
  // radio can hold goes to U5, and the next one has no channel left.
  const char* text =
      "Location,Frequency,Duplex,Offset,Tone,rToneFreq\n"
      "1,abc,,,,\n"
      "2,250.000,,,,\n"
      "3,146.520,sideways,,,\n"
      "4,146.520,,,Tone,77.7\n"
      "5,146.52,,,,\n"
      "6,146.94,,,,\n";
  OpenList l(FullListDoc());
  Review review;
  review.Attach(l, [](MemoryFormView& v) { v.Key(IDCANCEL); });
  l.clipboard.text = text;
  l.view.ChooseLines(kList, {109});
  l.view.Key(IDC_ML_PASTE);
  const std::vector<std::string> expected = {
      "Line 2, Location 1: left out: Frequency \"abc\" is not a number of MHz",
      "Line 3, Location 2: left out: ",
      "Line 4, Location 3: left out: Duplex \"sideways\" is not one the FT-50 has",
      "Line 5, Location 4: left out: rToneFreq ",
      "Line 6, Location 5 to channel U5: 146.520 MHz",
      "Line 7, Location 6: no free channel is left from channel U5 on; the import stops here",
      "Replaces channel U5: 144.545 MHz",
      "No channel is left after U5: channel U5 pasted into, 1 of them in use replaced; 1 row left out",
  };
  ASSERT_EQ(review.lines.size(), expected.size());
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(review.lines[k].substr(0, expected[k].size()), expected[k]) << review.lines[k];
  }
  // Cancelled: nothing changed.
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
}

TEST(DlgListMemoryClip, RowsFromASpreadsheetComeSeparatedByTabs) {
  OpenList l(FullListDoc());
  Review review;
  review.Attach(l, PasteAndAgree);
  l.clipboard.text = "Frequency\tName\n146.520\tCALL\n446.000\tUHF\n";
  l.view.ChooseLines(kList, {29});
  l.view.Key(IDC_ML_PASTE);
  EXPECT_EQ(GetRxFreq(&l.ds.EdDoc.image.mem[29]), 146520);
  EXPECT_EQ(GetRxFreq(&l.ds.EdDoc.image.mem[30]), 446000);
  EXPECT_EQ(l.Order(28, 28) + " " + l.Order(31, 31), "28 31");  // the neighbours stay
}

TEST(DlgListMemoryClip, ClipboardTextThatIsNoChannelListIsRefusedOrBeeps) {
  OpenList l(FullListDoc());
  l.view.ChooseLines(kList, {3});
  l.clipboard.text = "just some words\n";
  l.view.Key(IDC_ML_PASTE);
  EXPECT_EQ(l.view.messages.Texts(),
            std::vector<std::string>{std::string("Cannot paste channels:\n") + kMsgCsvClipNoColumns});
  l.clipboard.text = " \n";
  l.view.Key(IDC_ML_PASTE);
  EXPECT_EQ(l.view.Beeps(), 1);
  EXPECT_TRUE(l.view.dialogs.empty());
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);

  // Without a selection, or without a clipboard, the commands beep.
  OpenList none(FullListDoc());
  for (int id : {IDC_ML_COPY, IDC_ML_CUT, IDC_ML_PASTE}) none.view.Key(id);
  EXPECT_EQ(none.view.Beeps(), 3);
  DocState ds;
  ds.Doc = FullListDoc();
  ChannelDefaults defaults;
  MemoryFormView view;
  DlgListMemory bare(ds, defaults);
  view.Open(bare);
  view.ChooseLines(kList, {3});
  view.Key(IDC_ML_COPY);
  EXPECT_EQ(view.Beeps(), 1);
}

}  // namespace
