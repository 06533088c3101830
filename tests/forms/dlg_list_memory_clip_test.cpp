// The channel list's Copy, Cut and Paste: the selected channels on the
// clipboard as CSV text, pasted back from the first selected line on through
// the import's checks and review.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "forms/dlg_import_channels.h"
#include "forms/list_fixture.h"
#include "radio/memlist.h"

namespace {

constexpr int kList = IDC_ML_LIST;
using D = DlgImportChannels;

// The review the paste opens, as the user sees it; act answers it.
struct Review {
  std::vector<std::string> lines;
  std::vector<std::string> boxes;
  int runs = 0;
  void Attach(OpenList& l, const std::function<void(MemoryFormView&)>& act) {
    l.view.runDialog = [this, act](Form& f, DialogKind kind) {
      EXPECT_EQ(kind, DialogKind::ImportChannels);
      ++runs;
      MemoryFormView v;
      v.Open(f);
      lines = v.Items(D::IDC_ROWS);
      act(v);
      boxes = v.messages.Texts();
      return v.Result();
    };
  }
};

TEST(DlgListMemoryClip, CopyThenPasteAtChannel20PlacesTheChannelsInOrder) {
  OpenList l(FullListDoc());
  Review review;
  review.Attach(l, [](MemoryFormView& v) { v.Key(IDOK); });
  l.view.ChooseLines(kList, {2, 4, 5});
  l.view.Key(IDC_ML_COPY);
  EXPECT_EQ(l.clipboard.text.substr(0, 9), "Location,");
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);  // copying changes nothing

  l.view.ChooseLines(kList, {19});
  l.view.Key(IDC_ML_PASTE);
  EXPECT_EQ(review.runs, 1);
  ASSERT_EQ(review.lines.size(), 3u);
  EXPECT_EQ(review.lines[0], "Line 2, Location 3 to channel 20: 144.010 MHz");
  EXPECT_EQ(l.Order(18, 23), "18 2 4 5 22 23");
  EXPECT_EQ(l.Selection(), "19,20,21");
  EXPECT_EQ(l.Line(20), GetMemListLine(&l.ds.EdDoc, 20));
  // One step of the list's undo.
  l.view.Key(IDC_ML_UNDO);
  EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc);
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
  review.Attach(l, [](MemoryFormView& v) { v.Key(IDOK); });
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
