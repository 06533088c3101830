// "DTMF Page Codes" on the working copy, driven as the user drives it.
#include "forms/dlg_page_codes.h"

#include <gtest/gtest.h>

#include <string>

#include "common/memory_view.h"
#include "radio/codemem.h"
#include "common/doc_fixture.h"

namespace {

// Each test sets bytes in ed, opens the dialog on a headless form, types or clicks, then reads the
// form or the image again. The dialog works on ed itself: bytes set after dlg is built still show
// at Open, and what OK stores is read straight from ed. So ed must stay declared before dlg, which
// is built from it. A code takes two bytes, with its first digit in the low nibble of byte 0 and
// the other two in byte 1.
struct PageCodesTest : ::testing::Test {
  FT50DATAFILE ed = NewDoc();
  DlgPageCodes dlg{ed};
  MemoryFormView view;
};

TEST_F(PageCodesTest, OpensWithEachSlotsDigitsAndDecodeFlags) {
  ed.image.codeMem[1][0] = 0x24;  // P: 4 0 7, the high bits are the radio's
  ed.image.codeMem[1][1] = 0x07;
  ed.image.codeMem[2][0] = 0x01;  // row 1: 1 2 3
  ed.image.codeMem[2][1] = 0x23;
  ed.image.codeMem[7][0] = 0x0F;  // row 6: nibbles above 9 read as 0
  ed.image.codeMem[7][1] = 0xA9;
  // A flag's bit number is its slot number, and row n uses slot n + 1, so 0x84 (bits 2 and 7)
  // checks rows 1 and 6.
  ed.image.codeDecode = 0x84;     // rows 1 and 6
  view.Open(dlg);
  EXPECT_EQ(view.GetText(IDC_CODE_PERSONAL), "407");
  const char* rows[] = {"123", "000", "000", "000", "000", "009"};
  for (int r = 0; r < CODE_ROWS; ++r) {
    EXPECT_EQ(view.GetText(IDC_CODE_ROW1 + r), rows[r]) << r + 1;
    EXPECT_EQ(view.GetCheck(IDC_DECODE_ROW1 + r), r == 0 || r == 5 ? 1 : 0) << r + 1;
  }
}

TEST_F(PageCodesTest, OKStoresEveryRowItsDecodeFlagAndAlwaysThePersonalIdsFlag) {
  for (auto& slot : ed.image.codeMem) slot[0] = 0xF0;  // high bits that must survive
  ed.image.codeDecode = 0x01;                         // slot 0's flag, never touched
  view.Open(dlg);
  view.Type(IDC_CODE_PERSONAL, "912");
  view.Type(IDC_CODE_ROW1 + 0, "345");
  view.Type(IDC_CODE_ROW1 + 2, "");      // empty stores 000
  view.Type(IDC_CODE_ROW1 + 3, "   ");   // blanks too
  view.Type(IDC_CODE_ROW1 + 5, "680");
  view.Click(IDC_DECODE_ROW1 + 5);
  view.Key(IDOK);
  ASSERT_EQ(view.Result(), 0);
  EXPECT_TRUE(view.messages.shown.empty());
  // Typing 912 over 0xF0 gives 0xF9 0x12: only the low nibble of the first byte is replaced.
  EXPECT_EQ(ed.image.codeMem[1][0], 0xF9);
  EXPECT_EQ(ed.image.codeMem[1][1], 0x12);
  EXPECT_EQ(ed.image.codeMem[2][0], 0xF3);
  EXPECT_EQ(ed.image.codeMem[2][1], 0x45);
  EXPECT_EQ(ed.image.codeMem[4][0], 0xF0);
  EXPECT_EQ(ed.image.codeMem[4][1], 0x00);
  EXPECT_EQ(ed.image.codeMem[5][1], 0x00);
  EXPECT_EQ(ed.image.codeMem[7][0], 0xF6);
  EXPECT_EQ(ed.image.codeMem[7][1], 0x80);
  EXPECT_EQ(ed.image.codeMem[0][0], 0xF0) << "slot 0 has no row";
  EXPECT_EQ(ed.image.codeDecode, 0x83) << "P (bit 1) set, row 6 (bit 7) set, bit 0 kept";
}

TEST_F(PageCodesTest, ARowThatIsNotThreeDigitsIsRefusedAndRowsBeforeItStayStored) {
  struct Case {
    int row;  // 0: the personal ID
    const char* typed;
  };
  const Case cases[] = {{0, "12"}, {0, "1234"}, {2, "1a3"}, {6, "12 "}, {4, " 12"}, {3, "-12"}};
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    DlgPageCodes d(doc);
    MemoryFormView v;
    v.Open(d);
    // Cases count rows from 1 while the control ids count from 0, so row 6 is IDC_CODE_ROW1 + 5.
    const int id = c.row == 0 ? IDC_CODE_PERSONAL : IDC_CODE_ROW1 + c.row - 1;
    v.Type(IDC_CODE_PERSONAL, "555");
    v.Type(IDC_CODE_ROW1, "111");
    v.Type(id, c.typed);
    // Focus starts on OK, so finding it on the refused box below proves that the dialog moved it.
    v.Focus(IDOK);
    v.Key(IDOK);
    EXPECT_FALSE(v.Ended()) << c.typed;
    ASSERT_EQ(v.messages.shown.size(), 1u) << c.typed;
    EXPECT_EQ(v.messages.shown[0].text, "Code Memory must be three digits");
    EXPECT_EQ(v.messages.shown[0].caption, "Input Error");
    EXPECT_EQ(v.messages.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(v.messages.shown[0].buttons, MsgButtons::Ok);
    EXPECT_EQ(v.GetFocus(), id) << c.typed;
    EXPECT_TRUE(v.AllSelected(id)) << "typing replaces the refused text";
    // Rows before the refused one are in the working copy already.
    EXPECT_EQ(GetCodeMemString(&doc, CODEMEM_PERSONAL_ID), c.row > 0 ? "555" : "000") << c.typed;
    // Index 0 here is row 1, which lies in codeMem[2]. A refused personal ID stops the storing
    // before it, so it still reads 000 although 111 was typed.
    EXPECT_EQ(GetCodeMemString(&doc, 0), c.row > 1 ? "111" : "000") << "nothing after the refused row";
  }
}

TEST_F(PageCodesTest, CancelCloseAndHelp) {
  view.Open(dlg);
  view.Key(IDHELP);
  EXPECT_EQ(view.help, (std::vector<int>{105}));
  view.Key(IDCANCEL);
  EXPECT_EQ(view.Result(), -1);
  DlgPageCodes other(ed);
  MemoryFormView v;
  v.Open(other);
  v.Close();
  EXPECT_EQ(v.Result(), -1);
}

}  // namespace
