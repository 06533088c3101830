// Text pasted into the channel list as the user pastes it: rows from a
// spreadsheet without their header line, and the messages about clipboard
// text the list cannot take, which speak of the clipboard.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/dlg_import_channels.h"
#include "forms/list_fixture.h"
#include "radio/chancsv.h"

namespace {

constexpr int kList = IDC_ML_LIST;

TEST(DlgListMemoryPasteText, RowsWithoutTheirHeaderArePlacedWithANote) {
  OpenList l(FullListDoc());
  std::vector<std::string> review;
  l.view.runDialog = [&](Form& f, DialogKind) {
    MemoryFormView v;
    v.Open(f);
    review = v.Items(DlgImportChannels::IDC_ROWS);
    v.messages.answers = {MsgAnswer::Yes};  // the channels in use may go
    v.Key(IDOK);
    return v.Result();
  };
  // Two rows copied from a spreadsheet, tab-separated, in the program's own
  // order of columns.
  l.clipboard.text = "3\tCALL\t146.520000\t\t0.000000\n4\t\t446.000000\t-\t5.000000\n";
  l.view.ChooseLines(kList, {29});
  l.view.Key(IDC_ML_PASTE);
  ASSERT_EQ(review.size(), 5u);
  EXPECT_EQ(review[0], kMsgCsvNoHeader);
  EXPECT_EQ(review[1], "Line 1, Location 3 to channel 30: 146.520 MHz, \"CALL\"");
  EXPECT_EQ(review[2], "Line 2, Location 4 to channel 31: 446.000 MHz, minus 5.000 MHz");
  EXPECT_EQ(review[3].rfind("Replaces channel 30: ", 0), 0u) << review[3];
  EXPECT_EQ(review[4].rfind("Replaces channel 31: ", 0), 0u) << review[4];
  EXPECT_EQ(GetRxFreq(&l.ds.EdDoc.image.mem[29]), 146520);
  EXPECT_EQ(GetRxFreq(&l.ds.EdDoc.image.mem[30]), 446000);
}

TEST(DlgListMemoryPasteText, MessagesSpeakOfTheClipboard) {
  struct Case {
    const char* text;
    std::string message;
  };
  const Case cases[] = {
      {"just some words\n", std::string("Cannot paste channels:\n") + kMsgCsvClipNoColumns},
      {"\xEF\xBB\xBF", std::string("Cannot paste channels:\n") + kMsgCsvClipEmpty},
      {"Location,Name,Frequency\n1,\"OPEN,146.52\n2,,146.6\n3,\"X\",146.7\n",
       "Cannot paste channels:\nThe clipboard text cannot be read: the quote opened on line 2 is closed only on "
       "line 4, and a field cannot hold a line break."},
  };
  for (const Case& c : cases) {
    OpenList l(FullListDoc());
    l.view.ChooseLines(kList, {3});
    l.clipboard.text = c.text;
    l.view.Key(IDC_ML_PASTE);
    EXPECT_EQ(l.view.messages.Texts(), std::vector<std::string>{c.message}) << c.text;
    EXPECT_TRUE(l.view.dialogs.empty()) << c.text;
    EXPECT_TRUE(l.ds.EdDoc == l.ds.Doc) << c.text;
  }
  // Text that is not UTF-8 is reviewed with the notice about the clipboard.
  OpenList l(FullListDoc());
  std::vector<std::string> review;
  l.view.runDialog = [&](Form& f, DialogKind) {
    MemoryFormView v;
    v.Open(f);
    review = v.Items(DlgImportChannels::IDC_ROWS);
    v.Key(IDCANCEL);
    return v.Result();
  };
  l.clipboard.text = "Location,Frequency,Comment\n2,146.52,Caf\xE9\n";
  l.view.ChooseLines(kList, {3});
  l.view.Key(IDC_ML_PASTE);
  ASSERT_FALSE(review.empty());
  EXPECT_EQ(review[0], kMsgCsvClipNotUtf8);
}

}  // namespace
