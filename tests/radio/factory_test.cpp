// The constant tables and the factory image, checked against the figures the
// radio's factory state is known by.

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"

namespace {

using Bytes = std::vector<unsigned char>;

// Copies count bytes from an absolute image offset, so the tests can check the layout without
// going through the struct's fields. There is no range check: offset + count must stay within
// FT50_IMAGE_SIZE.
Bytes At(int offset, int count) {
  const unsigned char* p = FT50FactoryImage.bytes() + offset;
  return Bytes(p, p + count);
}

TEST(RadioTables, ToneAndCodeTables) {
  struct Case {
    int index;
    int value;
  };
  // CTCSS values are tenths of a hertz, so index 8 is 88.5 Hz, the tone the factory channels
  // carry.
  for (const Case& c : {Case{0, 670}, Case{1, 693}, Case{2, 719}, Case{8, 885}, Case{12, 1000}, Case{32, 2035},
                        Case{38, 2503}}) {
    EXPECT_EQ(CtcssTable[c.index], c.value) << c.index;
  }
  // DCS codes are kept as decimal numbers that read like the octal code: 23 stands for 023.
  for (const Case& c : {Case{0, 23}, Case{5, 36}, Case{16, 114}, Case{64, 411}, Case{103, 754}}) {
    EXPECT_EQ(DcsTable[c.index], c.value) << c.index;
  }
  // Both tables rise strictly, and every DCS entry is three octal digits.
  for (int k = 1; k < CTCSS_COUNT; ++k) EXPECT_LT(CtcssTable[k - 1], CtcssTable[k]) << k;
  // A strict rise also rules out duplicates, so a search by value can find one index at most.
  for (int k = 0; k < DCS_COUNT; ++k) {
    if (k > 0) {
      EXPECT_LT(DcsTable[k - 1], DcsTable[k]) << k;
    }
    // Takes the decimal digits off from the right: 754 gives 4, 5 and 7, all below 8.
    for (int v = DcsTable[k]; v > 0; v /= 10) EXPECT_LT(v % 10, 8) << DcsTable[k];
  }
}

TEST(RadioTables, LegalAlphaIsTheRadiosCharacterSet) {
  // A character's position in this string is the code the radio stores for it: D is 13, M is 22, a
  // space is 36. Moving or inserting a character would change the meaning of stored tags and
  // labels.
  EXPECT_STREQ(LegalAlpha, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ ()+-=*/^#[:!?%&_$~\\;<>@");
  EXPECT_EQ(std::strlen(LegalAlpha), 60u);
  EXPECT_EQ(LegalAlpha[36], ' ');
  EXPECT_EQ(LegalAlpha[37], '(');
  EXPECT_EQ(LegalAlpha[47], ':');
  EXPECT_EQ(LegalAlpha[59], '@');
}

TEST(RadioFactory, ChannelLikeRecords) {
  // Bytes 6 to 8 hold the receive frequency as six BCD digits, 14 40 00 for 144000 kHz, and bytes
  // 9 to 11 the shift, 00 06 00 for 600 kHz. The last four are the tag: 0x24 is code 36, a space.
  const Bytes vhf = {0x00, 0x80, 0x20, 0x08, 0x00, 0x00, 0x14, 0x40, 0x00, 0x00, 0x06, 0x00, 0x24, 0x24, 0x24, 0x24};
  const Bytes uhf = {0x06, 0x85, 0x20, 0x08, 0x00, 0x00, 0x43, 0x00, 0x00, 0x00, 0x50, 0x00, 0x24, 0x24, 0x24, 0x24};
  const Bytes v220 = {0x06, 0x82, 0x20, 0x08, 0x00, 0x01, 0x22, 0x20, 0x00, 0x00, 0x00, 0x00, 0x24, 0x24, 0x24, 0x24};
  const Bytes v300 = {0x06, 0x82, 0x20, 0x08, 0x00, 0x00, 0x38, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x24, 0x24, 0x24};
  const Bytes v800 = {0x06, 0x82, 0x20, 0x08, 0x00, 0x00, 0x80, 0x00, 0x00, 0x00, 0x00, 0x00, 0x24, 0x24, 0x24, 0x24};
  struct Case {
    const char* what;
    int offset;
    const Bytes* bytes;
  };
  // Records are 16 bytes and packed: the homes at 10 and 26 lead straight to memory 1 at 42, and
  // five VFO A records from 1934 end where VFO B begins, at 2014. Both VFOs start with the same
  // bytes for the same band.
  const Case cases[] = {
      {"VHF home", 10, &vhf},        {"UHF home", 26, &uhf},        {"memory 1", 42, &vhf},
      {"VFO A 144", 1934, &vhf},     {"VFO A 220", 1950, &v220},    {"VFO A 300", 1966, &v300},
      {"VFO A 430", 1982, &uhf},     {"VFO A 800", 1998, &v800},    {"VFO B 144", 2014, &vhf},
      {"VFO B 220", 2030, &v220},    {"VFO B 300", 2046, &v300},    {"VFO B 430", 2062, &uhf},
      {"VFO B 800", 2078, &v800},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.offset, 16), *c.bytes) << c.what;

  // What those bytes mean, read through the record's fields.
  const FT50MCHN& home = FT50FactoryImage.vhfHome;
  EXPECT_EQ(GetRxFreq(&home), 144000);
  EXPECT_EQ(GetShiftFreq(home.ShiftField()), 600);
  EXPECT_EQ(home.ShiftMode(), 0);
  EXPECT_EQ(home.Step(), 0);
  // Byte 1 is shared: its top bit is high power and its low bits the step. 0x80 gives step 0, and
  // the UHF record's 0x85 gives step 5.
  EXPECT_EQ(home.HighPower(), 1);
  EXPECT_EQ(home.LowPower(), 0);
  EXPECT_EQ(home.RxMode(), 0);
  EXPECT_EQ(home.ToneMode(), 0);
  EXPECT_EQ(home.CtcssIndex(), 8);
  EXPECT_EQ(home.CodeMem(), 1);
  // One sum covers three flags, as it can be 0 only when each of them is.
  EXPECT_EQ(home.RxRefFlag() + home.TxRefFlag() + home.AlphaShown(), 0);
  const FT50MCHN& uhfHome = FT50FactoryImage.uhfHome;
  EXPECT_EQ(GetRxFreq(&uhfHome), 430000);
  EXPECT_EQ(GetShiftFreq(uhfHome.ShiftField()), 5000);
  EXPECT_EQ(uhfHome.Step(), 5);
  // The two reference flags are the bits set in byte 0, which is 0x06 here and 0x00 in the VHF
  // record.
  EXPECT_EQ(uhfHome.RxRefFlag(), 1);
  EXPECT_EQ(uhfHome.TxRefFlag(), 1);
  EXPECT_EQ(GetRxFreq(&FT50FactoryImage.vfo[VFO_A220]), 222000);
  EXPECT_EQ(FT50FactoryImage.vfo[VFO_A220].RxMode(), 1);
  EXPECT_EQ(FT50FactoryImage.vfo[VFO_B220].Step(), 2);
  EXPECT_EQ(GetRxFreq(&FT50FactoryImage.vfo[VFO_B300]), 380000);
  EXPECT_EQ(GetRxFreq(&FT50FactoryImage.vfo[VFO_B800]), 800000);
}

TEST(RadioFactory, OnlyChannelOneIsInUse) {
  // 0x03 is the used bit and the mask bit together. The other 109 channels have an info byte of 0
  // and a record of 0xFF throughout, so their record bytes must not be taken for a frequency.
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    EXPECT_EQ(FT50FactoryImage.memInfo[i], i == 0 ? 0x03 : 0x00) << i;
    if (i > 0) {
      EXPECT_EQ(At(42 + 16 * i, 16), Bytes(16, 0xFF)) << "record " << i;
    }
  }
  // The current channel is kept as an index plus a copy of that channel's info byte, and the two
  // have to agree.
  EXPECT_EQ(FT50FactoryImage.curMemChan, 0);
  EXPECT_EQ(FT50FactoryImage.curMemInfo, 0x03);
}

TEST(RadioFactory, SettingsAndSmallRegions) {
  struct Case {
    const char* what;
    int offset;
    Bytes bytes;
  };
  // These spans are found by absolute offset, so a field that is added, resized or padded in the
  // image struct moves the ones behind it and fails here even if its value is right.
  const Case cases[] = {
      {"clone header", 0, {0x0A, 0x00, 0x07, 0x05, 0x02, 0x24, 0x03, 0x01, 0x00, 0x24}},
      {"configuration and 1818", 1802, {0x03, 0x01, 0x00, 0x00, 0x80, 0xFF, 0xF7, 0x40, 0x00, 0xEF, 0xEB, 0x80,
                                        0x10, 0xDF, 0xBF, 0x44, 0x98, 0x5C}},
      {"1930-1933", 1930, {0x00, 0x00, 0x00, 0x03}},
      {"band limits", 2094, {0x14, 0x40, 0, 0, 0x14, 0x80, 0, 0, 0x14, 0x40, 0, 0, 0x14, 0x80, 0, 0, 0x43, 0, 0, 0,
                             0x45, 0, 0, 0}},
      {"menu settings 2118-2126", 2118, {0, 1, 1, 0, 2, 0, 1, 0, 0}},
      {"CW identifier", 2127, Bytes(16, 0xFF)},
      {"2143-2147", 2143, {4, 0, 2, 0, 0}},
      {"code memories and decode", 2344, Bytes(17, 0)},
      {"paging options", 2361, {0, 1, 2, 0}},
      {"memory-only mode off", 3474, {1, 1}},
      {"3504-3508", 3504, {0x00, 0x00, 0x4C, 0x80, 0x02}},
  };
  for (const Case& c : cases) EXPECT_EQ(At(c.offset, static_cast<int>(c.bytes.size())), c.bytes) << c.what;

  // General coverage receive is off; the settings read as the factory state.
  EXPECT_EQ(At(IMG_GENCOV, 2), (Bytes{0, 0}));
  // 0x4C is 0x40 + 0x08 + 0x04, so those three settings are on and 0x10 is off. Where a setting is
  // marked inverted, a set bit means off, as 0x02 in byte 3508 does.
  const unsigned char s3506 = FT50FactoryImage.set3506, s3507 = FT50FactoryImage.set3507,
                      s3508 = FT50FactoryImage.set3508;
  EXPECT_TRUE(s3506 & 0x04) << "Keypad beep";
  EXPECT_TRUE(s3506 & 0x08) << "Auto repeater shift";
  EXPECT_TRUE(s3506 & 0x40) << "Auto Receive Mode";
  EXPECT_FALSE(s3506 & 0x10) << "Scan Resume 5 seconds";
  EXPECT_TRUE(s3507 & 0x80) << "Busy LED";
  EXPECT_FALSE(s3507 & 0x02) << "CW identifier not active";
  EXPECT_FALSE(s3508 & 0x01) << "Mon/T.Call is Monitor (inverted)";
  EXPECT_FALSE(s3508 & 0x08) << "ARTS fast poll (inverted)";
  EXPECT_TRUE(s3508 & 0x02) << "Reverse primary off (inverted)";
}

TEST(RadioFactory, AutodialLabelsAreDMAndTheirNumber) {
  // Each entry is 20 bytes: four label codes, then sixteen digit positions, all 0xFF for no digit.
  // The label's last code is the number itself, because codes 0 to 9 are the digits.
  for (int k = 0; k < 8; ++k) {
    Bytes expect = {13, 22, 36, static_cast<unsigned char>(k + 1)};
    expect.resize(20, 0xFF);
    EXPECT_EQ(At(2148 + 20 * k, 20), expect) << "memory " << k + 1;
  }
  // Number 9 follows the eight others at 2148 + 8 * 20 = 2308 and is longer, with 4 label codes
  // and 32 positions.
  Bytes nine = {13, 22, 36, 9};
  nine.resize(36, 0xFF);
  EXPECT_EQ(At(2308, 36), nine);
  char label[5];
  // Four codes need five chars, the last for the terminator. Index 2 is number 3.
  FT50ToAscii(label, FT50FactoryImage.autodial[2], 4);
  EXPECT_STREQ(label, "DM 3");
}

TEST(RadioFactory, TailFromTheRadioSpecificBlockIsZeroExceptTheKnownBytes) {
  // Every byte from 2365 on that is not zero, and the named settings bytes in
  // between, which are checked above.
  std::map<int, Bytes> known = {
      {2579, {0xFF, 0xFF}},
      {2666, {0xFF, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
              0xFF}},
      {2700, {0x69, 0x9E}},
      {2729, {0x03, 0x01}},
      {2739, {0x01}},
      {2743, {0x8E, 0x17, 0x01}},
      {2752, {0xFF}},
      {2756, {0x80, 0x80}},
      {2769, Bytes(20, 0xFF)},
      {2792, {0x01}},
      {2795, {0x02, 0x01, 0x01, 0x01, 0x01, 0x00, 0x01}},
      {2833, {0x07, 0x07, 0x3B}},
      {3466, {0x03, 0x0F, 0x5E, 0x3F, 0xA0, 0xF8, 0x00, 0x0F}},
      {3474, {0x01, 0x01}},
      {3477, {0x42}},
      {3481, {0x04, 0x00, 0x01}},
      {3487, {0x08}},
      {3490, {0x14, 0x40}},
      {3495, {0x06}},
      {3498, {0x24, 0x24, 0x24, 0x24}},
      {3502, {0x00, 0x03}},
      {3506, {0x4C, 0x80, 0x02}},
      {3528, {0xFF}},
      {3531, {0x01, 0x00, 0x80}},
      {3541, {0x0A}},
      {3553, {0x30}},
      {3556, {0x80}},
      {3573, {0x95, 0x04, 0x45, 0xA2, 0x92, 0xE0, 0xD0, 0x60, 0x00, 0x04}},
      {3586, {0x24, 0x24, 0x24, 0x24, 0x24, 0xFF, 0xFF}},
  };
  // Starts from all zeros and lays the known bytes over them, so a byte missing from the table is
  // expected to be zero and the tail is checked without gaps.
  Bytes expect(FT50_IMAGE_SIZE - 2365, 0);
  for (const auto& [offset, bytes] : known) {
    // Image offsets are rebased to the tail: 2579 lands at index 214. An entry must lie wholly
    // between 2365 and the image's end, or this would write outside the vector.
    for (std::size_t k = 0; k < bytes.size(); ++k) expect[offset - 2365 + k] = bytes[k];
  }
  const Bytes actual = At(2365, FT50_IMAGE_SIZE - 2365);
  // Comparing byte by byte lets a failure name the image offset.
  for (std::size_t k = 0; k < expect.size(); ++k) {
    EXPECT_EQ(actual[k], expect[k]) << "image offset " << 2365 + k;
  }
}

TEST(RadioFactory, SetFactoryCopiesTheWholeImage) {
  FT50DATA image;
  // The filler makes a stretch that SetFactory left out differ from the factory image.
  std::memset(&image, 0x5A, sizeof image);
  SetFactory(&image);
  EXPECT_TRUE(image == FT50FactoryImage);
}

}  // namespace
