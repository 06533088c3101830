// The comparison behind the write review and "quorlin-cli diff": exactly the
// channels, records and settings that differ, by the names the owner knows,
// and a count of the bytes nothing else explains.
#include "forms/docdiff.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include <cstring>

#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/codemem.h"
#include "radio/dial.h"
#include "radio/memchan.h"
#include "radio/misc.h"
#include "radio/paging.h"
#include "forms/dlg_page_options.h"

namespace {

// Header and image are filled separately because file-scope comparisons look at both. The tests
// copy such a document and alter the copy, so the differences are just those the test makes.
FT50DATAFILE NewDoc() {
  FT50DATAFILE doc;
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  return doc;
}

// Writes channel i from scratch; i counts from 0 while reports count from 1, so index 4 is shown
// as channel 5. The shift, tone mode and CTCSS arguments are stored codes, not display values:
// shift 1 prints as "-" and 2 as "+", tone mode 1 as "E" and 2 as "ED", CTCSS 12 as 100.0.
void Program(FT50DATAFILE& doc, int i, long rxKHz, int shiftMode, int toneMode, int ctcss, const char* tag,
             const char* comment = "") {
  FT50MCHN& rec = doc.image.mem[i];
  // Drops whatever the slot held, so it has to come before the setters. Fields with no argument
  // here then start at 0, which reports show as 0.1 W, a 5 kHz step and DCS 023.
  std::memset(&rec, 0, sizeof rec);
  SetBcd(rec.RxFreqField(), rxKHz, 6);
  SetBcd(rec.ShiftField(), 600, 6);
  rec.SetShiftMode(shiftMode);
  rec.SetToneMode(toneMode);
  rec.SetCtcssIndex(ctcss);
  AsciiToChanAlpha(&rec, tag);
  doc.image.memInfo[i] = MEMINFO_USED | MEMINFO_SHOWN;
  // strncpy pads with zeros up to DOC_COMMENT_SIZE - 1, so a shorter comment leaves no tail of an
  // older one there.
  std::strncpy(doc.comments[i], comment, DOC_COMMENT_SIZE - 1);
}

// Four channels and the settings as a radio might have them.
FT50DATAFILE Before() {
  FT50DATAFILE d = NewDoc();
  Program(d, 0, 146520, 0, 0, 0, "CALL");
  Program(d, 4, 146940, 1, 2, 12, "RPT1", "club");
  Program(d, 8, 446000, 0, 0, 0, "UHF");
  Program(d, 11, 145500, 0, 0, 0, "");
  d.image.autoPowerOff = 0;
  d.image.set3506 &= static_cast<unsigned char>(~0x04);  // keypad beep off
  return d;
}

TEST(DocDiffTest, ListsExactlyTheChannelsRecordsAndSettingsThatDiffer) {
  const FT50DATAFILE a = Before();
  FT50DATAFILE b = a;
  // Clearing memInfo alone takes the channel out of use; its record bytes stay as they were.
  b.image.memInfo[0] = 0;                       // channel 1 removed
  b.image.mem[4].SetCtcssIndex(8);              // channel 5: tone 100.0 -> 88.5
  // A move is the same record in another slot with the old slot out of use. The memInfo byte must
  // be copied before the old one is cleared, or slot 29 would be out of use too.
  b.image.mem[29] = b.image.mem[8];             // channel 9 moved to 30
  b.image.memInfo[29] = b.image.memInfo[8];
  b.image.memInfo[8] = 0;
  Program(b, 39, 147000, 2, 1, 0, "NEW");       // channel 40 added
  b.image.mem[11].SetHighPower(1);              // channel 12: a field the line does not show
  b.image.vfo[VFO_A144].b[7] ^= 0x01;           // VFO A 144
  b.image.autoPowerOff = 2;
  // Two bits of set3506 change with different results: 0x04 is reported as Keypad beep, while 0x01
  // has no name and puts the byte in the count.
  b.image.set3506 |= 0x04;
  b.image.set3506 ^= 0x01;                      // a bit no control names
  // Eight bits flip here, but the count is of bytes: this one and set3506 make the expected 2.
  b.image.unk2120 ^= 0xFF;                      // a byte nothing interprets

  const DocDiff d = CompareDocs(a, b, DiffScope::Image);
  // The whole report is compared, so group order and spacing are part of the check. Channel 12
  // gets one line with the power in brackets because its "was" and "now" lines would read the
  // same.
  const std::vector<std::string> expected = {
      "Channels added:",
      "      40   147.000 +        67.0 E          NEW",
      "Channels removed:",
      "      1    146.520                          CALL",
      "Channels moved:",
      "  was 9    446.000                          UHF",
      "  now 30   446.000                          UHF",
      "Channels changed:",
      "  was 5    146.940 -       100.0 ED         RPT1",
      "  now 5    146.940 -        88.5 ED         RPT1",
      "      12   145.500  (power 0.1 W -> 5.0 W)",
      "VFO and home records changed:",
      "  VFO A 144",
      "Settings changed:",
      "  Auto Power Off: Off -> 1 hour",
      "  Keypad beep: off -> on",
      "Other bytes changed: 2",
  };
  EXPECT_EQ(DiffReportLines(d), expected);
  EXPECT_FALSE(d.Empty());
}

// A channel whose line stays the same names the fields that changed.
TEST(DocDiffTest, FieldsTheLineDoesNotShowAreNamed) {
  struct Case {
    std::function<void(FT50MCHN&, unsigned char&)> change;
    const char* named;
  };
  // The tone cases rely on tone mode 0: index 8 is stored as 88.5 but not printed in the channel
  // line, so a change to 12 must be named in brackets as 88.5 -> 100.0. Two changed fields share
  // one pair of brackets.
  const Case cases[] = {
      {[](FT50MCHN& r, unsigned char&) { r.SetLowPower(1); }, "power 0.1 W -> 1.0 W"},
      {[](FT50MCHN& r, unsigned char&) { r.SetCtcssIndex(12); }, "tone 88.5 -> 100.0"},
      {[](FT50MCHN& r, unsigned char&) { r.b[1] = static_cast<unsigned char>((r.b[1] & ~7) | 2); },
       "step 5 kHz -> 12.5 kHz"},
      {[](FT50MCHN& r, unsigned char&) { r.SetDcsIndex(1); }, "DCS 023 -> 025"},
      {[](FT50MCHN& r, unsigned char&) { r.SetCodeMem(3); }, "code memory 0 -> 3"},
      {[](FT50MCHN& r, unsigned char&) {
         r.SetLowPower(2);
         r.SetCtcssIndex(0);
       },
       "power 0.1 W -> 2.5 W, tone 88.5 -> 67.0"},
  };
  for (const Case& c : cases) {
    FT50DATAFILE a = NewDoc();
    Program(a, 11, 145500, 0, 0, 8, "");
    FT50DATAFILE b = a;
    c.change(b.image.mem[11], b.image.memInfo[11]);
    const std::vector<std::string> lines = DiffReportLines(CompareDocs(a, b, DiffScope::Image));
    // lines[0] is the heading and lines[1] the channel, so a shorter report has to end the test
    // before the index is used.
    ASSERT_GE(lines.size(), 2u) << c.named;
    EXPECT_EQ(lines[1], std::string("      12   145.500  (") + c.named + ")") << c.named;
  }
}

// The CW identifier, autodial numbers and code memories by their names.
TEST(DocDiffTest, PagingMemoriesAndAutodialAreNamed) {
  const FT50DATAFILE a = NewDoc();
  FT50DATAFILE b = a;
  const std::vector<unsigned char> cw = AsciiToCWID("W1AW", FT50_CWID_LEN);
  std::copy(cw.begin(), cw.begin() + FT50_CWID_LEN, b.image.cwId);  // the encoder's last 0 is not the field's
  // Autodial numbers count from 1 here, code memories from 0: SetCodeMemString index 1 comes out
  // as Page code 2.
  SetAutoDialDigits(&b, 1, "5551234");
  SetCodeMemString(&b, 1, "123");
  SetCodeMemString(&b, CODEMEM_PERSONAL_ID, "456");
  const DocDiff d = CompareDocs(a, b, DiffScope::Image);
  std::vector<std::string> got;
  for (const SettingChange& s : d.settings) got.push_back(s.label + ": " + s.before + " -> " + s.after);
  // The old values are decoded from a with the same helpers, so the factory contents need not be
  // spelled out. Autodial digits gain a dash for display: 5551234 becomes 555-1234.
  EXPECT_EQ(got, (std::vector<std::string>{
                     "CW identifier: \"" + CWIDToAscii(a.image.cwId, FT50_CWID_LEN) + "\" -> \"W1AW\"",
                     "Autodial 1: \"\" -> \"555-1234\"",
                     "Page code 2: \"" + GetCodeMemString(&a, 1) + "\" -> \"123\"",
                     "Personal ID: \"" + GetCodeMemString(&a, CODEMEM_PERSONAL_ID) + "\" -> \"456\"",
                 }));
  EXPECT_EQ(d.otherBytes, 0);
}

// The four bytes before an autodial number are not the number: changed
// with it, they are counted with the bytes nothing names, not hidden under
// the number's name.
TEST(DocDiffTest, TheBytesBeforeAnAutodialNumberAreNotTheNumber) {
  const FT50DATAFILE a = NewDoc();
  // The first and last entries are tried, so a wrong entry size or starting index shows up at one
  // end.
  for (int n : {1, FT50_AUTODIAL_COUNT}) {
    for (int k = 0; k < 4; ++k) {
      FT50DATAFILE b = a;
      SetAutoDialDigits(&b, n, "5551234");
      // n counts from 1, so entry 1 starts at IMG_AUTODIAL itself and k picks one of its four
      // leading bytes. The flip comes last so that nothing the setter writes can undo it.
      b.image.bytes()[IMG_AUTODIAL + FT50_AUTODIAL_SIZE * (n - 1) + k] ^= 0x01;
      const DocDiff d = CompareDocs(a, b, DiffScope::Image);
      ASSERT_EQ(d.settings.size(), 1u) << n << " " << k;
      EXPECT_EQ(d.settings[0].label, "Autodial " + std::to_string(n));
      EXPECT_EQ(d.otherBytes, 1) << "autodial " << n << ", byte " << k;
    }
  }
}

TEST(DocDiffTest, ADocumentAgainstItselfIsEmpty) {
  const FT50DATAFILE a = Before();
  for (DiffScope scope : {DiffScope::Image, DiffScope::File}) {
    const DocDiff d = CompareDocs(a, a, scope);
    EXPECT_TRUE(d.Empty());
    // An empty difference gives no lines at all, not even a count of 0.
    EXPECT_TRUE(DiffReportLines(d).empty());
  }
}

TEST(DocDiffTest, CommentsAndHeaderCountOnlyWhenTheWholeFileIsCompared) {
  const FT50DATAFILE a = Before();
  FT50DATAFILE b = a;
  std::strcpy(b.comments[4], "repeater");
  std::strcpy(b.Comment(), "after the trip");
  b.header[FT50DATAFILE::HDR_RESERVED] = 7;

  // Channel comments, the document comment and the header lie outside the image, so none of the
  // three changes counts at this scope.
  EXPECT_TRUE(CompareDocs(a, b, DiffScope::Image).Empty());
  const std::vector<std::string> expected = {
      "Channels changed:",
      "  was 5    146.940 -       100.0 ED         RPT1 club",
      "  now 5    146.940 -       100.0 ED         RPT1 repeater",
      "Settings changed:",
      "  Comment: \"\" -> \"after the trip\"",
      "Other bytes changed: 1",
  };
  EXPECT_EQ(DiffReportLines(CompareDocs(a, b, DiffScope::File)), expected);
}

// Every byte that belongs to something with a name is said by that name;
// only bytes nothing names are counted.
TEST(DocDiffTest, WhatHasANameIsNamedAndOnlyTheRestIsCounted) {
  struct Case {
    const char* what;
    DiffScope scope;
    std::function<void(FT50DATAFILE&)> change;
    // The complete report, so a change that is both named and counted fails.
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"page speed", DiffScope::Image, [](FT50DATAFILE& d) { d.image.pageSpeed = 1; },
       {"Settings changed:", "  Page Speed: 50 mSeconds -> 100 mSeconds"}},
      {"page delay", DiffScope::Image, [](FT50DATAFILE& d) { d.image.pageDelay = 3; },
       {"Settings changed:", "  Page Delay: 500 mSeconds -> 1000 mSeconds"}},
      {"answer back", DiffScope::Image, [](FT50DATAFILE& d) { d.image.answerBack = 2; },
       {"Settings changed:", "  Answer back mode: Off -> Forward"}},
      {"page beep, also a value no entry shows", DiffScope::Image, [](FT50DATAFILE& d) { d.image.pageBeep = 9; },
       {"Settings changed:", "  Page Beep: 3 Rings -> value 9"}},
      {"CW Id active", DiffScope::Image, [](FT50DATAFILE& d) { d.image.set3507 ^= SET3507_CWID_ACTIVE; },
       {"Settings changed:", "  CW Id Active: off -> on"}},
      {"general coverage bytes that leave the box as it was", DiffScope::Image,
       [](FT50DATAFILE& d) { d.image.bytes()[IMG_GENCOV + 1] = 2; },
       {"Settings changed:", "  General coverage receive: off (stored 0, 0) -> off (stored 0, 2)"}},
      {"a channel not in use", DiffScope::Image, [](FT50DATAFILE& d) { d.image.mem[50].b[6] ^= 0x11; },
       {"Stored bytes of channels not in use changed:", "  51"}},
      {"the comment of a channel not in use", DiffScope::File, [](FT50DATAFILE& d) { std::strcpy(d.comments[60], "x"); },
       {"Stored bytes of channels not in use changed:", "  61"}},
      {"header fields", DiffScope::File,
       [](FT50DATAFILE& d) {
         d.SetU32(FT50DATAFILE::HDR_VERSION, 2);
         // The new name has 10 characters and the old one 11, so the terminating zero lands on the
         // old last character and leaves no stale byte behind it.
         std::strcpy(reinterpret_cast<char*>(d.header + FT50DATAFILE::HDR_RADIO_NAME), "Club FT-50");
       },
       {"Settings changed:", "  Version: 1 -> 2", "  Radio name: \"Yaesu FT-50\" -> \"Club FT-50\""}},
      {"a byte nothing names", DiffScope::Image, [](FT50DATAFILE& d) { d.image.unk2120 ^= 0x01; },
       {"Other bytes changed: 1"}},
      {"a reserved header byte", DiffScope::File, [](FT50DATAFILE& d) { d.header[FT50DATAFILE::HDR_RESERVED] = 7; },
       {"Other bytes changed: 1"}},
  };
  for (const Case& c : cases) {
    FT50DATAFILE a = NewDoc();
    // Zeroed before the copy so both documents start with stored 0, 0. Setting the second byte to
    // 2 leaves the on/off reading unchanged, which is why the expected line shows the stored
    // values.
    a.image.bytes()[IMG_GENCOV] = 0;
    a.image.bytes()[IMG_GENCOV + 1] = 0;
    FT50DATAFILE b = a;
    c.change(b);
    EXPECT_EQ(DiffReportLines(CompareDocs(a, b, c.scope)), c.lines) << c.what;
  }
}

}  // namespace
