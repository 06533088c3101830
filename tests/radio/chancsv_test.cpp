// Channel lists as CSV: export, the mapping of every column on import, the
// rows the FT-50 cannot hold, whole files, and applying an import.

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "common/doc_fixture.h"
#include "radio/chancsv.h"
#include "radio/chanedit.h"
#include "radio/memchan.h"

namespace {

const std::string kHeader =
    "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,RxDtcsCode,"
    "CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE\n";

// Uses the form of ReadChannelsCsv that takes only a skip callback, so rows are placed by their
// Location. The callback sees every skipped row, while the list inside the returned import is
// limited in length.
CsvImport Import(const std::string& text, std::vector<CsvSkippedRow>* seen = nullptr) {
  std::istringstream in(text);
  return ReadChannelsCsv(in, FT50_MAX_MEM_CHANS, [&](const CsvSkippedRow& s) {
    if (seen != nullptr) seen->push_back(s);
  });
}

// The lines of a text.
std::vector<std::string> Lines(const std::string& csv) {
  std::vector<std::string> out;
  std::istringstream in(csv);
  // getline removes only the LF, so a CR written by the export would stay on the line and fail the
  // comparisons.
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

// A channel stored as the editor stores it.
void Store(FT50DATAFILE& doc, int position, ChannelFields f) {
  // ASSERT_EQ returns from the enclosing function and therefore needs one that returns void. That
  // is why RichDoc, which returns a document, stores through this helper.
  ASSERT_EQ(StoreChannelFields(&doc, position, f, nullptr).action, RuleAction::Pass) << position;
}

// Common starting values that export as 88.5 Hz for tone index 8 and 5.0W for high power. Calling
// it again resets every field a former channel had set.
ChannelFields Fields(const char* rx) {
  ChannelFields f;
  f.receive = rx;
  f.shift = "0.600";
  f.ctcss = 8;
  f.highPower = 1;
  return f;
}

// A document with one channel of every kind the layout carries.
FT50DATAFILE RichDoc() {
  // Positions count from 0 and Locations from 1, so position 9 exports as 10 and position 100 as
  // 101. Between them the channels use step indexes 0 to 6, all four power levels, the three
  // receive modes and each duplex and tone setting, so a slip in one of the export's tables shows
  // up in a line.
  FT50DATAFILE doc = NewDoc();
  ChannelFields f = Fields("146.520");
  f.alpha = "CALL";
  f.showAlpha = 1;
  // The comma and the quotes force the export to quote this field and to double the quotes inside
  // it.
  f.comment = "2 m calling, \"simplex\"";
  Store(doc, 0, f);
  f = Fields("146.940");
  f.shiftMode = 1;
  f.toneMode = 1;
  f.ctcss = 12;  // 100.0 Hz
  f.step = 5;
  f.skip = 1;
  Store(doc, 1, f);
  f = Fields("442.462");  // 442.4625 MHz without its half kHz
  f.shiftMode = 2;
  f.shift = "5.000";
  f.toneMode = 2;
  f.ctcss = 38;
  f.step = 2;
  f.highPower = 0;
  // With high power off, the low power index picks the level: 0 is 0.1W, 1 is 1.0W and 2 is 2.5W.
  f.lowPower = 2;
  f.alpha = "R(2)";
  f.showAlpha = 1;
  Store(doc, 9, f);
  f = Fields("146.520");
  f.shiftMode = 3;
  f.transmit = "146.512";  // 146.5125 MHz
  // A split channel carries its own transmit frequency, so its shift is left empty.
  f.shift = "";
  f.toneMode = 3;
  f.dcs = 103;
  f.rxMode = 2;
  f.step = 6;
  f.highPower = 0;
  f.lowPower = 1;
  // Comments are held as Latin-1; this one byte must leave the export as the two bytes of its
  // UTF-8 form.
  f.comment = "caf\xE9";
  Store(doc, 99, f);
  f = Fields("121.500");
  f.shift = "0.000";
  f.rxMode = 1;
  f.step = 4;
  f.highPower = 0;
  f.lowPower = 0;
  f.dcs = 17;
  Store(doc, 100, f);  // L1
  f = Fields("600.012");  // 600.0125 MHz
  f.step = 2;
  f.ctcss = 0;
  f.alpha = "U5:";  // ":" is the last code the radio's texts decode
  f.showAlpha = 1;
  Store(doc, 109, f);  // U5
  f = Fields("433.000");
  f.step = 1;
  f.shift = "1.600";
  Store(doc, 50, f);
  // f is not reset here: channel 52 repeats channel 51 except for step and shift.
  f.step = 3;
  f.shift = "0.000";
  Store(doc, 51, f);
  return doc;
}

TEST(RadioChanCsv, ExportWritesEveryChannelInUse) {
  const std::vector<std::string> lines = Lines(ExportChannelsCsv(RichDoc()));
  // Each half kHz dropped in RichDoc is back in the text: 442.462 is written as 442.462500. The
  // radio has one tone and one code per channel, so the export writes the same value in both tone
  // columns and in both code columns. Comparing the whole vector also proves that unused channels
  // write no line.
  const std::vector<std::string> want = {
      kHeader.substr(0, kHeader.size() - 1),
      "1,CALL,146.520000,,0.600000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,\"2 m calling, \"\"simplex\"\"\",,,,",
      "2,,146.940000,-,0.600000,Tone,100.0,100.0,023,NN,023,,FM,25,S,5.0W,,,,,",
      "10,R(2),442.462500,+,5.000000,TSQL,250.3,250.3,023,NN,023,,FM,12.5,,2.5W,,,,,",
      "51,,433.000000,,1.600000,,88.5,88.5,023,NN,023,,FM,10,,5.0W,,,,,",
      "52,,433.000000,,0.000000,,88.5,88.5,023,NN,023,,FM,15,,5.0W,,,,,",
      "100,,146.520000,split,146.512500,DTCS,88.5,88.5,754,NN,754,,WFM,50,,1.0W,caf\xC3\xA9,,,,",
      "101,,121.500000,,0.000000,,88.5,88.5,115,NN,115,,AM,20,,0.1W,,,,,",
      "110,U5:,600.012500,,0.600000,,67.0,67.0,023,NN,023,,FM,12.5,,5.0W,,,,,",
  };
  EXPECT_EQ(lines, want);
  // A tag that is not shown is not written; an index past its table writes
  // the table's first code, or 88.5 Hz for the tone.
  FT50DATAFILE doc = NewDoc();
  doc.image.mem[0].SetCtcssIndex(50);
  doc.image.mem[0].SetDcsIndex(200);
  // Stores the tag's characters without marking the tag as shown, so HIDE must not reach the Name
  // column.
  AsciiToChanAlpha(&doc.image.mem[0], "HIDE");
  EXPECT_EQ(Lines(ExportChannelsCsv(doc)).at(1), "1,,144.000000,,0.600000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,");
  // A tag code from 48 on reads as "?", as in the channel list and printout.
  AsciiToChanAlpha(&doc.image.mem[0], "U5@!");
  doc.image.mem[0].SetAlphaShown(1);
  EXPECT_EQ(Lines(ExportChannelsCsv(doc)).at(1).substr(0, 7), "1,U5??,");
}

// Equal text alone would not prove equal records, since the export leaves out values it cannot
// show. The test therefore compares the text first and then the records, tags and comments of each
// channel in use.
TEST(RadioChanCsv, RoundTripKeepsFileAndRecords) {
  const FT50DATAFILE src = RichDoc();
  const std::string first = ExportChannelsCsv(src);
  FT50DATAFILE dst = NewDoc();
  const CsvImport imp = Import(first);
  ASSERT_EQ(imp.refusal, "");
  EXPECT_EQ(imp.skippedCount, 0);
  ASSERT_TRUE(ApplyChannelsCsv(&dst, imp, true));
  EXPECT_EQ(ExportChannelsCsv(dst), first);
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    EXPECT_EQ(GetMemChanUsedBit(&dst, i), GetMemChanUsedBit(&src, i)) << i;
    // An unused channel is not exported, so what its record still holds may differ between the two
    // documents.
    if (!GetMemChanUsedBit(&src, i)) continue;
    EXPECT_EQ(dst.image.mem[i], src.image.mem[i]) << i;
    EXPECT_EQ(dst.image.memInfo[i], src.image.memInfo[i]) << i;
    EXPECT_STREQ(dst.alpha[i], src.alpha[i]) << i;
    EXPECT_STREQ(dst.comments[i], src.comments[i]) << i;
  }
  // The half kHz travels as the reference flags.
  EXPECT_EQ(dst.image.mem[99].RxRefFlag(), 0);
  // Channel 100 receives on 146.520 and transmits on 146.5125, so only the transmit flag is set
  // and the mismatch flag records that the two differ.
  EXPECT_EQ(dst.image.mem[99].TxRefFlag(), 1);
  EXPECT_EQ(dst.image.mem[99].RefMismatch(), 1);
  EXPECT_EQ(dst.image.mem[9].RxRefFlag(), 1);
}

// One row under the standard header: either the line export writes for
// the channel afterwards, or the reason it was left out.
struct RowCase {
  const char* row;
  const char* exported;  // nullptr when left out
  const char* reason;    // the reason, or the first note when accepted
};

void CheckRows(const std::vector<RowCase>& cases) {
  for (const RowCase& c : cases) {
    const CsvImport imp = Import(kHeader + c.row + "\n");
    ASSERT_EQ(imp.refusal, "") << c.row;
    if (c.exported == nullptr) {
      ASSERT_EQ(imp.rows.size(), 0u) << c.row;
      ASSERT_EQ(imp.skipped.size(), 1u) << c.row;
      EXPECT_EQ(imp.skipped[0].line, 2) << c.row;
      EXPECT_EQ(imp.skipped[0].reason, c.reason) << c.row;
      continue;
    }
    ASSERT_EQ(imp.rows.size(), 1u) << c.row << (imp.skipped.empty() ? "" : ": " + imp.skipped[0].reason);
    const std::vector<std::string>& notes = imp.rows[0].notes;
    EXPECT_EQ(notes.empty() ? "" : notes[0], c.reason) << c.row;
    FT50DATAFILE doc = NewDoc();
    ASSERT_TRUE(ApplyChannelsCsv(&doc, imp, false)) << c.row;
    const std::vector<std::string> lines = Lines(ExportChannelsCsv(doc));
    bool found = false;
    const std::string want = c.exported;
    // Searches all lines, because a new document already has channel 1 in use and the row's
    // channel may come after it or replace it.
    for (const std::string& l : lines) found = found || l == want;
    // On failure it shows the last line, which is the row's channel when it lies above channel 1,
    // or the only channel line otherwise.
    EXPECT_TRUE(found) << c.row << "\n  got: " << (lines.size() > 2 ? lines.back() : lines.at(1));
  }
}

// Rows may end early: columns that are absent count as empty, and the expected export shows the
// defaults they get, such as 88.5 Hz, code 023, 5 kHz and 5.0W. Above 590 MHz the default step
// becomes 12.5 kHz, because 5 kHz is not valid there.
TEST(RadioChanCsv, FrequenciesShiftsAndBands) {
  // The limits are tried from both sides. 848.99 is refused and 849 taken, so the upper end of
  // that band is open. 590.010 passes as a multiple of 10 kHz, 600.0125 as one of 12.5 kHz, and
  // 590.015 is neither. 146.5205 does have a half kHz, but 146520.5 is no multiple of 12.5. Shifts
  // go in steps of 50 kHz, so 0.625 fails, and 991 is over the 990 MHz limit. A bad frequency is
  // reported before anything is stored.
  CheckRows({
      {"5,,146.52,,,,,,,,,,,,,,", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,split,146.5125", "5,,146.520000,split,146.512500,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.7,-,0.6", "5,,146.700000,-,0.600000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,442.4625,+,5", "5,,442.462500,+,5.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,600.0125", "5,,600.012500,,0.000000,,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,,,,,", ""},
      {"5,,590.010", "5,,590.010000,,0.000000,,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,,,,,", ""},
      {"5,,121.5,,,,,,,,,,AM", "5,,121.500000,,0.000000,,88.5,88.5,023,NN,023,,AM,5,,5.0W,,,,,", ""},
      {"5,,199.999", "5,,199.999000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,600.005", nullptr,
       "Frequency 600.005 MHz: Receive frequencies above 590MHz must be multiples of 10kHz or 12.5kHz."},
      {"5,,590.015", nullptr,
       "Frequency 590.015 MHz: Receive frequencies above 590MHz must be multiples of 10kHz or 12.5kHz."},
      {"5,,146.5205", nullptr,
       "Frequency 146.5205 MHz cannot be stored: the radio holds whole kHz and the half kHz of the 12.5 kHz "
       "raster"},
      {"5,,223.5", nullptr,
       "Frequency 223.5 MHz: Receive frequencies between 200MHz and 300MHz are not allowed."},
      {"5,,250", nullptr, "Frequency 250 MHz: Receive frequencies between 200MHz and 300MHz are not allowed."},
      {"5,,824.000", nullptr,
       "Frequency 824.000 MHz: Frequencies between 824 - 849MHZ and 869 - 894MHz are not valid"},
      {"5,,848.99", nullptr, "Frequency 848.99 MHz: Frequencies between 824 - 849MHZ and 869 - 894MHz are not valid"},
      {"5,,869", nullptr, "Frequency 869 MHz: Frequencies between 824 - 849MHZ and 869 - 894MHz are not valid"},
      {"5,,893.99", nullptr, "Frequency 893.99 MHz: Frequencies between 824 - 849MHZ and 869 - 894MHz are not valid"},
      {"5,,849", "5,,849.000000,,0.000000,,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,,,,,", ""},
      {"5,,50.1", nullptr, "Frequency 50.1 MHz is outside the radio's range, 76.000 to 999.990 MHz"},
      {"5,,1296", nullptr, "Frequency 1296 MHz is outside the radio's range, 76.000 to 999.990 MHz"},
      {"5,,0", nullptr, "Frequency 0 MHz is outside the radio's range, 76.000 to 999.990 MHz"},
      {"1,,0", nullptr, "Frequency 0 MHz is outside the radio's range, 76.000 to 999.990 MHz"},
      {"5,,99999999999999999999", nullptr,
       "Frequency 99999999999999999999 MHz is outside the radio's range, 76.000 to 999.990 MHz"},
      {"5,,146.52 MHz", nullptr, "Frequency \"146.52 MHz\" is not a number of MHz"},
      {"5,,", nullptr, "Frequency \"\" is not a number of MHz"},
      {"5,,146.52,off", nullptr,
       "Duplex \"off\" (receive only): the FT-50 cannot inhibit transmit, and the channel must not become "
       "transmit-enabled"},
      {"5,,146.52,x", nullptr, "Duplex \"x\" is not one the FT-50 has"},
      {"5,,146.52,-,0.625", nullptr, "Offset 0.625 MHz: TX Shift must be a multiple of 50 kHz"},
      {"5,,146.52,-,0.6005", nullptr, "Offset 0.6005 MHz: TX Shift must be a multiple of 50 kHz"},
      {"5,,146.52,+,991", nullptr, "Offset 991 MHz: TX Shift must 990 MHz or less"},
      {"5,,146.52,-,-0.6", nullptr, "Offset -0.6 MHz is a negative offset: use Duplex -"},
      {"5,,146.52,+,-0.6", nullptr, "Offset -0.6 MHz is a negative offset: use Duplex -"},
      // A repeater row without its Offset gets the band's usual shift.
      {"5,,146.7,-", "5,,146.700000,-,0.600000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,",
       "Duplex - with no Offset: stored with the band's usual shift, 0.600 MHz"},
      {"5,,442.5,+,", "5,,442.500000,+,5.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,",
       "Duplex + with no Offset: stored with the band's usual shift, 5.000 MHz"},
      {"5,,223.96,-", nullptr, "Frequency 223.96 MHz: Receive frequencies between 200MHz and 300MHz are not allowed."},
      {"5,,160.5,+", "5,,160.500000,+,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,",
       "Duplex + with no Offset: stored with the band's usual shift, 0.000 MHz"},
      // Locations 101 to 110 are the scan limits.
      {"101,,146.52", "101,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,",
       "Location 101 is the scan limit channel L1"},
      {"110,,146.52", "110,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,",
       "Location 110 is the scan limit channel U5"},
      {"5,,146.52,+,abc", nullptr, "Offset \"abc\" is not a number of MHz"},
      {"5,,146.52,split,50", nullptr, "Offset (split transmit) 50 MHz: A valid transmit frequency is required"},
      {"5,,146.52,split,146.003", nullptr, "Offset (split transmit) 146.003 MHz: Transmit frequency not valid"},
      {"5,,146.52,split,146.0035", nullptr, "Offset (split transmit) 146.0035 MHz: Transmit frequency not valid"},
  });
}

// A Location is used once: the first accepted row keeps the channel, and a later one is left out
// with a pointer to the earlier line.
TEST(RadioChanCsv, LocationsAndDuplicates) {
  const CsvImport imp = Import(kHeader +
                               "0,,146.52\n111,,146.52\nabc,,146.52\n,,146.52\n1.5,,146.52\n"
                               "101,,146.52\n110,,146.53\n101,,146.54\n,,,\n");
  ASSERT_EQ(imp.refusal, "");
  ASSERT_EQ(imp.skipped.size(), 6u);
  const std::vector<std::string> want = {
      "Line 2, Location 0: left out: Location is outside 1 to 110",
      "Line 3, Location 111: left out: Location is outside 1 to 110",
      "Line 4, Location abc: left out: Location is not a channel number",
      "Line 5: left out: no Location",
      "Line 6, Location 1.5: left out: Location is not a channel number",
      "Line 9, Location 101: left out: Location already given on line 7",
  };
  for (std::size_t k = 0; k < want.size(); ++k) EXPECT_EQ(CsvSkipLine(imp.skipped[k]), want[k]);
  ASSERT_EQ(imp.rows.size(), 2u);
  EXPECT_EQ(imp.rows[0].position, 100);  // L1
  EXPECT_EQ(imp.rows[1].position, 109);  // U5
  EXPECT_EQ(CsvSummary(imp.rows.size(), imp.skippedCount), "Imported 2 channels, skipped 6");
}

// The tone mode decides which column counts: Tone takes rToneFreq, so 100 wins over 67.0, and TSQL
// takes cToneFreq, so 123.0 wins over 88.5. A wrong tone or code in use leaves the row out,
// because the channel would not work as listed. With no tone mode the same columns are only
// remembered if valid: 1.0 and 2.0 quietly become 88.5.
TEST(RadioChanCsv, TonesCodesModesStepsAndPower) {
  // What the export writes after the Offset for a row that sets no tone, code, step or power.
  const std::string tail = ",,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,";
  // The c_str() pointers aim into temporary strings that live until this call ends; a table moved
  // into a named variable would be left with dangling pointers. Watts go to the nearest of 0.1,
  // 1.0, 2.5 and 5.0: 0.5 is 0.4 from 0.1 and 0.5 from 1.0, so it becomes 0.1W, while 0.6 becomes
  // 1.0W. Modes, steps and powers the radio lacks are replaced with a note and do not cost the
  // row.
  CheckRows({
      {"5,,146.52,,,Tone,88.5,", "5,,146.520000,,0.000000,Tone,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,Tone,100,67.0", "5,,146.520000,,0.000000,Tone,100.0,100.0,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,TSQL,88.5,123.0", "5,,146.520000,,0.000000,TSQL,123.0,123.0,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,Tone,88.6", nullptr, "rToneFreq \"88.6\" is not a CTCSS tone of the FT-50"},
      {"5,,146.52,,,Tone,", nullptr, "rToneFreq \"\" is not a CTCSS tone of the FT-50"},
      {"5,,146.52,,,TSQL,88.5,88.55", nullptr, "cToneFreq \"88.55\" is not a CTCSS tone of the FT-50"},
      {"5,,146.52,,,,69.3", "5,,146.520000,,0.000000,,69.3,69.3,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,,,103.5", "5,,146.520000,,0.000000,,103.5,103.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,,1.0,2.0", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,DTCS,,,23,NN", "5,,146.520000,,0.000000,DTCS,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,DTCS,,,023,NN", "5,,146.520000,,0.000000,DTCS,88.5,88.5,023,NN,023,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,DTCS,,,754,", "5,,146.520000,,0.000000,DTCS,88.5,88.5,754,NN,754,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,,,,754", "5,,146.520000,,0.000000,,88.5,88.5,754,NN,754,,FM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,DTCS,,,024,NN", nullptr, "DtcsCode \"024\" is not a DCS code of the FT-50"},
      {"5,,146.52,,,DTCS,,,23,RN", nullptr, "DtcsPolarity \"RN\": the FT-50 has only normal polarity (NN)"},
      {"5,,146.52,,,Cross", nullptr, "Tone mode \"Cross\" is not one the FT-50 has"},
      {"5,,146.52,,,TSQL-R", nullptr, "Tone mode \"TSQL-R\" is not one the FT-50 has"},
      {"5,,146.52,,,DTCS-R", nullptr, "Tone mode \"DTCS-R\" is not one the FT-50 has"},
      {"5,,146.52,,,,,,,,,,NFM", ("5,,146.520000,,0.000000" + tail).c_str(),
       "Mode \"NFM\" stored as FM: the FT-50 has one FM width"},
      {"5,,88.1,,,,,,,,,,WFM", "5,,88.100000,,0.000000,,88.5,88.5,023,NN,023,,WFM,5,,5.0W,,,,,", ""},
      {"5,,146.52,,,,,,,,,,DV", ("5,,146.520000,,0.000000" + tail).c_str(),
       "Mode \"DV\" is not one the FT-50 receives; FM used"},
      {"5,,146.52,,,,,,,,,,,12.50", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,,,,,", ""},
      {"5,,146.52,,,,,,,,,,,6.25", ("5,,146.520000,,0.000000" + tail).c_str(),
       "TStep \"6.25\" is not a step of the FT-50; 5 kHz used"},
      {"5,,600.0,,,,,,,,,,,15", "5,,600.000000,,0.000000,,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,,,,,",
       "TStep 15 kHz: 15KHz steps are not valid above 590MHz; 12.5 kHz used"},
      {"5,,600.0,,,,,,,,,,,5", "5,,600.000000,,0.000000,,88.5,88.5,023,NN,023,,FM,12.5,,5.0W,,,,,",
       "TStep 5 kHz: 5KHz steps are not valid above 590MHz; 12.5 kHz used"},
      {"5,,146.52,,,,,,,,,,,,S,0.5W", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,S,0.1W,,,,,", ""},
      {"5,,146.52,,,,,,,,,,,,,0.6W", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,1.0W,,,,,", ""},
      {"5,,146.52,,,,,,,,,,,,,1.74", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,1.0W,,,,,", ""},
      {"5,,146.52,,,,,,,,,,,,,3W", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,2.5W,,,,,", ""},
      {"5,,146.52,,,,,,,,,,,,,4.0W", ("5,,146.520000,,0.000000" + tail).c_str(), ""},
      {"5,,146.52,,,,,,,,,,,,,50W", ("5,,146.520000,,0.000000" + tail).c_str(), ""},
      {"5,,146.52,,,,,,,,,,,,,Medium", ("5,,146.520000,,0.000000" + tail).c_str(),
       "Power \"Medium\" is not a number of watts; 5.0W used"},
      {"5,,146.52,,,,,,,,,,,,,high", ("5,,146.520000,,0.000000" + tail).c_str(), ""},
      {"5,,146.52,,,,,,,,,,,,,Low", "5,,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,0.1W,,,,,",
       "Power \"Low\" taken as 0.1W"},
  });
}

// Names and comments never cost a row its place. What cannot be stored is cut or replaced, and a
// note tells the user.
TEST(RadioChanCsv, NamesAndComments) {
  // Begins at the tone columns and ends with the comma before Comment, so each case adds its
  // comment and the four commas of the empty last columns.
  const std::string tail = "88.5,88.5,023,NN,023,,FM,5,,5.0W,";
  // In a name, each character the tag lacks becomes one blank, and the cut comes after: "W1,AW"
  // turns into "W1 AW" and then "W1 A". In a comment such characters are dropped instead. The
  // comment of 30 digits, a blank and an x is cut to 31 characters, and the blank now at its end
  // goes too, which leaves 30.
  CheckRows({
      {"5,CALL,146.52", ("5,CALL,146.520000,,0.000000,," + tail + ",,,,").c_str(), ""},
      {"5,Repeater,146.52", ("5,REPE,146.520000,,0.000000,," + tail + ",,,,").c_str(),
       "Name \"Repeater\" stored as \"REPE\""},
      {"5,a|\xC3\xA9z,146.52", ("5,A  Z,146.520000,,0.000000,," + tail + ",,,,").c_str(),
       "Name \"a|\xC3\xA9z\" stored as \"A  Z\""},
      {"5,\"W1,AW\",146.52", ("5,W1 A,146.520000,,0.000000,," + tail + ",,,,").c_str(),
       "Name \"W1,AW\" stored as \"W1 A\""},
      {"5,\"AB  \",146.52", ("5,AB,146.520000,,0.000000,," + tail + ",,,,").c_str(), ""},
      {"5,|\xC3\xA9|,146.52", ("5,,146.520000,,0.000000,," + tail + ",,,,").c_str(),
       "Name \"|\xC3\xA9|\" has no character the FT-50 can show; the channel shows its frequency"},
      {"5,,146.52,,,,,,,,,,,,,,\"Club net, Tuesdays \"\"8pm\"\"\"",
       ("5,,146.520000,,0.000000,," + tail + "\"Club net, Tuesdays \"\"8pm\"\"\",,,,").c_str(), ""},
      {"5,,146.52,,,,,,,,,,,,,,0123456789012345678901234567890123",
       ("5,,146.520000,,0.000000,," + tail + "0123456789012345678901234567890,,,,").c_str(),
       "Comment cut to 31 characters"},
      // The blanks that the cut or a character left out leave at an end go.
      {"5,,146.52,,,,,,,,,,,,,,012345678901234567890123456789 x",
       ("5,,146.520000,,0.000000,," + tail + "012345678901234567890123456789,,,,").c_str(),
       "Comment cut to 31 characters"},
      {"5,,146.52,,,,,,,,,,,,,,\x01 \xE2\x82\xAC",
       ("5,,146.520000,,0.000000,," + tail + ",,,,").c_str(),
       "Comment: left out what the file cannot hold: U+0001 \xE2\x82\xAC"},
      {"5,,146.52,,,,,,,,,,,,,,caf\xC3\xA9 \xE2\x82\xAC\x01",
       ("5,,146.520000,,0.000000,," + tail + "caf\xC3\xA9,,,,").c_str(),
       "Comment: left out what the file cannot hold: \xE2\x82\xAC U+0001"},
  });
  // The stored name is also the channel's alpha text.
  const CsvImport imp = Import(kHeader + "3,ab,146.52\n");
  FT50DATAFILE doc = NewDoc();
  ASSERT_TRUE(ApplyChannelsCsv(&doc, imp, false));
  // The document keeps the name as text beside the tag in the channel's record; both must be
  // filled by the import, the text without padding.
  EXPECT_STREQ(doc.alpha[2], "AB");
  EXPECT_EQ(doc.image.mem[2].AlphaShown(), 1);
  // A name the radio can show nothing of leaves the tag off.
  ASSERT_TRUE(ApplyChannelsCsv(&doc, Import(kHeader + "3,|\xC3\xA9|,146.52\n"), false));
  // The import before this one had turned the tag on for the same channel, so 0 proves that
  // applying a row clears it and does not merely leave it alone.
  EXPECT_EQ(doc.image.mem[2].AlphaShown(), 0);
}

TEST(RadioChanCsv, WholeFiles) {
  // CRLF, a byte-order mark, columns in another order, unknown and missing
  // columns, quoted comments with commas and control characters.
  const std::string text =
      "\xEF\xBB\xBF" "Comment,Frequency,Extra,location,Name\r\n"
      "\"net, weekly\",146.94,x,2,NET\r\n"
      "\"two\tlines\",442.4625,y,3,\r\n"
      "\r\n"
      "\r\n"
      ",440.0,,999,BAD\r\n";
  // Columns are found by name in any order and in any letter case, and the unknown Extra column is
  // ignored.
  const CsvImport imp = Import(text);
  ASSERT_EQ(imp.refusal, "");
  ASSERT_EQ(imp.rows.size(), 2u);
  EXPECT_EQ(imp.rows[0].fields.comment, "net, weekly");
  EXPECT_EQ(imp.rows[0].fields.alpha, "NET");
  EXPECT_EQ(imp.rows[0].line, 2);
  EXPECT_EQ(imp.rows[1].line, 3);
  EXPECT_EQ(imp.rows[1].notes, std::vector<std::string>{"Comment: left out what the file cannot hold: U+0009"});
  ASSERT_EQ(imp.skipped.size(), 1u);
  // The two blank lines are no rows but still count as lines, so the message matches what a text
  // editor shows for the file.
  EXPECT_EQ(CsvSkipLine(imp.skipped[0]), "Line 6, Location 999: left out: Location is outside 1 to 110");

  struct Refused {
    std::string text;
    std::string refusal;
  };
  const Refused refused[] = {
      {"", kMsgCsvEmpty},
      {"\xEF\xBB\xBF\r\n\r\n", kMsgCsvEmpty},
      {"Location,Name\n1,A\n", kMsgCsvNoColumns},
      {"Name,Frequency\nA,146.52\n", kMsgCsvNoColumns},
      {"\x7F" "ELF\x02\x01\x01\0\0\0", kMsgCsvNoColumns},
      {kHeader + "1,\"open,146.52\n", "The file cannot be read: the quote opened on line 2 is never closed."},
      {kHeader + "1,\"two\nlines\",146.52,\"\n\n2,,146.52\n",
       "The file cannot be read: the quote opened on line 2 is closed only on line 3, and a field cannot hold a "
       "line break."},
  };
  for (const Refused& r : refused) {
    const CsvImport out = Import(r.text);
    EXPECT_EQ(out.refusal, r.refusal) << r.text;
    EXPECT_TRUE(out.rows.empty());
    FT50DATAFILE doc = NewDoc();
    const FT50DATAFILE before = doc;
    // Asks for a replace on purpose: a refused import must return false before the existing
    // channels are cleared.
    EXPECT_FALSE(ApplyChannelsCsv(&doc, out, true));
    EXPECT_EQ(doc, before);
  }
  // Only the header: nothing to do, and that is no refusal.
  const CsvImport none = Import(kHeader);
  EXPECT_EQ(none.refusal, "");
  EXPECT_TRUE(none.rows.empty());
  EXPECT_EQ(none.skippedCount, 0);
}

// Without replace, only the channels named in the import may change. With replace, every other
// channel is cleared, but the result must still have channel 1 in use.
TEST(RadioChanCsv, ApplyKeepsOtherChannelsAndChannel1) {
  FT50DATAFILE doc = RichDoc();
  const FT50DATAFILE before = doc;
  // Locations 2 and 60 are positions 1 and 59, the two that the loop below leaves out.
  const CsvImport imp = Import(kHeader + "2,NEW,147.000\n60,,145.500,,,,,,,,,,,,S\n");
  ASSERT_TRUE(ApplyChannelsCsv(&doc, imp, false));
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    if (i == 1 || i == 59) continue;
    EXPECT_EQ(doc.image.mem[i], before.image.mem[i]) << i;
    EXPECT_EQ(doc.image.memInfo[i], before.image.memInfo[i]) << i;
    EXPECT_STREQ(doc.comments[i], before.comments[i]) << i;
  }
  EXPECT_EQ(GetRxFreq(&doc.image.mem[1]), 147000);
  // The S in the Skip column adds the skip bit to the used and shown bits that an imported channel
  // gets.
  EXPECT_EQ(doc.image.memInfo[59], MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP);

  // Replace clears every channel first.
  FT50DATAFILE replaced = RichDoc();
  ASSERT_TRUE(ApplyChannelsCsv(&replaced, Import(kHeader + "1,,145.000\n"), true));
  for (int i = 1; i < FT50_MAX_MEM_CHANS; ++i) EXPECT_EQ(GetMemChanUsedBit(&replaced, i), 0) << i;
  EXPECT_EQ(GetRxFreq(&replaced.image.mem[0]), 145000);

  // Channel 1 must stay in use: replacing without a usable Location 1 is
  // refused and changes nothing.
  FT50DATAFILE kept = RichDoc();
  // 250.0 lies in a barred band, so the row for Location 1 is left out and only channel 2 remains.
  // Replacing would then leave channel 1 unused, hence the refusal.
  EXPECT_FALSE(ApplyChannelsCsv(&kept, Import(kHeader + "1,,250.0\n2,,146.52\n"), true));
  EXPECT_EQ(kept, RichDoc());
  // The radio's current channel follows to one in use.
  FT50DATAFILE cur = RichDoc();
  // Position 50 is in use in RichDoc but is cleared by the replace, so the current channel would
  // point at an unused one.
  cur.image.curMemChan = 50;
  ASSERT_TRUE(ApplyChannelsCsv(&cur, Import(kHeader + "1,,145.000\n"), true));
  EXPECT_EQ(cur.image.curMemChan, 0);
  // The image keeps its own copy of the current channel's info byte, which must be updated
  // together with the channel number.
  EXPECT_EQ(cur.image.curMemInfo, cur.image.memInfo[0]);
}

TEST(RadioChanCsv, TwentyMegabytesInBoundedMemory) {
  // Row after row of channels past 110: every one is counted and seen, and
  // only the first are kept.
  std::string text = kHeader;
  // Location 115 is past the last channel, so each copy of this row is left out.
  const std::string row = "115,LONGNAME,146.520000,,0.000000,,88.5,88.5,023,NN,023,,FM,5,,5.0W,comment,,,,\n";
  while (text.size() < 20u * 1024 * 1024) text += row;
  // The text is the header plus whole copies of the row, so the division has no remainder.
  const long rows = static_cast<long>((text.size() - kHeader.size()) / row.size());
  std::size_t seen = 0;
  std::istringstream in(text);
  // The callback only counts. Collecting the rows here would use the memory that the limited list
  // is meant to save.
  const CsvImport imp = ReadChannelsCsv(in, FT50_MAX_MEM_CHANS, [&](const CsvSkippedRow&) { ++seen; });
  EXPECT_EQ(imp.refusal, "");
  EXPECT_EQ(imp.skippedCount, rows);
  EXPECT_EQ(seen, static_cast<std::size_t>(rows));
  EXPECT_EQ(imp.skipped.size(), kCsvListedSkips);
  EXPECT_EQ(imp.skipped.back().line, static_cast<int>(kCsvListedSkips) + 1);

  // One endless quoted field is refused at the record limit.
  const CsvImport big = Import(kHeader + "1,\"" + std::string(20u * 1024 * 1024, 'x'));
  // The quote here is never closed either, but the length limit is met first and names the
  // refusal. It keeps a single record from growing to the size of the file.
  EXPECT_EQ(big.refusal, "The file cannot be read: the record that begins on line 2 is longer than 65536 bytes.");
}

TEST(RadioChanCsv, HostileBytesKeepEveryRowInsideTheChannels) {
  // Pieces of lists and of noise, put together at random: whatever the
  // reader makes of them, every accepted row names a channel of the
  // document, an applied import keeps channel 1, and export still works.
  const std::vector<std::string> pieces = {
      ",", "\"", "\"\"", "\r\n", "\n", "\r", "\xEF\xBB\xBF", "\xC3", "\xA9", "\xFF", std::string(1, '\0'),
      "1", "110", "111", "-1", "146.52", "442.4625", ".", "0", "99999999999999999999", "split", "+", "-",
      "off", "Tone", "TSQL", "DTCS", "88.5", "023", "NN", "AM", "WFM", "12.5", "S", "5.0W", "Location",
      "Frequency", "Duplex", "Offset", "Name", "Comment", "Tone", "TStep", "Power", "Mode", " ", "abc"};
  // The fixed seed gives the same sequence of numbers in each run, so a failing round can be
  // repeated.
  std::mt19937 rnd(7);
  std::size_t accepted = 0;
  long skipped = 0;
  for (int round = 0; round < 400; ++round) {
    // Odd rounds begin with a valid header, so that rows get past the column check. Out of 400
    // rounds, 100 hold plausible rows, 100 hold a header followed by noise, and 200 hold noise
    // alone.
    std::string text = round % 2 ? kHeader : "";
    if (round % 4 == 1) {
      // Rows of plausible fields, now and then broken by a piece of noise.
      const char* locations[] = {"1", "7", "101", "110", "111", "x"};
      const char* freqs[] = {"146.52", "442.4625", "600.0125", "250", "146.5205", ""};
      for (int r = static_cast<int>(rnd() % 30); r > 0; --r) {
        text += std::string(locations[rnd() % 6]) + ",," + freqs[rnd() % 6];
        // Fills columns 3 to 20, the rest of the 21 that kHeader names. About three in four stay
        // empty, so enough rows survive to be accepted.
        for (int c = 3; c < 21; ++c) text += "," + (rnd() % 4 ? std::string() : pieces[rnd() % pieces.size()]);
        text += rnd() % 2 ? "\n" : "\r\n";
      }
    } else {
      const int n = static_cast<int>(rnd() % 200);
      for (int k = 0; k < n; ++k) text += pieces[rnd() % pieces.size()];
    }
    const CsvImport imp = Import(text);
    accepted += imp.rows.size();
    skipped += imp.skippedCount;
    // A Location is accepted only once, so there can never be more rows than channels.
    EXPECT_LE(imp.rows.size(), static_cast<std::size_t>(FT50_MAX_MEM_CHANS));
    for (const CsvChannelRow& row : imp.rows) {
      EXPECT_GE(row.position, 0);
      EXPECT_LT(row.position, FT50_MAX_MEM_CHANS);
    }
    FT50DATAFILE doc = RichDoc();
    // Every third round asks for a replace, which may be refused when no row for channel 1 was
    // accepted. Either way the document must still export.
    if (ApplyChannelsCsv(&doc, imp, round % 3 == 0)) {
      EXPECT_EQ(GetMemChanUsedBit(&doc, 0), 1);
    }
    EXPECT_FALSE(ExportChannelsCsv(doc).empty());
  }
  // The noise reached both ends of the import.
  EXPECT_GT(accepted, 0u);
  // Without these two checks the test could pass while each round was refused outright.
  EXPECT_GT(skipped, 0);
}

}  // namespace
