// The paging code memories: slot mapping, digit nibbles and decode flags.

#include <gtest/gtest.h>

#include <string>

#include "common/doc_fixture.h"
#include "radio/codemem.h"

namespace {

// Exercises the paging code memories: the map from caller numbers to slots, the three-digit text
// packed into a slot's two bytes, the decode bit per slot, and the check of typed text. Of the
// tested numbers, 0, 1 and 5 land two slots higher and 9 and 10 take slots 0 and 1, while -1 marks
// a number without a slot. The string and bit functions work on the slot, not the number, so
// number 5 uses bit 7.
TEST(RadioCodeMem, NumbersMapToSlotsAndNothingElse) {
  struct Case {
    int n;
    int slot;
  };
  const Case cases[] = {{0, 2}, {1, 3}, {5, 7}, {9, 0}, {10, 1},
                        {6, -1}, {7, -1}, {8, -1}, {11, -1}, {-1, -1}};
  for (const Case& c : cases) EXPECT_EQ(CodeMemSlot(c.n), c.slot) << c.n;
}

TEST(RadioCodeMem, GetReadsLowNibbleThenSecondByteAndNibblesAboveNineAsZero) {
  struct Case {
    unsigned char b0, b1;
    const char* text;
  };
  const Case cases[] = {
      {0x01, 0x23, "123"},
      {0x00, 0x00, "000"},
      {0xF9, 0x87, "987"},  // the high four bits of the first byte are not a digit
      {0x0A, 0xBC, "000"},
      {0x2F, 0xF5, "005"},
      {0x0D, 0x4E, "040"},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    doc.image.codeMem[1][0] = c.b0;
    doc.image.codeMem[1][1] = c.b1;
    EXPECT_EQ(GetCodeMemString(&doc, CODEMEM_PERSONAL_ID), c.text);
  }
  // A number without a slot reads as empty text, which differs from the 000 of a zeroed slot.
  const FT50DATAFILE doc = NewDoc();
  EXPECT_EQ(GetCodeMemString(&doc, 6), "");
}

TEST(RadioCodeMem, SetStoresLeadingDigitsAndKeepsTheFirstBytesHighBits) {
  struct Case {
    const char* text;
    unsigned char b0, b1;
  };
  // Digits are taken up to the first other character and missing ones become 0: 4x7 stores 400,
  // and 12345 stops after three.
  const Case cases[] = {
      {"123", 0xA1, 0x23}, {"", 0xA0, 0x00},  {"9", 0xA9, 0x00},
      {"4x7", 0xA4, 0x00}, {"12345", 0xA1, 0x23}, {" 12", 0xA0, 0x00},
  };
  for (const Case& c : cases) {
    FT50DATAFILE doc = NewDoc();
    for (auto& slot : doc.image.codeMem) slot[0] = slot[1] = 0xFF;
    doc.image.codeMem[4][0] = 0xAF;  // n = 2: high bits 0xA0 are the radio's
    const FT50DATAFILE before = doc;
    SetCodeMemString(&doc, 2, c.text);
    EXPECT_EQ(doc.image.codeMem[4][0], c.b0) << c.text;
    EXPECT_EQ(doc.image.codeMem[4][1], c.b1) << c.text;
    // Putting the slot's old bytes back lets one comparison cover the rest of the document.
    doc.image.codeMem[4][0] = before.image.codeMem[4][0];
    doc.image.codeMem[4][1] = before.image.codeMem[4][1];
    EXPECT_TRUE(doc == before) << "only the slot changes: " << c.text;
  }
}

TEST(RadioCodeMem, DecodeBitsAreTheSlotsBitsAndNumbersWithoutSlotTouchNothing) {
  FT50DATAFILE doc = NewDoc();
  doc.image.codeDecode = 0x01;
  SetCodeMemDecodeBit(&doc, CODEMEM_PERSONAL_ID, 1);
  SetCodeMemDecodeBit(&doc, 5, 7);  // any non-zero value sets
  // 0x01 was there, slot 1 adds 0x02 and slot 7 adds 0x80.
  EXPECT_EQ(doc.image.codeDecode, 0x83);
  EXPECT_EQ(GetCodeMemDecodeBit(&doc, 5), 1);
  EXPECT_EQ(GetCodeMemDecodeBit(&doc, 0), 0);
  SetCodeMemDecodeBit(&doc, 5, 0);
  EXPECT_EQ(doc.image.codeDecode, 0x03);

  const FT50DATAFILE before = doc;
  for (int n : {6, 7, 8, 11}) {
    SetCodeMemString(&doc, n, "999");
    SetCodeMemDecodeBit(&doc, n, 1);
    EXPECT_EQ(GetCodeMemDecodeBit(&doc, n), 0);
  }
  EXPECT_TRUE(doc == before);
}

TEST(RadioCodeMem, RowTextIsThreeDigitsOrBlank) {
  for (const char* ok : {"123", "000", "", " ", "    "}) EXPECT_TRUE(IsCodeMemText(ok)) << ok;
  // SetCodeMemString would store " 12" as 000, so such text has to be caught by this check first.
  for (const char* bad : {"12", "1234", "1a3", " 12", "12 ", "-12", "1.2"}) EXPECT_FALSE(IsCodeMemText(bad)) << bad;
}

}  // namespace
