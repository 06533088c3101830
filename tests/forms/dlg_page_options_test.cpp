// "FT-50 Paging Options" on the working copy, driven as the user drives it.
#include "forms/dlg_page_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/memory_view.h"
#include "common/doc_fixture.h"

namespace {

using Codes = std::vector<unsigned char>;

// Copies the whole fixed-length field, padding included, so that a comparison also catches wrong
// bytes after the last character.
Codes CwId(const FT50DATAFILE& d) { return Codes(d.image.cwId, d.image.cwId + FT50_CWID_LEN); }
// Pads the codes with 0xFF to the field's full length: five codes gain eleven, sixteen gain none.
// The result has exactly FT50_CWID_LEN entries, so copying it into cwId leaves no old bytes
// behind.
Codes Field(Codes codes) {
  codes.resize(FT50_CWID_LEN, 0xFF);
  return codes;
}

// The dialog reads ed at Open, so a test may set image bytes after construction but must do so
// before opening. ed comes before dlg because members are built in declaration order.
struct PageOptionsTest : ::testing::Test {
  FT50DATAFILE ed = NewDoc();
  DlgPageOptions dlg{ed};
  MemoryFormView view;
};

TEST_F(PageOptionsTest, OpensWithEveryListItsPositionsAndTheStoredSettings) {
  ed.image.pageSpeed = 1;
  ed.image.pageDelay = 3;
  ed.image.pageBeep = 5;
  ed.image.answerBack = 2;
  // Digits are stored as 0 to 9 and letters count up from A = 10, so W is 10 + 22 = 32; 36 is a
  // blank.
  const Codes stored = Field({32, 1, 10, 32, 36, 36});  // "W1AW" and two trailing blanks
  std::copy(stored.begin(), stored.end(), ed.image.cwId);
  ed.image.set3507 = 0x02;
  view.Open(dlg);

  EXPECT_EQ(view.Items(IDC_PAGE_SPEED), (std::vector<std::string>{"50 mSeconds", "100 mSeconds"}));
  EXPECT_EQ(view.Items(IDC_PAGE_DELAY),
            (std::vector<std::string>{"250 mSeconds", "500 mSeconds", "750 mSeconds", "1000 mSeconds"}));
  EXPECT_EQ(view.Items(IDC_PAGE_ANSWERBACK), (std::vector<std::string>{"Off", "Ans-Back", "Forward"}));
  EXPECT_EQ(view.Items(IDC_PAGE_BEEP),
            (std::vector<std::string>{"Off", "1 Ring", "3 Rings", "5 Rings", "8 Rings", "Repeat"}));
  EXPECT_EQ(view.GetListSel(IDC_PAGE_SPEED), 1);
  EXPECT_EQ(view.GetListSel(IDC_PAGE_DELAY), 3);
  EXPECT_EQ(view.GetListSel(IDC_PAGE_BEEP), 5);
  EXPECT_EQ(view.GetListSel(IDC_PAGE_ANSWERBACK), 2);
  EXPECT_EQ(view.GetText(IDC_PAGE_CALLSIGN), "W1AW");
  // The box takes as many characters as cwId has bytes, one code each.
  EXPECT_EQ(view.Limit(IDC_PAGE_CALLSIGN), 16);
  EXPECT_EQ(view.GetCheck(IDC_PAGE_CWACTIVE), 1);
  // No image bit is known for the ringer: it is shown, unchecked and unusable.
  EXPECT_FALSE(view.IsEnabled(IDC_PAGE_RINGER));
  EXPECT_EQ(view.GetCheck(IDC_PAGE_RINGER), 0);
}

TEST_F(PageOptionsTest, TypedCallsignsAreStoredAsTheRadioKeepsThem) {
  struct Case {
    const char* typed;
    Codes field;
    const char* shownNextTime;
  };
  // The last row fills all sixteen places, so it checks a callsign that has no 0xFF after it to
  // mark its end.
  const Case cases[] = {
      {"w1aw5", Field({32, 1, 10, 32, 5}), "W1AW5"},  // eleven 0xFF after five codes
      {"", Field({}), ""},                            // sixteen 0xFF
      {"K1ABC   ", Field({20, 1, 10, 11, 12}), "K1ABC"},
      {"DL,K1", Field({13, 21, 20, 1}), "DLK1"},        // the box keeps no comma
      {"AB!?", Field({10, 11}), "AB"},                 // the box keeps no "!" or "?"
      {"DL/W1AW-(1)=+^#[", Field({13, 21, 43, 32, 1, 10, 32, 40, 37, 1, 38, 41, 39, 44, 45, 46}),
       "DL/W1AW-(1)=+^#["},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    DlgPageOptions first(doc);
    MemoryFormView v1;
    v1.Open(first);
    v1.Type(IDC_PAGE_CALLSIGN, c.typed);
    v1.Key(IDOK);
    EXPECT_EQ(v1.Result(), 0) << c.typed;
    EXPECT_EQ(CwId(doc), c.field) << c.typed;

    // A second dialog on the same document decodes the stored bytes, which checks that storing and
    // showing agree.
    DlgPageOptions again(doc);
    MemoryFormView v2;
    v2.Open(again);
    EXPECT_EQ(v2.GetText(IDC_PAGE_CALLSIGN), c.shownNextTime) << c.typed;
  }
}

TEST_F(PageOptionsTest, ACallsignLeftAsShownKeepsItsStoredBytesAndAnEditedOneIsStoredAnew) {
  struct Case {
    Codes stored;
    const char* shown;
    const char* typed;  // nullptr: the box is left alone
    Codes afterOK;
  };
  const Case cases[] = {
      {Field({10, 50, 254}), "A??", nullptr, Field({10, 50, 254})},  // codes shown as "?"
      {Field({32, 1, 10, 32, 36, 36}), "W1AW", nullptr, Field({32, 1, 10, 32, 36, 36})},  // trailing blanks
      {Field({10, 50, 254}), "A??", "A??B", Field({10, 11})},  // typing drops what cannot be sent
      {Field({32, 1, 10, 32, 36, 36}), "W1AW", "W1AX", Field({32, 1, 10, 33})},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    std::copy(c.stored.begin(), c.stored.end(), doc.image.cwId);
    DlgPageOptions d(doc);
    MemoryFormView v;
    v.Open(d);
    EXPECT_EQ(v.GetText(IDC_PAGE_CALLSIGN), c.shown);
    if (c.typed) v.Type(IDC_PAGE_CALLSIGN, c.typed);
    v.Key(IDOK);
    EXPECT_EQ(CwId(doc), c.afterOK) << c.shown << " / " << (c.typed ? c.typed : "left alone");
  }
}

TEST_F(PageOptionsTest, OKStoresEveryChosenPositionIncludingEightRingsAndRepeat) {
  ed.image.set3507 = 0xFD;  // every bit but Active
  view.Open(dlg);
  view.Choose(IDC_PAGE_SPEED, 1);
  view.Choose(IDC_PAGE_DELAY, 0);
  view.Choose(IDC_PAGE_ANSWERBACK, 1);
  view.Choose(IDC_PAGE_BEEP, 5);
  // Bit 1 is clear in 0xFD, so one click on Active gives 0xFD | 0x02 = 0xFF.
  view.Click(IDC_PAGE_CWACTIVE);
  view.Click(IDC_PAGE_RINGER);  // disabled: nothing happens
  view.Key(IDOK);
  EXPECT_EQ(view.Result(), 0);
  EXPECT_EQ(ed.image.pageSpeed, 1);
  EXPECT_EQ(ed.image.pageDelay, 0);
  EXPECT_EQ(ed.image.answerBack, 1);
  EXPECT_EQ(ed.image.pageBeep, 5);
  EXPECT_EQ(ed.image.set3507, 0xFF);

  // The byte holds the list position, not the number of rings: 4 is "8 Rings", 0 is "Off" and 3 is
  // "5 Rings".
  for (int beep : {4, 0, 3}) {
    FT50DATAFILE doc = NewDoc();
    DlgPageOptions d(doc);
    MemoryFormView v;
    v.Open(d);
    v.Choose(IDC_PAGE_BEEP, beep);
    // The click toggles the box, so the expectation below relies on a new document having Active
    // clear.
    v.Click(IDC_PAGE_CWACTIVE);
    v.Key(IDOK);
    EXPECT_EQ(doc.image.pageBeep, beep);
    EXPECT_EQ(doc.image.set3507, NewDoc().image.set3507 | 0x02) << "Active set, the other bits kept";
  }
}

TEST_F(PageOptionsTest, AStoredByteOutsideItsListShowsNoSelectionAndOKKeepsIt) {
  // These values lie past the end of their lists: speed has positions 0 to 1, delay 0 to 3, beep 0
  // to 5 and answer-back 0 to 2.
  ed.image.pageSpeed = 2;
  ed.image.pageDelay = 0x80;
  ed.image.pageBeep = 6;
  ed.image.answerBack = 0xFF;
  // Taken after the odd bytes are set, so the comparison covers them and whatever else OK might
  // rewrite, the callsign and the flags included.
  const FT50DATAFILE before = ed;
  view.Open(dlg);
  for (int id : {IDC_PAGE_SPEED, IDC_PAGE_DELAY, IDC_PAGE_BEEP, IDC_PAGE_ANSWERBACK})
    EXPECT_EQ(view.GetListSel(id), -1) << id;
  // With no selection there is no position to store, so OK has to leave the byte alone; storing
  // the -1 would turn the speed's 2 into 0xFF.
  view.Key(IDOK);
  EXPECT_TRUE(ed == before);
}

TEST_F(PageOptionsTest, CancelCloseAndHelp) {
  view.Open(dlg);
  view.Key(IDHELP);
  EXPECT_EQ(view.help, (std::vector<int>{109}));
  EXPECT_FALSE(view.Ended());
  view.Key(IDCANCEL);
  EXPECT_EQ(view.Result(), -1);

  DlgPageOptions other(ed);
  MemoryFormView v;
  v.Open(other);
  v.Close();
  EXPECT_EQ(v.Result(), -1);
}

}  // namespace
