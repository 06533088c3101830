// Channels copied to the clipboard as CSV text and in the program's own
// form, and pasted text placed from a chosen channel on.

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "common/doc_fixture.h"
#include "radio/chanclip.h"
#include "radio/chancsv.h"
#include "radio/chanpaste.h"
#include "radio/memchan.h"

namespace {

CsvImport Read(const std::string& text) {
  std::istringstream in(text);
  return ReadChannelsCsv(in, 110);
}

TEST(ChanClip, CopyWritesTheChosenChannelsInUseWithTheHeader) {
  FT50DATAFILE doc = NewDoc();
  // Clears every info byte first, so that the channels in use are exactly those programmed below.
  for (int i = 0; i < 110; ++i) doc.image.memInfo[i] = 0;
  Program(doc, 0, {.rxKHz = 145000});
  Program(doc, 4, {.rxKHz = 146520, .comment = "calling"});
  Program(doc, 6, {.rxKHz = 446000});
  // Index 3 is chosen but not in use, index 0 is in use but not chosen; both must be missing,
  // which leaves 4 and 6.
  const std::string text = CopyChannelsCsv(doc, {3, 4, 6});
  const CsvImport back = Read(text);
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[0].position, 4);
  EXPECT_EQ(back.rows[1].position, 6);
  EXPECT_EQ(text.substr(0, 19), "Location,Name,Frequ");
  EXPECT_NE(text.find("calling"), std::string::npos);
  EXPECT_EQ(text.find("145.000"), std::string::npos);  // channel 1 was not chosen
}

// Channels 3 to 7: paged, masked, skipped, not in use, and one with every
// byte the CSV layout does not name set (a tag code the text cannot spell,
// the record's uninterpreted bits, the info byte's unknown bits).
FT50DATAFILE Awkward() {
  FT50DATAFILE doc = NewDoc();
  Program(doc, 2, {.rxKHz = 146940, .paging = 1, .tag = "PAGE", .comment = "paged"});
  // In use but without MEMINFO_SHOWN, which is what makes it masked.
  Program(doc, 3, {.rxKHz = 147000, .tag = "MASK", .info = MEMINFO_USED, .comment = "masked"});
  Program(doc, 4, {.rxKHz = 147300, .info = MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP});
  // Programmed and then cleared, so that a channel not in use is copied too, with whatever
  // ClearMemChan leaves of it.
  Program(doc, 5, {.rxKHz = 446000, .tag = "OLD", .comment = "left over"});
  ClearMemChan(&doc, 5);
  Program(doc, 6, {.rxKHz = 145500, .tag = "ODD", .info = 0xFB, .comment = "odd bits"});
  // Set after Program has filled the record, so that it cannot overwrite these bits.
  doc.image.mem[6].b[0] |= 0x78;
  doc.image.mem[6].b[1] |= 0x18;
  doc.image.mem[6].b[12] = 0x7E;
  for (int i = 2; i < 7; ++i) doc.image.mem[i].SetAlphaShown(1);
  return doc;
}

// A channel is spread over four tables: record, info byte, tag and comment. The texts are compared
// over their full size, so bytes after the end of a text count as well.
bool SameChannel(const FT50DATAFILE& a, int i, const FT50DATAFILE& b, int j) {
  return a.image.mem[i] == b.image.mem[j] && a.image.memInfo[i] == b.image.memInfo[j] &&
         std::memcmp(a.alpha[i], b.alpha[j], DOC_ALPHA_SIZE) == 0 &&
         std::memcmp(a.comments[i], b.comments[j], DOC_COMMENT_SIZE) == 0;
}

TEST(ChanClipExact, ABlockComesBackByteForByteInItsShape) {
  const FT50DATAFILE doc = Awkward();
  const std::string bytes = CopyChannelsExact(doc, {2, 3, 4, 5, 6});
  // The header is stored without its closing zero, hence the - 1, and every entry has the same
  // size, in use or not.
  EXPECT_EQ(bytes.size(), sizeof kChannelClipHeader - 1 + 5 * kChannelClipEntrySize);
  const auto channels = ReadChannelsExact(bytes);
  ASSERT_TRUE(channels.has_value());
  const PastePlan plan = PlanExactPaste(doc, *channels, 20);
  // The first channel copied lands on the chosen position, and the others keep their distance from
  // it: index 2 goes to 20, index 6 to 24.
  EXPECT_EQ(plan.written, (std::vector<int>{20, 21, 22, 23, 24}));
  for (int k = 0; k < 5; ++k) EXPECT_TRUE(SameChannel(plan.result, 20 + k, doc, 2 + k)) << k;
  // The rows number channels from 1, so index 2 pasted at 20 reads as channel 3 to channel 21.
  EXPECT_EQ(plan.rows[0], "Channel 3 to channel 21: 146.940 MHz, paging P, tag PAGE, comment \"paged\"");
  EXPECT_EQ(plan.rows[3], "Channel 6 to channel 24: not in use");
  // The rest of the document is as it was.
  FT50DATAFILE rest = plan.result;
  // The five targets are overwritten with channel 40 in both documents, so any difference that
  // remains lies outside the paste.
  for (int k = 0; k < 5; ++k) CopyMemChan(&rest, 20 + k, 40);
  FT50DATAFILE expected = doc;
  for (int k = 0; k < 5; ++k) CopyMemChan(&expected, 20 + k, 40);
  EXPECT_TRUE(rest == expected);

  // A scattered selection keeps its gaps: the position between is untouched.
  const auto gapped = ReadChannelsExact(CopyChannelsExact(doc, {2, 4}));
  ASSERT_TRUE(gapped.has_value());
  // The entries carry offsets 0 and 2, so they land on 30 and 32.
  const PastePlan apart = PlanExactPaste(doc, *gapped, 30);
  EXPECT_EQ(apart.written, (std::vector<int>{30, 32}));
  EXPECT_TRUE(SameChannel(apart.result, 31, doc, 31));
}

TEST(ChanClipExact, PastTheLastChannelTheRestIsLeftOutAndSaidSo) {
  FT50DATAFILE doc = Awkward();
  Program(doc, 108, {.rxKHz = 144000, .comment = "limit"});
  Program(doc, 109, {.rxKHz = 148000});
  const auto channels = ReadChannelsExact(CopyChannelsExact(doc, {2, 3, 4}));
  ASSERT_TRUE(channels.has_value());
  // Three channels from 108 on would need 108, 109 and 110, but the last index is 109, so two are
  // written and one is counted as left out.
  const PastePlan plan = PlanExactPaste(doc, *channels, 108);
  EXPECT_EQ(plan.written, (std::vector<int>{108, 109}));
  EXPECT_EQ(plan.leftOut, 1);
  EXPECT_EQ(PasteRanOutLine(doc, plan, true),
            "No channel is left after U5: channels L5, U5 pasted into, 2 of them in use replaced; 1 channel left out");
  // These lines tell what the targets held in doc before the paste, not what is pasted. Indexes
  // 108 and 109 are shown as L5 and U5.
  EXPECT_EQ(PasteReplacedLines(doc, plan),
            (std::vector<std::string>{"Replaces channel L5: 144.000 MHz, comment \"limit\"",
                                      "Replaces channel U5: 148.000 MHz"}));
  // From 0 on all three fit, so there is nothing to report and the line is empty.
  EXPECT_EQ(PasteRanOutLine(doc, PlanExactPaste(doc, *channels, 0), true), "");
}

TEST(ChanClipExact, BytesThatAreNotTheFormatAreNotRead) {
  // Two neighbouring channels, so the entries have offsets 0 and 1. Each case below spoils one
  // thing in a copy of these bytes.
  const std::string good = CopyChannelsExact(Awkward(), {2, 3});
  const std::size_t header = sizeof kChannelClipHeader - 1;
  std::string otherVersion = good;
  // The version digit stands just before the header's last character.
  otherVersion[header - 2] = '2';
  std::string backwards = good;
  // An entry begins with its offset byte. Here it repeats the first entry's 0, so offsets have to
  // rise strictly.
  backwards[header + kChannelClipEntrySize] = 0;  // the second entry at offset 0
  std::string firstNotZero = good;
  firstNotZero[header] = 1;
  std::string pastTables = good;
  // The tables have 110 places, 0 to 109, so 110 is the first value that must be refused.
  pastTables[header + kChannelClipEntrySize] = static_cast<char>(110);
  std::string badSource = good;
  // The byte after the offset is the position the channel was copied from.
  badSource[header + 1] = static_cast<char>(200);
  const struct {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"nothing", ""},
      {"the header alone", std::string(kChannelClipHeader)},
      {"another version", otherVersion},
      {"a cut entry", good.substr(0, good.size() - 1)},
      {"offsets out of order", backwards},
      {"a first offset that is not 0", firstNotZero},
      {"an offset past the tables", pastTables},
      {"a source past the tables", badSource},
      {"CSV text", CopyChannelsCsv(Awkward(), {2, 3})},
  };
  for (const auto& c : cases) EXPECT_FALSE(ReadChannelsExact(c.bytes).has_value()) << c.what;
  // The unchanged bytes are accepted, so the refusals above come from the changes and not from a
  // bad starting point.
  EXPECT_TRUE(ReadChannelsExact(good).has_value());
}

}  // namespace
