// The channel editor on the in-memory view: what it shows when it opens,
// how it follows the user's typing, its checks and what OK stores.
#include "forms/dlg_edit_memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

#include "common/memory_view.h"
#include "radio/doc_fixture.h"

namespace {

// One editor run on a document of its own.
struct Editor {
  // The members are destroyed in reverse order: the form goes first, then the view that was opened
  // on it, and last the document and the defaults that both work on.
  DocState ds;
  ChannelDefaults defaults;
  std::unique_ptr<MemoryFormView> pv;
  std::unique_ptr<DlgEditMemory> form;

  // The working copy EdDoc starts equal to Doc. The editor reads and stores through EdDoc, so a
  // test that prepares or inspects a record must do it there.
  Editor() {
    ds.Doc = NewDoc();
    ds.EdDoc = ds.Doc;
  }
  // Opens (or opens again) the editor on the document and the defaults.
  void Open(int selector) {
    // The form has to exist before the view can open it. Opening again replaces both but leaves ds
    // and defaults alone, so what an earlier run stored or made a default is still there. A
    // selector of 0 or more is a zero-based channel index (11 is titled channel 12); negative ones
    // pick VFO and home records, such as -1 for VFO A 144 and -11 for the VHF home channel.
    form = std::make_unique<DlgEditMemory>(ds, defaults, selector);
    pv = std::make_unique<MemoryFormView>();
    pv->Open(*form);
  }
  MemoryFormView& v() { return *pv; }
  std::string Text(int id) { return pv->GetText(id); }
  // Gives -1 when no list entry is selected, which for the shift box can happen while its text is
  // not empty.
  int Sel(int id) { return pv->GetListSel(id); }
  // The reference points into the working document, so a test can hold it across OK and read what
  // was stored without fetching it again.
  FT50MCHN& Mem(int i) { return ds.EdDoc.image.mem[i]; }
  std::vector<std::string> Messages() { return pv->messages.Texts(); }
};

TEST(DlgEditMemoryTest, OpensAStoredChannelWithItsShift) {
  struct Case {
    const char* what;
    // Receive frequency in kHz, direction (0 none, 1 minus, 2 plus, 3 split), then the shift in
    // kHz or, for split, the transmit frequency itself.
    ChanSetup chan;
    const char* transmit;
    int direction;  // the checked box, 0 for none
    // Expected list entry, or -1 when the text matches none: "1.000 MHz" is not the entry "1 MHz",
    // so a stored shift of 1000 kHz selects nothing.
    int shiftEntry;
    const char* shiftText;
    bool transmitEnabled;
  };
  // A channel without a direction shows a shift that depends on its frequency: 600 kHz at 146.520,
  // 5 MHz at 446.000 and an empty box at 300.000. With a direction the transmit text is computed:
  // 146.940 - 0.600 = 146.340 and 146.940 + 1.000 = 147.940.
  const Case cases[] = {
      {"simplex 2 m", {146520, 0, 0}, "146.520", 0, 0, "600 kHz", false},
      {"simplex 70 cm", {446000, 0, 0}, "446.000", 0, 4, "5 MHz", false},
      {"simplex elsewhere", {300000, 0, 0}, "300.000", 0, -1, "", false},
      {"minus 600", {146940, 1, 600}, "146.340", IDC_EM_MINUS, 0, "600 kHz", false},
      {"plus 1 MHz", {146940, 2, 1000}, "147.940", IDC_EM_PLUS, -1, "1.000 MHz", false},
      {"split", {146520, 3, 147120}, "147.120", IDC_EM_SPLIT, 0, "600 kHz", true},
  };
  for (const Case& c : cases) {
    // Each case needs its own editor, because a shift that is shown becomes the default and would
    // otherwise carry over into the next case.
    Editor e;
    Program(e.ds.EdDoc, 11, c.chan);
    e.Open(11);
    EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), c.transmit) << c.what;
    for (int id : {IDC_EM_MINUS, IDC_EM_PLUS, IDC_EM_SPLIT}) {
      EXPECT_EQ(e.v().GetCheck(id), id == c.direction ? 1 : 0) << c.what << " " << id;
    }
    EXPECT_EQ(e.Sel(IDC_EM_SHIFT), c.shiftEntry) << c.what;
    EXPECT_EQ(e.Text(IDC_EM_SHIFT), c.shiftText) << c.what;
    EXPECT_EQ(e.v().IsEnabled(IDC_EM_TRANSMIT), c.transmitEnabled) << c.what;
    EXPECT_EQ(e.v().GetFocus(), IDC_EM_RECEIVE);
    // With the whole text selected, the first key typed replaces the old frequency.
    EXPECT_TRUE(e.v().AllSelected(IDC_EM_RECEIVE));
  }
  Editor e;
  // After the shift come tone mode 1, tone index 12 ("100.0"), digital code index 7 ("047") and
  // paging mode 2, then the tag, the info bits and the comment. MEMINFO_SHOWN is left out on
  // purpose, which is why the mask box is expected to be checked below.
  Program(e.ds.EdDoc, 11, {146940, 2, 1000, 1, 12, 7, 2, "RPT", MEMINFO_USED | MEMINFO_SKIP, "note"});
  e.Open(11);
  EXPECT_EQ(e.form->Title(), "Edit Memory Channel 12");
  EXPECT_EQ(e.Text(IDC_EM_RECEIVE), "146.940");
  EXPECT_EQ(e.Sel(IDC_EM_TONEMODE), 1);
  EXPECT_EQ(e.v().GetListItem(IDC_EM_CTCSS, e.Sel(IDC_EM_CTCSS)), "100.0");
  EXPECT_EQ(e.v().GetListItem(IDC_EM_DCS, e.Sel(IDC_EM_DCS)), "047");
  EXPECT_EQ(e.Sel(IDC_EM_PAGING), 2);
  // The tag is shown at its full four characters, so a shorter one ends in blanks.
  EXPECT_EQ(e.Text(IDC_EM_ALPHA), "RPT ");
  EXPECT_EQ(e.Text(IDC_EM_COMMENT), "note");
  // A comment that fills its whole field without an ending zero.
  std::memset(e.ds.EdDoc.comments[11], 'x', DOC_COMMENT_SIZE);
  // Opening reads the field afresh. The text has to be cut at 31 characters, the box's own limit,
  // because there is no zero to stop at.
  e.Open(11);
  EXPECT_EQ(e.Text(IDC_EM_COMMENT), std::string(31, 'x'));
  EXPECT_EQ(e.v().GetCheck(IDC_EM_SKIP), 1);
  EXPECT_EQ(e.v().GetCheck(IDC_EM_MASK), 1);
  EXPECT_EQ(e.defaults.szDefTxShift, "1.000 MHz");  // a shown shift becomes the default
  EXPECT_EQ(e.v().Limit(IDC_EM_RECEIVE), 10);
  EXPECT_EQ(e.v().Limit(IDC_EM_ALPHA), 4);
  EXPECT_EQ(e.v().Limit(IDC_EM_COMMENT), 31);
}

TEST(DlgEditMemoryTest, ListsAreTheRadiosCodesInOrder) {
  Editor e;
  e.ds.EdDoc.image.codeMem[1][0] = 0x21;  // personal code 1 2 3, marked
  e.ds.EdDoc.image.codeMem[1][1] = 0x23;
  // The second code carries no mark. Its digits 9, 8 and 7 sit in the low half of the first byte
  // and in both halves of the second, and its entry ends in two blanks where a marked one has "
  // *".
  e.ds.EdDoc.image.codeMem[7][0] = 0x09;
  e.ds.EdDoc.image.codeMem[7][1] = 0x87;
  Program(e.ds.EdDoc, 0, {});
  e.Open(0);
  // The order is part of the contract: for these lists the entry index is the code kept in the
  // record, so moving an entry would change what stored channels mean. The 800 MHz VFO's step list
  // is the exception and is tested further down.
  EXPECT_EQ(e.v().Items(IDC_EM_TONEMODE),
            (std::vector<std::string>{"None", "CTCSS Tone", "CTCSS Tone Squelch", "Digital Code Squelch"}));
  EXPECT_EQ(e.v().Items(IDC_EM_RXMODE), (std::vector<std::string>{"Narrow FM", "AM", "Wide FM"}));
  EXPECT_EQ(e.v().GetListCount(IDC_EM_CTCSS), 39);
  EXPECT_EQ(e.v().GetListItem(IDC_EM_CTCSS, 0), "67.0");
  EXPECT_EQ(e.v().GetListCount(IDC_EM_DCS), 104);
  EXPECT_EQ(e.v().GetListItem(IDC_EM_DCS, 0), "023");
  EXPECT_EQ(e.v().Items(IDC_EM_LOWPOWER), (std::vector<std::string>{"L1 (0.1 W)", "L2 (1.0 W)", "L3 (2.5 W)"}));
  EXPECT_EQ(e.v().Items(IDC_EM_SHIFT), (std::vector<std::string>{"600 kHz", "1 MHz", "1.6 MHz", "3 MHz", "5 MHz",
                                                                  "7.6 MHz"}));
  EXPECT_EQ(e.v().Items(IDC_EM_STEP), (std::vector<std::string>{"5 kHz", "10 kHz", "12.5 kHz", "15 kHz", "20 kHz",
                                                                 "25 kHz", "50 kHz"}));
  EXPECT_EQ(e.v().Items(IDC_EM_PAGING), (std::vector<std::string>{"None", "Page", "Trigger Page", "Code Squelch"}));
  const std::vector<std::string> codes = e.v().Items(IDC_EM_CODEMEM);
  // Stops the test here if the list is short, since the lines below index up to entry 7.
  ASSERT_EQ(codes.size(), 8u);
  EXPECT_EQ(codes[0], "C");
  EXPECT_EQ(codes[1], "P - 123 *");
  EXPECT_EQ(codes[7], "6 - 987  ");
}

TEST(DlgEditMemoryTest, NewChannelStartsFromTheDefaults) {
  Editor e;
  // At program start the defaults are all first entries.
  e.ds.EdDoc.image.memInfo[20] = MEMINFO_SKIP | 0x80;
  // Neither channel has the used bit, so both open as new ones. The extra 0x80 in channel index 20
  // shows that opening drops the skip bit and sets the shown bit but leaves a bit it does not
  // handle.
  e.ds.EdDoc.image.memInfo[21] = 0;
  e.Open(20);
  EXPECT_EQ(e.Text(IDC_EM_RECEIVE), "");
  EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), "");
  // A new channel opens with the transmit box enabled though Split is not checked; a stored
  // simplex channel opens with it disabled.
  EXPECT_TRUE(e.v().IsEnabled(IDC_EM_TRANSMIT));
  EXPECT_EQ(e.Text(IDC_EM_ALPHA), "----");
  EXPECT_EQ(e.v().GetCheck(IDC_EM_SHOW), 0);
  EXPECT_EQ(e.v().GetCheck(IDC_EM_HIGH), 0);
  for (int id : {IDC_EM_TONEMODE, IDC_EM_PAGING, IDC_EM_STEP, IDC_EM_LOWPOWER, IDC_EM_RXMODE, IDC_EM_CTCSS,
                 IDC_EM_DCS, IDC_EM_CODEMEM, IDC_EM_SHIFT}) {
    EXPECT_EQ(e.Sel(id), 0) << id;
  }
  EXPECT_EQ(e.v().GetCheck(IDC_EM_SKIP), 0);
  EXPECT_EQ(e.v().GetCheck(IDC_EM_MASK), 0);
  // The info byte is changed at once and stays so after Cancel.
  e.v().Key(IDCANCEL);
  // The result is -1 for a cancelled run and 0 for one that ended through OK.
  EXPECT_EQ(e.v().Result(), -1);
  EXPECT_EQ(e.ds.EdDoc.image.memInfo[20], MEMINFO_SHOWN | 0x80);

  // A VFO stored with step 25 kHz, tone 100.0 and a 1.6 MHz shift: the next
  // new channel starts with them, and with no shift direction.
  e.Open(-1);
  e.v().Type(IDC_EM_RECEIVE, "146.940");
  e.v().Click(IDC_EM_MINUS);
  e.v().Type(IDC_EM_SHIFT, "1.6 MHz");
  e.v().Choose(IDC_EM_STEP, 5);
  e.v().Choose(IDC_EM_TONEMODE, 1);
  e.v().Choose(IDC_EM_CTCSS, 12);
  // A click toggles the box, so it is clicked only when it is not yet checked.
  if (!e.v().GetCheck(IDC_EM_HIGH)) e.v().Click(IDC_EM_HIGH);
  e.v().Key(IDOK);
  ASSERT_EQ(e.v().Result(), 0);
  // The defaults object is the same one the VFO run just updated. Step, tone, shift and high power
  // carry over; tone mode and direction do not, although the VFO had both set.
  e.Open(21);
  EXPECT_EQ(e.v().GetListItem(IDC_EM_STEP, e.Sel(IDC_EM_STEP)), "25 kHz");
  EXPECT_EQ(e.v().GetListItem(IDC_EM_CTCSS, e.Sel(IDC_EM_CTCSS)), "100.0");
  EXPECT_EQ(e.Sel(IDC_EM_SHIFT), 2);
  EXPECT_EQ(e.v().GetCheck(IDC_EM_HIGH), 1);
  EXPECT_EQ(e.Sel(IDC_EM_TONEMODE), 0);
  EXPECT_EQ(e.v().GetCheck(IDC_EM_MINUS), 0);
  e.v().Type(IDC_EM_RECEIVE, "147.000");
  e.v().Key(IDOK);
  EXPECT_EQ(e.Mem(21).Step(), 5);
  EXPECT_EQ(e.Mem(21).CtcssIndex(), 12);
  EXPECT_EQ(e.Mem(21).ToneMode(), 0);
  // The default shift is stored even though the channel has no direction, so it is ready if a
  // direction is set later.
  EXPECT_EQ(GetShiftFreq(e.Mem(21).ShiftField()), 1600);
  EXPECT_EQ(e.ds.EdDoc.image.memInfo[21], MEMINFO_USED | MEMINFO_SHOWN);
}

TEST(DlgEditMemoryTest, TransmitFollowsTheDirectionBoxes) {
  Editor e;
  Program(e.ds.EdDoc, 3, {146940, 0, 0});
  e.Open(3);
  // No shift was typed, so the 600 kHz shown for this frequency applies: 146.940 + 0.600 =
  // 147.540.
  e.v().Click(IDC_EM_PLUS);
  EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), "147.540");
  e.v().Click(IDC_EM_MINUS);
  // Checking one direction clears the other, so at most one of them decides the transmit
  // frequency.
  EXPECT_EQ(e.v().GetCheck(IDC_EM_PLUS), 0);
  EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), "146.340");
  e.v().Click(IDC_EM_MINUS);  // a checked box clicked again: none checked
  EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), "146.940");
  e.v().Click(IDC_EM_PLUS);
  // A bare whole number is taken as kHz: 146.940 + 1.600 = 148.540.
  e.v().Type(IDC_EM_SHIFT, "1600");
  // Typing through the view does not move the focus, so the box must be entered first; otherwise
  // nothing is left and no update runs.
  e.v().Focus(IDC_EM_SHIFT);
  e.v().Focus(IDC_EM_HIGH);  // leaving the shift box updates
  EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), "148.540");
  // Choosing from the list updates at once, without leaving the box: 146.940 + 5.000 = 151.940.
  e.v().Choose(IDC_EM_SHIFT, 4);
  EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), "151.940");
  // Split enables the transmit box and keeps what is typed there.
  EXPECT_FALSE(e.v().IsEnabled(IDC_EM_TRANSMIT));
  e.v().Click(IDC_EM_SPLIT);
  EXPECT_TRUE(e.v().IsEnabled(IDC_EM_TRANSMIT));
  e.v().Focus(IDC_EM_TRANSMIT);
  e.v().Type(IDC_EM_TRANSMIT, "446.5");
  e.v().Focus(IDC_EM_RECEIVE);
  // Leaving the box also rewrites the text with three decimals.
  EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), "446.500");
}

TEST(DlgEditMemoryTest, LeavingABoxChecksTheRefusedBands) {
  struct Case {
    const char* receive;
    const char* message;
  };
  // 210.000 lies in the 200 to 300 MHz range and 830.000 in the 824 to 849 MHz range. 600.005
  // passes at this point because its step fit is checked only on OK, where the same text is
  // refused.
  const Case cases[] = {
      {"210.000", "Receive frequencies between 200MHz and 300MHz are not allowed."},
      {"830.000", "Frequencies between 824 - 849MHZ and 869 - 894MHz are not valid"},
      {"75.000", nullptr},
      {"600.005", nullptr},
  };
  for (int leaving : {IDC_EM_RECEIVE, IDC_EM_TRANSMIT}) {
    for (const Case& c : cases) {
      Editor e;
      // The channel is a split one so that the transmit box is enabled and can take the focus in
      // the second round.
      Program(e.ds.EdDoc, 3, {146520, 3, 146520});
      e.Open(3);
      e.v().Focus(leaving);
      // The text goes into the receive box whichever box has the focus, so the round that leaves
      // the transmit box proves that the receive frequency is checked there too.
      e.v().Type(IDC_EM_RECEIVE, c.receive);
      e.v().Focus(IDC_EM_HIGH);
      if (c.message == nullptr) {
        EXPECT_TRUE(e.Messages().empty()) << c.receive;
        EXPECT_EQ(e.Text(IDC_EM_RECEIVE), c.receive);
        EXPECT_EQ(e.v().GetFocus(), IDC_EM_HIGH);
        continue;
      }
      ASSERT_EQ(e.Messages(), std::vector<std::string>{c.message}) << c.receive << " " << leaving;
      EXPECT_EQ(e.v().messages.shown[0].icon, MsgIcon::Error);
      EXPECT_EQ(e.v().messages.shown[0].caption, MsgBoxErrCaption);
      EXPECT_EQ(e.Text(IDC_EM_RECEIVE), "");
      // The focus returns to the receive box even when the transmit box was the one left, and that
      // move brings up no second message.
      EXPECT_EQ(e.v().GetFocus(), IDC_EM_RECEIVE);
    }
  }
}

TEST(DlgEditMemoryTest, StepsAbove590MHz) {
  Editor e;
  Program(e.ds.EdDoc, 3, {146520, 0, 0});
  e.Open(3);
  e.v().Choose(IDC_EM_STEP, 0);
  e.v().Type(IDC_EM_RECEIVE, "600.000");
  EXPECT_EQ(e.Sel(IDC_EM_STEP), 0);  // not before the transmit update
  e.v().Focus(IDC_EM_HIGH);
  EXPECT_EQ(e.Sel(IDC_EM_STEP), 2);  // silently to 12.5 kHz
  EXPECT_TRUE(e.Messages().empty());
  // Entry 3 is 15 kHz. A choice by the user is refused with a message and falls back to 12.5 kHz,
  // while the correction after a frequency change above is silent.
  e.v().Choose(IDC_EM_STEP, 3);
  EXPECT_EQ(e.Messages(), std::vector<std::string>{"15KHz steps are not valid above 590MHz"});
  EXPECT_EQ(e.Sel(IDC_EM_STEP), 2);
  e.v().Choose(IDC_EM_STEP, 0);
  EXPECT_EQ(e.Messages().back(), "5KHz steps are not valid above 590MHz");
  EXPECT_EQ(e.Sel(IDC_EM_STEP), 2);
  EXPECT_EQ(e.v().GetFocus(), IDC_EM_HIGH);
  // Below 590 MHz again, any step goes.
  e.v().Type(IDC_EM_RECEIVE, "146.520");
  // The focus is still on the high power box, so it has to enter and leave the receive box for the
  // new frequency to take effect.
  e.v().Focus(IDC_EM_RECEIVE);
  e.v().Focus(IDC_EM_HIGH);
  e.v().Choose(IDC_EM_STEP, 0);
  EXPECT_EQ(e.Messages().size(), 2u);

  // The 800 MHz VFO never shows a step message.
  Editor v;
  v.Open(-5);
  EXPECT_EQ(v.v().GetListCount(IDC_EM_STEP), 5);
  v.v().Type(IDC_EM_RECEIVE, "600.000");
  v.v().Focus(IDC_EM_HIGH);
  // Every entry of the shorter list is chosen in turn; with none refused, the last one, 4, stays
  // selected.
  for (int k = 0; k < 5; ++k) v.v().Choose(IDC_EM_STEP, k);
  EXPECT_TRUE(v.Messages().empty());
  EXPECT_EQ(v.Sel(IDC_EM_STEP), 4);
}

TEST(DlgEditMemoryTest, OkRefusesWithFocusAndEmptying) {
  struct Case {
    int selector;
    const char* receive;
    const char* shift;
    bool split;
    const char* transmit;
    const char* message;
    int focus;
    const char* receiveAfter;
  };
  // The order of the checks shows here. On selector -8, 250.000 meets the VFO band check before
  // the 200 to 300 MHz one and keeps its text. A shift of 625 kHz is no multiple of 50, while
  // 990.05 MHz is 990050 kHz, a multiple of 50, and so reaches the upper limit. Only the refused
  // range empties the receive box.
  const Case cases[] = {
      {-4, "540.005", "", false, "", "Receive frequency is limited to VFO band", IDC_EM_RECEIVE, "540.005"},
      {-8, "250.000", "", false, "", "Receive frequency is limited to VFO band", IDC_EM_RECEIVE, "250.000"},
      {0, "", "", false, "", "A valid receive frequency is required", IDC_EM_RECEIVE, ""},
      {5, "250.000", "", false, "", "Receive frequencies between 200MHz and 300MHz are not allowed.",
       IDC_EM_RECEIVE, ""},
      {5, "600.005", "", false, "", "Receive frequencies above 590MHz must be multiples of 10kHz or 12.5kHz.",
       IDC_EM_RECEIVE, "600.005"},
      {5, "146.520", "625", false, "", "TX Shift must be a multiple of 50 kHz", IDC_EM_SHIFT, "146.520"},
      {5, "146.520", "990.05 MHz", false, "", "TX Shift must 990 MHz or less", IDC_EM_SHIFT, "146.520"},
      {5, "146.520", "", true, "50.000", "A valid transmit frequency is required", IDC_EM_TRANSMIT, "146.520"},
      {5, "146.520", "", true, "146.003", "Transmit frequency not valid", IDC_EM_TRANSMIT, "146.520"},
  };
  for (const Case& c : cases) {
    Editor e;
    Program(e.ds.EdDoc, 5, {146520, c.split ? 3 : 0, c.split ? 146520 : 0});
    e.Open(c.selector);
    e.v().Type(IDC_EM_RECEIVE, c.receive);
    e.v().Type(IDC_EM_SHIFT, c.shift);
    if (c.split) e.v().Type(IDC_EM_TRANSMIT, c.transmit);
    // The copy is taken after opening, since opening can itself change an info byte. Comparing the
    // whole document then proves that a refused OK stored nothing at all.
    const FT50DATAFILE before = e.ds.EdDoc;
    e.v().Key(IDOK);  // Enter: the focus stays in the receive box
    EXPECT_FALSE(e.v().Ended()) << c.message;
    EXPECT_EQ(e.Messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(e.v().GetFocus(), c.focus) << c.message;
    EXPECT_EQ(e.Text(IDC_EM_RECEIVE), c.receiveAfter) << c.message;
    EXPECT_TRUE(e.ds.EdDoc == before) << c.message;
  }
}

TEST(DlgEditMemoryTest, OkStoresTheWholeRecord) {
  Editor e;
  Program(e.ds.EdDoc, 7, {446000, 2, 5000, 2, 3, 4, 1, "ABCD", MEMINFO_USED | MEMINFO_SHOWN, "old comment"});
  FT50MCHN& rec = e.Mem(7);
  // Set so that the test can see OK clear them: the record is written as a whole, and stray bits
  // in these two bytes do not survive. The same goes for the extra info bits set below.
  rec.b[0] |= 0x78;  // bits the editor does not show
  rec.b[1] |= 0x18;
  e.ds.EdDoc.image.memInfo[7] |= 0xF0;
  e.Open(7);
  // Four dashes stand for no tag: the record reads back as "----" while the alpha text in the
  // document becomes empty.
  e.v().Type(IDC_EM_ALPHA, "----");
  // The mask box is the reverse of MEMINFO_SHOWN, so checking it leaves MEMINFO_USED alone in the
  // info byte.
  e.v().Click(IDC_EM_MASK);
  e.v().Type(IDC_EM_COMMENT, "new");
  e.v().Key(IDOK);
  ASSERT_EQ(e.v().Result(), 0);
  EXPECT_EQ(rec.b[0] & 0x7F, 0);
  EXPECT_EQ(rec.b[1] & 0x18, 0);
  EXPECT_EQ(rec.ShiftMode(), 2);
  EXPECT_EQ(GetShiftFreq(rec.ShiftField()), 5000);
  EXPECT_EQ(rec.ToneMode(), 2);
  EXPECT_EQ(rec.CtcssIndex(), 3);
  EXPECT_EQ(rec.PagingMode(), 1);
  EXPECT_EQ(e.ds.EdDoc.image.memInfo[7], MEMINFO_USED);
  EXPECT_STREQ(e.ds.EdDoc.alpha[7], "");
  EXPECT_STREQ(e.ds.EdDoc.comments[7], "new");
  char tag[5];
  ChanAlphaToAscii(tag, &rec);
  EXPECT_STREQ(tag, "----");

  // An emptied channel other than 1 is cleared and the editor ends.
  e.Open(7);
  e.v().Type(IDC_EM_RECEIVE, "");
  e.v().Key(IDOK);
  EXPECT_EQ(e.v().Result(), 0);
  EXPECT_EQ(GetMemChanUsedBit(&e.ds.EdDoc, 7), 0);
  EXPECT_TRUE(e.Messages().empty());
}

TEST(DlgEditMemoryTest, ASplitChannelIsStoredAgainUnchanged) {
  // Stored through the editor, reopened, confirmed: the shift box now shows
  // the difference of the two frequencies, which a split channel does not
  // use, and a long difference is shown whole though typing stops at 10.
  struct Case {
    const char* transmit;
    const char* shiftShown;
  };
  // The frequencies read back in whole kHz, so 146.5125 counts as 146512 and the difference is
  // 146520 - 146512 = 8 kHz. The others are 147045 - 146520 = 525 kHz and 250000 - 146520 = 103480
  // kHz, whose text has 11 characters.
  const Case cases[] = {{"146.5125", "  8 kHz"}, {"147.045", "525 kHz"}, {"250.000", "103.480 MHz"}};
  for (const Case& c : cases) {
    Editor e;
    Program(e.ds.EdDoc, 3, {});
    e.Open(3);
    e.v().Type(IDC_EM_RECEIVE, "146.520");
    e.v().Click(IDC_EM_SPLIT);
    e.v().Type(IDC_EM_TRANSMIT, c.transmit);
    e.v().Key(IDOK);
    ASSERT_EQ(e.v().Result(), 0) << c.transmit;
    const FT50DATAFILE stored = e.ds.EdDoc;
    e.Open(3);
    EXPECT_EQ(e.Text(IDC_EM_TRANSMIT), std::string(c.transmit).substr(0, 7)) << c.transmit;
    EXPECT_EQ(e.Text(IDC_EM_SHIFT), c.shiftShown) << c.transmit;
    // Shifts of 8 or 525 kHz would fail the 50 kHz rule, so OK must skip that check for a split
    // channel or it could not be confirmed unchanged.
    e.v().Key(IDOK);
    EXPECT_EQ(e.Messages(), std::vector<std::string>{}) << c.transmit;
    ASSERT_EQ(e.v().Result(), 0) << c.transmit;
    EXPECT_TRUE(e.ds.EdDoc.image.mem[3] == stored.image.mem[3]) << c.transmit;
  }
}

TEST(DlgEditMemoryTest, ACommaIsTheDecimalPoint) {
  struct Case {
    int box;
    const char* text;
    long receive;
    long transmit;
  };
  // A bare number with a decimal part is read as MHz, so "1,6" gives 146520 - 1600 = 144920,
  // unlike a whole number such as 625, which is kHz. In "446,0125" the half kHz is dropped when
  // the frequency is read back.
  const Case cases[] = {
      {IDC_EM_RECEIVE, "146,52", 146520, 146520},
      {IDC_EM_RECEIVE, "446,0125", 446012, 446012},
      {IDC_EM_SHIFT, "0,6 MHz", 146520, 145920},
      {IDC_EM_SHIFT, "1,6", 146520, 144920},
      {IDC_EM_TRANSMIT, "147,045", 146520, 147045},
  };
  for (const Case& c : cases) {
    Editor e;
    Program(e.ds.EdDoc, 4, {146520, 0, 0});
    e.Open(4);
    // The direction is set first: without Minus a shift would not change the transmit frequency,
    // and without Split the transmit box is disabled.
    if (c.box == IDC_EM_SHIFT) e.v().Click(IDC_EM_MINUS);
    if (c.box == IDC_EM_TRANSMIT) e.v().Click(IDC_EM_SPLIT);
    e.v().Type(c.box, c.text);
    e.v().Focus(IDC_EM_TONEMODE);
    e.v().Key(IDOK);
    ASSERT_EQ(e.v().Result(), 0) << c.text;
    EXPECT_EQ(GetRxFreq(&e.Mem(4)), c.receive) << c.text;
    EXPECT_EQ(GetTxFreq(&e.Mem(4)), c.transmit) << c.text;
  }
}

TEST(DlgEditMemoryTest, TheAlphaBoxKeepsOnlyWhatTheTagHolds) {
  // However the text arrives (typed, pasted, set by a screen reader), the
  // box keeps capitals of the radio's characters, and the alpha text is
  // what the stored tag reads back as.
  struct Case {
    const char* arrives;
    const char* shown;
    const char* tag;
    const char* alphaText;
  };
  // Characters the tag cannot hold are dropped, small letters become capitals and the rest is cut
  // at four. The stored tag is padded with blanks, while the alpha text leaves the trailing ones
  // out but keeps an inner one, as in "A B".
  const Case cases[] = {
      {"\xE6|b", "B", "B   ", "B"},
      {"rpt1", "RPT1", "RPT1", "RPT1"},
      {"a b", "A B", "A B ", "A B"},
      // "!" and "%" would be stored as codes that read back as "?": the box
      // does not take them, so it never shows what the tag does not hold.
      {"!x", "X", "X   ", "X"},
      {"?%", "?", "?   ", "?"},
      {"abcdef", "ABCD", "ABCD", "ABCD"},
  };
  for (const Case& c : cases) {
    Editor e;
    Program(e.ds.EdDoc, 6, {146520, 0, 0});
    e.Open(6);
    e.v().Type(IDC_EM_ALPHA, c.arrives);
    // The box is checked before the focus moves or OK is pressed, so the filtering happens as the
    // text arrives.
    EXPECT_EQ(e.Text(IDC_EM_ALPHA), c.shown) << c.arrives;
    e.v().Key(IDOK);
    ASSERT_EQ(e.v().Result(), 0) << c.arrives;
    char tag[5];
    ChanAlphaToAscii(tag, &e.Mem(6));
    EXPECT_STREQ(tag, c.tag) << c.arrives;
    EXPECT_STREQ(e.ds.EdDoc.alpha[6], c.alphaText) << c.arrives;
  }
}

TEST(DlgEditMemoryTest, CodesWithoutAnEntryAreStoredAgain) {
  Editor e;
  Program(e.ds.EdDoc, 2, {146520, 0, 0});
  FT50MCHN& rec = e.Mem(2);
  // Each value lies past the end of its list: the receive mode list ends at 2, paging at 3, low
  // power at 2, step at 6 and the tones at 38.
  rec.SetRxMode(3);
  rec.SetPagingMode(5);
  rec.SetLowPower(3);
  rec.SetStep(7);
  rec.SetCtcssIndex(45);
  e.Open(2);
  for (int id : {IDC_EM_RXMODE, IDC_EM_PAGING, IDC_EM_LOWPOWER, IDC_EM_STEP}) EXPECT_EQ(e.Sel(id), -1) << id;
  EXPECT_EQ(e.Sel(IDC_EM_CTCSS), 0);  // a tone beyond the table shows the first one
  // With nothing selected, OK must keep the stored code instead of writing the -1 of the empty
  // selection. The tone differs: its box really shows entry 0, so 0 is what gets stored.
  e.v().Key(IDOK);
  ASSERT_EQ(e.v().Result(), 0);
  EXPECT_EQ(rec.RxMode(), 3);
  EXPECT_EQ(rec.PagingMode(), 5);
  EXPECT_EQ(rec.LowPower(), 3);
  EXPECT_EQ(rec.Step(), 7);
  EXPECT_EQ(rec.CtcssIndex(), 0);

  // The 800 MHz VFOs: codes 1, 2, 4, 5, 6 are the entries; 0 and 3 are none.
  struct Case {
    int stored;
    int shown;
    int chosen;
    int storedAfter;
  };
  // Entry and code differ here: code 4 is entry 2, and choosing entry 3 stores code 5. A chosen
  // value of -1 means the list is left alone, so codes 0 and 3 must come back unchanged; choosing
  // entry 1 replaces code 3 by 2.
  const Case cases[] = {{4, 2, -1, 4}, {4, 2, 3, 5}, {1, 0, -1, 1}, {6, 4, 0, 1}, {0, -1, -1, 0}, {3, -1, -1, 3},
                        {3, -1, 1, 2}};
  for (const Case& c : cases) {
    Editor v;
    FT50MCHN& vfo = v.ds.EdDoc.image.vfo[VFO_A800];
    std::memset(&vfo, 0, sizeof vfo);
    // The cleared record needs a receive frequency of this VFO's band, or OK would refuse it
    // before storing the step.
    SetBcd(vfo.RxFreqField(), 851000, 6);
    vfo.SetStep(c.stored);
    v.Open(-5);
    EXPECT_EQ(v.Sel(IDC_EM_STEP), c.shown) << c.stored;
    if (c.chosen >= 0) v.v().Choose(IDC_EM_STEP, c.chosen);
    v.v().Key(IDOK);
    ASSERT_EQ(v.v().Result(), 0);
    EXPECT_EQ(vfo.Step(), c.storedAfter) << c.stored << " " << c.chosen;
  }
}

TEST(DlgEditMemoryTest, VfoAndHomeRecordsLeaveOutWhatTheyDoNotHave) {
  struct Case {
    int selector;
    const char* title;
    bool shift;
    int help;
  };
  const Case cases[] = {
      {-1, "Edit VFO A 144", true, 111},  {-3, "Edit VFO A 300", false, 111},
      {-10, "Edit VFO B 800", false, 111}, {-11, "Edit VHF Home Channel", true, 111},
      {4, "Edit Memory Channel 5", true, 107},
  };
  for (const Case& c : cases) {
    Editor e;
    // Gives the last case a stored channel to open; the other selectors address records of their
    // own.
    Program(e.ds.EdDoc, 4, {});
    e.Open(c.selector);
    EXPECT_EQ(e.form->Title(), c.title);
    for (int id : {IDC_EM_MINUS, IDC_EM_PLUS, IDC_EM_SPLIT, IDC_EM_SHIFT}) {
      EXPECT_EQ(e.v().IsEnabled(id), c.shift) << c.title << " " << id;
    }
    for (int id : {IDC_EM_ALPHAGROUP, IDC_EM_ALPHA, IDC_EM_SHOW, IDC_EM_SKIP, IDC_EM_MASK, IDC_EM_COMMENTGROUP,
                   IDC_EM_COMMENT}) {
      EXPECT_EQ(e.v().IsEnabled(id), c.selector >= 0) << c.title << " " << id;
    }
    e.v().Press(IDHELP);
    EXPECT_EQ(e.v().help, std::vector<int>{c.help});
    e.v().Close();
    EXPECT_EQ(e.v().Result(), -1);
  }
  // A VFO keeps its alpha tag and shown bit through OK; a home channel takes
  // any frequency of the radio.
  Editor e;
  // The tag and the shown bit are set directly in the record because their boxes are disabled for
  // a home channel; OK has to carry them through rather than clear them.
  FT50MCHN& home = e.ds.EdDoc.image.vhfHome;
  AsciiToChanAlpha(&home, "AB");
  home.SetAlphaShown(1);
  e.Open(-11);
  e.v().Type(IDC_EM_RECEIVE, "446.000");
  e.v().Key(IDOK);
  ASSERT_EQ(e.v().Result(), 0);
  EXPECT_EQ(GetRxFreq(&home), 446000);
  EXPECT_EQ(home.AlphaShown(), 1);
  char tag[5];
  ChanAlphaToAscii(tag, &home);
  EXPECT_STREQ(tag, "AB  ");

  Editor none;
  // Selector -2 has no record to edit, so the editor ends with -1 during opening, before any key
  // is pressed.
  none.Open(-2);
  EXPECT_EQ(none.v().Result(), -1);
}

}  // namespace
