// The radio settings form through its view: what it shows for an image and
// what reading it back does to the document.
#include "forms/dlg_main.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "common/memory_view.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"

namespace {

class DlgMainTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::memset(&ds.Doc, 0, sizeof ds.Doc);
    SetFactory(&ds.Doc.image);
    form.OnInit();
  }
  unsigned char& Img(int offset) { return ds.Doc.image.bytes()[offset]; }
  // The image offsets at which the document now differs from before.
  std::vector<int> ChangedImageBytes(const FT50DATAFILE& before) {
    std::vector<int> out;
    for (int i = 0; i < FT50_IMAGE_SIZE; ++i)
      if (before.image.bytes()[i] != ds.Doc.image.bytes()[i]) out.push_back(i);
    return out;
  }

  MemoryFormView view;
  DlgMain form{view};
  DocState ds;
};

TEST_F(DlgMainTest, InitialisationAddsEveryListInOrderAndLocksMemoryOnly) {
  EXPECT_EQ(view.Items(IDC_APO), (std::vector<std::string>{"Off", "30 minutes", "1 hour",
                                                           "3 hours", "5 hours", "8 hours"}));
  EXPECT_EQ(view.Items(IDC_TOT), (std::vector<std::string>{"OFF", "1 Minute", "2.5 Minutes",
                                                           "5 Minutes", "10 Minutes"}));
  EXPECT_EQ(view.Items(IDC_RXSAVER), (std::vector<std::string>{"Off", "200 msec", "300 msec",
                                                               "500 msec", "1 second", "2 second"}));
  EXPECT_EQ(view.Items(IDC_SUBDISPLAY), (std::vector<std::string>{"Off", "On", "DC"}));
  EXPECT_EQ(view.Items(IDC_SCANRESUME), (std::vector<std::string>{"5 seconds", "Signal drop"}));
  EXPECT_EQ(view.Items(IDC_LAMPMODE), (std::vector<std::string>{"5 seconds", "Any key", "Continuous"}));
  EXPECT_EQ(view.Items(IDC_LOCKS),
            (std::vector<std::string>{"Key", "Dial", "Key + Dial", "PTT", "Key + PTT", "Dial + PTT",
                                      "Key + Dial + PTT"}));
  EXPECT_EQ(view.Items(IDC_ARTSMODE),
            (std::vector<std::string>{"OFF", "Receive", "Transmit", "Rcv/Transmit"}));
  EXPECT_EQ(view.Items(IDC_ARTSBEEP), (std::vector<std::string>{"OFF", "In/Out", "All"}));
  EXPECT_EQ(view.Limit(IDC_COMMENT), 79);
  EXPECT_FALSE(view.IsEnabled(IDC_MEMONLY));
  for (const MainListDef& l : kMainLists) EXPECT_EQ(view.GetListSel(l.id), -1) << l.label;
  for (const MainCheckDef& c : kMainChecks) EXPECT_EQ(view.GetCheck(c.id), 0) << c.label;
}

TEST_F(DlgMainTest, ListsShowTheirBytes) {
  Img(2121) = 5;
  Img(2122) = 4;
  Img(2124) = 3;
  Img(2119) = 2;
  Img(IMG_SET_3506) = 0x10;  // scan resume: signal drop
  Img(2125) = 1;
  Img(2123) = 6;
  Img(2144) = 3;
  Img(2145) = 2;
  form.FillMainDlg(&ds.Doc);
  EXPECT_EQ(view.GetListSel(IDC_APO), 5);
  EXPECT_EQ(view.GetListSel(IDC_TOT), 4);
  EXPECT_EQ(view.GetListSel(IDC_RXSAVER), 3);
  EXPECT_EQ(view.GetListSel(IDC_SUBDISPLAY), 2);
  EXPECT_EQ(view.GetListSel(IDC_SCANRESUME), 1);
  EXPECT_EQ(view.GetListSel(IDC_LAMPMODE), 1);
  EXPECT_EQ(view.GetListSel(IDC_LOCKS), 6);
  EXPECT_EQ(view.GetListSel(IDC_ARTSMODE), 3);
  EXPECT_EQ(view.GetListSel(IDC_ARTSBEEP), 2);
}

struct CheckCase {
  int id;
  int offset;
  int bit;
  bool inverted;
};

const CheckCase kBitBoxes[] = {
    {IDC_LOCKED, 3506, 1, false},    {IDC_ARTSFAST, 3508, 3, true},
    {IDC_AUTORXMODE, 3506, 6, false}, {IDC_ARS, 3506, 3, false},
    {IDC_KEYBEEP, 3506, 2, false},   {IDC_SCANLAMP, 3506, 5, false},
    {IDC_BCLO, 3507, 4, false},      {IDC_BUSYLED, 3507, 7, false},
    {IDC_TXSAVER, 3507, 0, false},   {IDC_RPTTRACK, 3506, 7, false},
    {IDC_REVHMRV, 3508, 1, true},    {IDC_MONTCALL, 3508, 0, true},
};

TEST_F(DlgMainTest, EachToggleShowsItsBitAndTheInvertedOnesAreCheckedWhenClear) {
  for (const CheckCase& c : kBitBoxes) {
    for (int bit = 0; bit <= 1; ++bit) {
      // Every other bit of the three setting bytes holds the opposite value,
      // so a box reading the wrong bit shows the wrong state.
      Img(3506) = Img(3507) = Img(3508) = bit ? 0x00 : 0xFF;
      unsigned char& b = Img(c.offset);
      b = static_cast<unsigned char>(bit ? (b | (1 << c.bit)) : (b & ~(1 << c.bit)));
      form.FillMainDlg(&ds.Doc);
      EXPECT_EQ(view.GetCheck(c.id), c.inverted ? !bit : bit) << "id " << c.id << " bit " << bit;
    }
  }
}

TEST_F(DlgMainTest, UntouchedReadBackChangesNothing) {
  // A busy image: every setting byte in range, odd bits set everywhere.
  Img(IMG_SET_3506) = 0xA5;
  Img(IMG_SET_3507) = 0x6F;
  Img(IMG_SET_3508) = 0xF6;
  Img(1804) = 3;
  Img(1805) = 1;
  Img(3474) = 0;
  Img(3475) = 0;
  std::strcpy(ds.Doc.Comment(), std::string(79, 'x').c_str());
  form.FillMainDlg(&ds.Doc);
  const FT50DATAFILE before = ds.Doc;
  EXPECT_EQ(form.ReadMainDlg(ds), 0);
  EXPECT_EQ(std::memcmp(&before, &ds.Doc, sizeof before), 0);
  EXPECT_EQ(ds.bDocDirty, 0);
  EXPECT_EQ(view.GetText(IDC_COMMENT).size(), 79u);
}

TEST_F(DlgMainTest, OneToggleChangesExactlyOneBit) {
  for (const CheckCase& c : kBitBoxes) {
    SetUp();
    Img(IMG_SET_3506) = 0x5A;
    Img(IMG_SET_3507) = 0x96;
    Img(IMG_SET_3508) = 0x69;
    form.FillMainDlg(&ds.Doc);
    ds.bDocDirty = 0;
    const FT50DATAFILE before = ds.Doc;
    view.Click(c.id);
    EXPECT_EQ(form.ReadMainDlg(ds), 1);
    EXPECT_EQ(ds.bDocDirty, 1);
    ASSERT_EQ(ChangedImageBytes(before), std::vector<int>{c.offset}) << "id " << c.id;
    EXPECT_EQ(before.image.bytes()[c.offset] ^ ds.Doc.image.bytes()[c.offset], 1 << c.bit)
        << "id " << c.id;
  }
}

TEST_F(DlgMainTest, ScanResumeKeepsTheOtherBitsOfItsByte) {
  Img(IMG_SET_3506) = 0xEF;
  form.FillMainDlg(&ds.Doc);
  EXPECT_EQ(view.GetListSel(IDC_SCANRESUME), 0);
  view.Choose(IDC_SCANRESUME, 1);
  form.ReadMainDlg(ds);
  EXPECT_EQ(Img(IMG_SET_3506), 0xFF);
}

TEST_F(DlgMainTest, GeneralCoverageIsThePairThreeAndOne) {
  struct Case {
    unsigned char b1804, b1805;
    int shown;
    unsigned char back1804, back1805;
  } cases[] = {
      {3, 1, 1, 3, 1},
      {0, 0, 0, 0, 0},
      {3, 2, 0, 0, 0},  // anything but 3/1 shows unchecked and is stored as 0/0
      {1, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Img(1804) = c.b1804;
    Img(1805) = c.b1805;
    form.FillMainDlg(&ds.Doc);
    EXPECT_EQ(view.GetCheck(IDC_GENCOV), c.shown);
    form.ReadMainDlg(ds);
    EXPECT_EQ(Img(1804), c.back1804);
    EXPECT_EQ(Img(1805), c.back1805);
  }
  // Checking it on a cleared pair writes both bytes and nothing else.
  ds.bDocDirty = 0;
  const FT50DATAFILE before = ds.Doc;
  view.Click(IDC_GENCOV);
  form.ReadMainDlg(ds);
  EXPECT_EQ(ChangedImageBytes(before), (std::vector<int>{1804, 1805}));
  EXPECT_EQ(Img(1804), 3);
  EXPECT_EQ(Img(1805), 1);
  EXPECT_EQ(ds.bDocDirty, 1);
}

TEST_F(DlgMainTest, RxBatterySaverAboveElevenShowsOffAndIsWrittenAsZero) {
  for (int v : {11, 12, 200}) {
    Img(2124) = static_cast<unsigned char>(v);
    form.FillMainDlg(&ds.Doc);
    ds.bDocDirty = 0;
    form.ReadMainDlg(ds);
    if (v == 11) {
      // 11 is not a position: no selection, and the byte is left alone.
      EXPECT_EQ(view.GetListSel(IDC_RXSAVER), -1);
      EXPECT_EQ(Img(2124), 11);
      EXPECT_EQ(ds.bDocDirty, 0);
    } else {
      EXPECT_EQ(view.GetListSel(IDC_RXSAVER), 0);
      EXPECT_EQ(Img(2124), 0);
      EXPECT_EQ(ds.bDocDirty, 1);
    }
  }
}

TEST_F(DlgMainTest, AListByteOutsideItsEntriesShowsNothingAndSurvives) {
  Img(2121) = 9;
  Img(2145) = 0xFF;
  form.FillMainDlg(&ds.Doc);
  EXPECT_EQ(view.GetListSel(IDC_APO), -1);
  EXPECT_EQ(view.GetListSel(IDC_ARTSBEEP), -1);
  EXPECT_EQ(form.ReadMainDlg(ds), 0);
  EXPECT_EQ(Img(2121), 9);
  EXPECT_EQ(Img(2145), 0xFF);
}

TEST_F(DlgMainTest, CommentIsHeldToSeventyNineCharacters) {
  form.FillMainDlg(&ds.Doc);
  view.Type(IDC_COMMENT, std::string(100, 'c'));
  form.ReadMainDlg(ds);
  EXPECT_EQ(std::string(ds.Doc.Comment()), std::string(79, 'c'));
  // The box's UTF-8 is stored as the file's 8-bit characters, one byte each.
  view.SetText(IDC_COMMENT, std::string(78, 'c') + "\xC3\xA4");
  form.ReadMainDlg(ds);
  EXPECT_EQ(std::string(ds.Doc.Comment()), std::string(78, 'c') + "\xE4");
  // A file whose comment field has no terminating zero shows 79 characters
  // and the form never reads past the field.
  std::memset(ds.Doc.Comment(), 'z', 80);
  form.FillMainDlg(&ds.Doc);
  EXPECT_EQ(view.GetText(IDC_COMMENT), std::string(79, 'z'));
  // And a stored 8-bit character shows as its UTF-8.
  ds.Doc.Comment()[0] = '\xB1';
  form.FillMainDlg(&ds.Doc);
  EXPECT_EQ(view.GetText(IDC_COMMENT), "\xC2\xB1" + std::string(78, 'z'));
  form.ReadMainDlg(ds);
  EXPECT_EQ(ds.Doc.Comment()[79], '\0');
}

TEST_F(DlgMainTest, ANewCommentLeavesNothingOfTheOldOneInItsField) {
  struct Case {
    const char* name;
    std::string before;  // the whole 80-byte field as the file held it
    const char* typed;   // nullptr: the comment is left as shown
    const char* after;   // the text then stored; the rest of the field is zero
  } cases[] = {
      {"shorter", std::string(79, 'x') + '\0', "abc", "abc"},
      {"emptied", std::string(79, 'x') + '\0', "", ""},
      {"longer than a text with a tail", std::string("ab\0old tail", 11) + std::string(69, 'q'), "abcd",
       "abcd"},
      // A field without a terminator shows 79 characters and gains one.
      {"unterminated", std::string(80, 'z'), nullptr, nullptr},
  };
  for (const Case& c : cases) {
    SetUp();
    ds.bDocDirty = 0;
    ASSERT_EQ(c.before.size(), 80u) << c.name;
    std::memcpy(ds.Doc.Comment(), c.before.data(), 80);
    form.FillMainDlg(&ds.Doc);
    if (c.typed) view.Type(IDC_COMMENT, c.typed);
    EXPECT_EQ(form.ReadMainDlg(ds), 1) << c.name;
    const std::string stored = c.after ? c.after : std::string(79, 'z');
    std::string field(ds.Doc.Comment(), 80);
    EXPECT_EQ(field, stored + std::string(80 - stored.size(), '\0')) << c.name;
    EXPECT_EQ(ds.bDocDirty, 1) << c.name;
  }

  // An untouched comment keeps its field as it was, bytes after the
  // terminator included, and the document stays unchanged.
  SetUp();
  ds.bDocDirty = 0;
  const std::string tailed = std::string("abc\0", 4) + std::string(76, 'k');
  std::memcpy(ds.Doc.Comment(), tailed.data(), 80);
  form.FillMainDlg(&ds.Doc);
  EXPECT_EQ(view.GetText(IDC_COMMENT), "abc");
  EXPECT_EQ(form.ReadMainDlg(ds), 0);
  EXPECT_EQ(std::string(ds.Doc.Comment(), 80), tailed);
  EXPECT_EQ(ds.bDocDirty, 0);
}

TEST_F(DlgMainTest, MemoryOnlyModeIsShownButNeverWritten) {
  for (auto pair : {std::pair<int, int>{0, 0}, {0, 1}, {7, 0}}) {
    Img(3474) = static_cast<unsigned char>(pair.first);
    Img(3475) = static_cast<unsigned char>(pair.second);
    form.FillMainDlg(&ds.Doc);
    EXPECT_EQ(view.GetCheck(IDC_MEMONLY), pair.first == 0 && pair.second == 0);
    view.Click(IDC_MEMONLY);                  // disabled: the click does nothing
    view.SetCheck(IDC_MEMONLY, view.GetCheck(IDC_MEMONLY) ^ 1);  // even a forced change is ignored
    form.ReadMainDlg(ds);
    EXPECT_EQ(Img(3474), pair.first);
    EXPECT_EQ(Img(3475), pair.second);
  }
}

TEST_F(DlgMainTest, AChangeBringsTheCurrentChannelBytesInLine) {
  // A document whose current channel is not in use and whose current
  // channel info is stale: only channel 8 is in use.
  InitNewDocHeader(&ds.Doc);
  FT50DATA& img = ds.Doc.image;
  for (unsigned char& info : img.memInfo) info = static_cast<unsigned char>(info & ~MEMINFO_USED);
  img.memInfo[7] = static_cast<unsigned char>(img.memInfo[7] | MEMINFO_USED | 0x04);
  img.curMemChan = 3;
  img.curMemInfo = 0;
  form.FillMainDlg(&ds.Doc);
  view.Choose(IDC_LAMPMODE, 2);
  ASSERT_EQ(form.ReadMainDlg(ds), 1);
  // With a change the current channel moves to the first one in use and
  // its info byte follows the channel table.
  EXPECT_EQ(ds.Doc.image.lampMode, 2);
  EXPECT_EQ(ds.Doc.image.curMemChan, 7);
  EXPECT_EQ(ds.Doc.image.curMemInfo, ds.Doc.image.memInfo[7]);
}

}  // namespace
