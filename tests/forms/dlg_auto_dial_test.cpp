// "Auto Dial Memories" on the working copy, driven as the user drives it.
#include "forms/dlg_auto_dial.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/memory_view.h"
#include "radio/dial.h"
#include "common/doc_fixture.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Stores symbol values into number k's positions (1 to 8, or 9).
void Store(FT50DATAFILE& d, int k, const Bytes& symbols) {
  // The first 4 bytes of a number are its label and the symbols follow: 16 positions for numbers 1
  // to 8, 32 for number 9. Unused positions are filled with 0xFF, and symbols beyond the last
  // position are dropped.
  unsigned char* p = k == 9 ? d.image.autodial9 + 4 : d.image.autodial[k - 1] + 4;
  const int n = k == 9 ? 32 : 16;
  for (int j = 0; j < n; ++j) p[j] = j < static_cast<int>(symbols.size()) ? symbols[j] : 0xFF;
}
// The 16 symbol positions without the label, for numbers 1 to 8 only; number 9 lives in a separate
// array.
Bytes Digits(const FT50DATAFILE& d, int k) {
  return Bytes(d.image.autodial[k - 1] + 4, d.image.autodial[k - 1] + 20);
}
// Pads a short list with 0xFF to 16 positions so that it can be compared with what Digits returns.
Bytes Positions(Bytes symbols) {
  symbols.resize(16, 0xFF);
  return symbols;
}

// Relies on the ids of boxes 1 to 8 being consecutive. Number 9 has its own id and is not reached
// through here.
int Number(int k) { return IDC_DIAL_NUMBER1 + k - 1; }

// The dialog works on ed and starPound themselves, so both are declared before it. It reads the
// numbers when the view opens it, which is why tests may still call Store after construction but
// must do so before Open.
struct AutoDialTest : ::testing::Test {
  FT50DATAFILE ed = NewDoc();
  int starPound = 1;
  DlgAutoDial dlg{ed, starPound};
  MemoryFormView view;
};

// Seven digits are shown as 3-4 and eleven starting with 1 as 1-3-3-4; ten digits get no dashes.
// Symbols 14 and 15 appear as * and # when the flag is 1, and as E and F when it is 0.
TEST_F(AutoDialTest, OpensWithDashesInTelephoneShapesAndStarAndPoundByTheFlag) {
  Store(ed, 1, {5, 5, 5, 1, 2, 3, 4});
  Store(ed, 2, {1, 8, 0, 0, 5, 5, 5, 1, 2, 3, 4});
  Store(ed, 3, {5, 5, 5, 1, 2, 3, 4, 5, 6, 7});
  Store(ed, 4, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
  Store(ed, 5, {14, 1, 15});
  Store(ed, 9, {1, 2, 3, 4, 5, 6, 7, 14, 15});
  for (int flag : {1, 0}) {
    int sp = flag;
    DlgAutoDial d(ed, sp);
    MemoryFormView v;
    v.Open(d);
    EXPECT_EQ(v.GetText(Number(1)), "555-1234");
    EXPECT_EQ(v.GetText(Number(2)), "1-800-555-1234");
    EXPECT_EQ(v.GetText(Number(3)), "5551234567");
    EXPECT_EQ(v.GetText(Number(4)), flag ? "0123456789ABCD*#" : "0123456789ABCDEF");
    EXPECT_EQ(v.GetText(Number(5)), flag ? "*1#" : "E1F");
    EXPECT_EQ(v.GetText(Number(6)), "");
    EXPECT_EQ(v.GetText(IDC_DIAL_NUMBER9), flag ? "1234567*#" : "1234567EF") << "no dashes in number 9";
    EXPECT_EQ(v.GetCheck(IDC_DIAL_STARPOUND), flag);
    // The limit counts characters, not digits: 21 leaves room for separators around 16 digits, so
    // the digit count still has to be checked on OK.
    EXPECT_EQ(v.Limit(Number(1)), 21);
    EXPECT_EQ(v.Limit(Number(8)), 21);
    EXPECT_EQ(v.Limit(IDC_DIAL_NUMBER9), 32);
  }
}

TEST_F(AutoDialTest, TheCheckBoxConvertsNumbersOneToEightAndSetsTheFlag) {
  Store(ed, 1, {14, 2, 15});
  Store(ed, 9, {14});
  view.Open(dlg);
  // Typed and not yet stored, so the conversion has to work on the text in the box and not on the
  // document.
  view.Type(Number(2), "#9*");
  view.Click(IDC_DIAL_STARPOUND);
  EXPECT_EQ(starPound, 0);
  EXPECT_EQ(view.GetText(Number(1)), "E2F");
  EXPECT_EQ(view.GetText(Number(2)), "F9E");
  EXPECT_EQ(view.GetText(IDC_DIAL_NUMBER9), "*") << "number 9 keeps the form it was shown in";
  view.Click(IDC_DIAL_STARPOUND);
  EXPECT_EQ(starPound, 1);
  EXPECT_EQ(view.GetText(Number(1)), "*2#");
  EXPECT_EQ(view.GetText(Number(2)), "#9*");
}

TEST_F(AutoDialTest, OKStoresWhatWasTypedWithoutSeparators) {
  struct Case {
    const char* typed;
    Bytes stored;
  };
  const Case cases[] = {
      {"555-1234", {5, 5, 5, 1, 2, 3, 4}},
      {" 5 5-5 12--34 ", {5, 5, 5, 1, 2, 3, 4}},
      {"*12#", {14, 1, 2, 15}},
      {"E12F", {14, 1, 2, 15}},
      {"abcd", {10, 11, 12, 13}},  // the box makes letters upper case
      {"", {}},
      {"   ", {}},
      {"0123-4567-89AB-CDEF", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    // Fills all 16 positions first, so a shorter number passes only if OK also resets the rest to
    // 0xFF. The empty and blank cases must clear the number completely.
    Store(doc, 4, {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    int sp = 1;
    DlgAutoDial d(doc, sp);
    MemoryFormView v;
    v.Open(d);
    v.Type(Number(4), c.typed);
    v.Key(IDOK);
    EXPECT_EQ(v.Result(), 0) << c.typed;
    EXPECT_EQ(Digits(doc, 4), Positions(c.stored)) << c.typed;
    EXPECT_EQ(Bytes(doc.image.autodial[3], doc.image.autodial[3] + 4), (Bytes{13, 22, 36, 4})) << "label kept";
  }
}

TEST_F(AutoDialTest, ARefusedNumberIsSaidAndNumbersBeforeItStayStored) {
  struct Case {
    const char* typed;
    const char* message;
  };
  // The second case fits the box with its 21 characters but holds 17 digits once the dashes are
  // taken out. The last shows that a period does not count as a separator.
  const Case cases[] = {
      {"12345678901234567", "Too many digits in phone number\nPlease limit to 16 digits"},
      {"1-800-555-1234-567890", "Too many digits in phone number\nPlease limit to 16 digits"},
      {"555-12G4", "Invalid digit in number\nPlease use 0-9, A-F, # or *"},
      {"555.1234", "Invalid digit in number\nPlease use 0-9, A-F, # or *"},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    int sp = 1;
    DlgAutoDial d(doc, sp);
    MemoryFormView v;
    v.Open(d);
    // Numbers are stored in order until one is refused: 2 is already in the document when 5 fails,
    // and 6 keeps its empty positions although its box holds a good number.
    v.Type(Number(2), "911");
    v.Type(Number(5), c.typed);
    v.Type(Number(6), "411");
    v.Key(IDOK);
    EXPECT_FALSE(v.Ended()) << c.typed;
    ASSERT_EQ(v.messages.shown.size(), 1u) << c.typed;
    EXPECT_EQ(v.messages.shown[0].text, c.message);
    EXPECT_EQ(v.messages.shown[0].caption, "Input Error");
    EXPECT_EQ(v.messages.shown[0].icon, MsgIcon::Error);
    EXPECT_EQ(v.GetFocus(), Number(5));
    EXPECT_TRUE(v.AllSelected(Number(5)));
    EXPECT_EQ(Digits(doc, 2), Positions({9, 1, 1})) << "stored before the refused number";
    EXPECT_EQ(Digits(doc, 6), Positions({})) << "not reached";
  }
}

TEST_F(AutoDialTest, NumberNineIsNeverWritten) {
  Store(ed, 9, {1, 2, 3});
  // Sets the last byte of number 9's 32 positions, beyond the three digits shown, so that
  // rewriting the number from its box would change it.
  ed.image.autodial9[35] = 0x42;  // whatever the radio keeps there
  const FT50DATAFILE before = ed;
  view.Open(dlg);
  // The text is valid digits, so it would be stored if OK handled this box like the others.
  // Comparing whole documents also shows that OK leaves the untouched numbers 1 to 8 byte for byte
  // the same.
  view.SetText(IDC_DIAL_NUMBER9, "999");  // even if its box held other text
  view.Key(IDOK);
  EXPECT_EQ(view.Result(), 0);
  EXPECT_TRUE(ed == before);
}

TEST_F(AutoDialTest, CancelCloseAndHelp) {
  view.Open(dlg);
  view.Key(IDHELP);
  EXPECT_EQ(view.help, (std::vector<int>{108}));
  view.Key(IDCANCEL);
  EXPECT_EQ(view.Result(), -1);
  // The first form has ended with Cancel, so Close is tried on a second dialog with its own view;
  // both ways out give -1.
  DlgAutoDial other(ed, starPound);
  MemoryFormView v;
  v.Open(other);
  v.Close();
  EXPECT_EQ(v.Result(), -1);
}

}  // namespace
