// Channel lists as other programs and spreadsheets hand them over: rows
// without their header line, quotes left open, names with blanks around
// them, decimal commas, UTF-16 text, and transmit frequencies the radio
// could not receive.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "radio/chancsv.h"
#include "radio/memchan.h"

namespace {

// Runs list texts through ReadChannelsCsv from a string stream and checks the refusal, the
// notices, the accepted rows and the reasons for rows left out. The tests are built around tables
// of cases: ReadText reads one text, and Read keeps the returned import next to what the report's
// callbacks were told, so a test can compare the two. Placement is by Location unless a first
// channel is given. Refusals and row counts are checked before a row is indexed, because a refused
// text has no rows. Nothing is applied to a document here.
struct Read {
  CsvImport import;
  std::vector<std::string> notices;  // as the report was told them
  int reported = 0;                  // rows the report was told of
};

// With first at 0 the placement keeps its defaults and the rows go by their Location. A first
// above 0 turns on placing from that channel, counted from 1, with every channel marked free, so
// accepted rows land one after another: first 20 gives positions 19 and 20. The callbacks hold r
// by reference and are called only while ReadChannelsCsv runs, before r is returned.
Read ReadText(const std::string& text, int first = 0, CsvSource from = CsvSource::File) {
  std::istringstream in(text);
  Read r;
  CsvReport report;
  report.onNotice = [&](const std::string& n) { r.notices.push_back(n); };
  report.onRow = [&](const CsvChannelRow&) { ++r.reported; };
  report.onSkip = [&](const CsvSkippedRow&) { ++r.reported; };
  CsvPlacement placement;
  if (first > 0) {
    placement.first = first;
    placement.inUse.assign(FT50_MAX_MEM_CHANS, false);
  }
  r.import = ReadChannelsCsv(in, FT50_MAX_MEM_CHANS, placement, report, from);
  return r;
}

// Joins the skip lines for failure messages, so that a missing row shows why it was left out
// instead of only a wrong count.
std::string Reasons(const CsvImport& imp) {
  std::string out;
  for (const CsvSkippedRow& s : imp.skipped) out += CsvSkipLine(s) + "\n";
  return out;
}

// A text may start with data instead of column names. The first line decides: if it reads as a row
// in the export's column order, the whole text is taken that way with a notice, otherwise the text
// is refused, even when a later line would make a good row, as in "just some words" followed by
// 1,,146.52.
TEST(RadioChanCsvOutside, RowsWithoutTheirHeaderAreReadInTheCopysOrder) {
  struct Case {
    const char* name;
    std::string text;
    int first;       // placed from this channel, or by Location
    CsvSource from;
    std::vector<int> positions;  // where the rows went
    const char* refusal;         // or the refusal
  };
  // The pasted rows say Locations 3 and 7, but placing from channel 20 ignores that and gives
  // positions 19 and 20. The file rows with the same Locations go to positions 2 and 6, and the
  // blank line between them does not end the list. File and clipboard have their own refusal
  // texts.
  const Case cases[] = {
      {"tab rows pasted", "3\tCALL\t146.520000\n7\t\t446.000000\t+\t5.000000\n", 20, CsvSource::Clipboard,
       {19, 20}, ""},
      {"comma rows of a file, by Location", "3,CALL,146.52\n\n7,,446.0\n", 0, CsvSource::File, {2, 6}, ""},
      {"semicolon rows with decimal commas", "3;CALL;146,520000\n", 0, CsvSource::File, {2}, ""},
      {"words, not rows, in a file", "just some words\n1,,146.52\n", 0, CsvSource::File, {}, kMsgCsvNoColumns},
      {"words, not rows, pasted", "just some words\n", 5, CsvSource::Clipboard, {}, kMsgCsvClipNoColumns},
      {"a header of other names", "Loc,Tag,Freq\n1,A,146.52\n", 5, CsvSource::Clipboard, {},
       kMsgCsvClipNoColumns},
      {"a header without Location, in a file", "Name,Frequency\nA,146.52\n", 0, CsvSource::File, {},
       kMsgCsvNoColumns},
      {"nothing but a mark, pasted", "\xEF\xBB\xBF\n", 5, CsvSource::Clipboard, {}, kMsgCsvClipEmpty},
      {"nothing but a mark, in a file", "\xEF\xBB\xBF\n", 0, CsvSource::File, {}, kMsgCsvEmpty},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.text, c.first, c.from);
    EXPECT_EQ(r.import.refusal, c.refusal) << c.name;
    std::vector<int> positions;
    for (const CsvChannelRow& row : r.import.rows) positions.push_back(row.position);
    EXPECT_EQ(positions, c.positions) << c.name << "\n" << Reasons(r.import);
    // A refused case ends here: it has no row to index below and no header notice to expect.
    if (*c.refusal != '\0') continue;
    // One notice, the first of them.
    ASSERT_FALSE(r.import.notices.empty()) << c.name;
    EXPECT_EQ(r.import.notices[0], kMsgCsvNoHeader) << c.name;
    EXPECT_EQ(r.import.rows[0].line, 1) << c.name;
  }
  // The first line is a row like the others: its name, shift and tone.
  const Read r = ReadText("3\tCALL\t146.940000\t-\t0.600000\tTone\t100.0\n", 20, CsvSource::Clipboard);
  ASSERT_EQ(r.import.rows.size(), 1u);
  EXPECT_EQ(r.import.rows[0].fields.alpha, "CALL");
  // The sign in the Duplex place and the word in the Tone place prove that the columns after
  // Frequency are also matched by position: "-" is shift mode 1 and "Tone" is tone mode 1.
  EXPECT_EQ(r.import.rows[0].fields.shiftMode, 1);
  EXPECT_EQ(r.import.rows[0].fields.toneMode, 1);
  EXPECT_EQ(r.notices, std::vector<std::string>{kMsgCsvNoHeader});
  // A header line stays a header, also when a value looks like a name.
  const Read h = ReadText("Location,Frequency,Tone,rToneFreq\n2,146.52,Tone,88.5\n");
  // The data row holds the word Tone, which is also a column name. It must neither be taken for a
  // header nor bring up the notice about a missing one.
  EXPECT_TRUE(h.import.notices.empty());
  EXPECT_EQ(h.import.rows.size(), 1u);
}

// A field cannot run over a line end, so a quote that is not closed on its own line refuses the
// text as a whole. Reading on would swallow the following rows into one field. The message names
// the line of the opening quote and, if there is one, the line where the next quote closes it.
TEST(RadioChanCsvOutside, AQuoteLeftOpenRefusesTheWholeText) {
  const std::string header = "Location,Name,Frequency,Comment\n";
  struct Case {
    const char* name;
    std::string text;
    CsvSource from;
    const char* refusal;
  };
  const Case cases[] = {
      {"a name's quote closed three lines on", header + "1,\"OPEN,146.52\n2,,146.6\n3,,146.7\n4,\"X\",146.8\n",
       CsvSource::File,
       "The file cannot be read: the quote opened on line 2 is closed only on line 5, and a field cannot hold a "
       "line break."},
      {"CR LF lines", header + "1,,146.52,\"note\r\n2,,146.6,end\"\r\n", CsvSource::File,
       "The file cannot be read: the quote opened on line 2 is closed only on line 3, and a field cannot hold a "
       "line break."},
      {"lone CR lines", header + "1,,146.52,\"note\r2,,146.6\r3,,146.7\"\r", CsvSource::File,
       "The file cannot be read: the quote opened on line 2 is closed only on line 4, and a field cannot hold a "
       "line break."},
      {"pasted", header + "1,,146.52,\"note\n2,,146.6,end\"\n", CsvSource::Clipboard,
       "The clipboard text cannot be read: the quote opened on line 2 is closed only on line 3, and a field "
       "cannot hold a line break."},
      {"never closed", header + "1,\"OPEN,146.52\n2,,146.6\n", CsvSource::File,
       "The file cannot be read: the quote opened on line 2 is never closed."},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.text, 0, c.from);
    EXPECT_EQ(r.import.refusal, c.refusal) << c.name;
    // Zero reports means the quotes were checked before any row was handed out, so a caller
    // showing rows as they arrive shows none of a refused text.
    EXPECT_EQ(r.reported, 0) << c.name;
    EXPECT_TRUE(r.import.rows.empty()) << c.name;
  }
  // Quotes closed on their own line are fine, doubled quotes too.
  const Read ok = ReadText(header + "1,\"A,B\",146.52,\"say \"\"hi\"\"\"\n");
  EXPECT_EQ(ok.import.refusal, "");
  ASSERT_EQ(ok.import.rows.size(), 1u);
  EXPECT_EQ(ok.import.rows[0].fields.comment, "say \"hi\"");
}

// Trimming happens before the cut to four characters and without a note; a note appears only when
// the stored tag differs in more than its outer blanks.
TEST(RadioChanCsvOutside, NamesAreTrimmedLikeEveryField) {
  struct Case {
    std::string row;
    const char* alpha;
    const char* note;  // the row's first note, or ""
  };
  // For "  abcde  " the blanks go first, then the cut leaves ABCD, and the note quotes the trimmed
  // name. In the last case the two accented letters turn into blanks in front of the 6, and those
  // are removed as well.
  const Case cases[] = {
      {"1, W1AW, 146.940", "W1AW", ""},
      {"1, ABC,146.52", "ABC", ""},
      {"1,\tAB\t,146.52", "AB", ""},
      {"1,\" AB \",146.52", "AB", ""},
      {"1,  abcde  ,146.52", "ABCD", "Name \"abcde\" stored as \"ABCD\""},
      // Characters the tag cannot hold leave no blank at its start.
      {"1,\xC3\xA9\xC3\xA9" "6,146.52", "6", "Name \"\xC3\xA9\xC3\xA9" "6\" stored as \"6\""},
  };
  for (const Case& c : cases) {
    const Read r = ReadText("Location,Name,Frequency\n" + c.row + "\n");
    ASSERT_EQ(r.import.rows.size(), 1u) << c.row << "\n" << Reasons(r.import);
    const CsvChannelRow& row = r.import.rows[0];
    EXPECT_EQ(row.fields.alpha, c.alpha) << c.row;
    EXPECT_EQ(row.notes.empty() ? "" : row.notes[0], c.note) << c.row;
  }
}

// A comma is read as a decimal point only when another character separates the fields and the
// number holds exactly one comma and no point. "1,145,5" and "1,145.5" stay ambiguous and are left
// out, and in a comma-separated file even a quoted "145,5" is refused.
TEST(RadioChanCsvOutside, DecimalCommasWhereTheCommaSeparatesNothing) {
  const std::string semicolons = "Location;Frequency;Duplex;Offset;Tone;rToneFreq;TStep;Power;Comment\n";
  struct Case {
    const char* name;
    std::string text;
    const char* receive;  // channel 2's, or nullptr when left out
    const char* reason;   // when left out
    const char* notice;   // the one notice, or nullptr
  };
  const char* semi = kMsgCsvDecimalCommaSemicolon;
  const Case cases[] = {
      {"frequency", semicolons + "2;145,500000\n", "145.500", nullptr, semi},
      {"every number", semicolons + "2;146,94;-;0,6;Tone;100,0;12,5;2,5W;a,b\n", "146.940", nullptr, semi},
      {"tabs", "Location\tFrequency\n2\t145,5\n", "145.500", nullptr, kMsgCsvDecimalCommaTab},
      {"decimal points stay", semicolons + "2;145.5\n", "145.500", nullptr, nullptr},
      {"two commas", semicolons + "2;1,145,5\n", nullptr, "Frequency \"1,145,5\" is not a number of MHz",
       nullptr},
      {"a comma and a point", semicolons + "2;1,145.5\n", nullptr, "Frequency \"1,145.5\" is not a number of MHz",
       nullptr},
      {"comma separator", "Location,Frequency\n2,\"145,5\"\n", nullptr, "Frequency \"145,5\" is not a number of MHz",
       nullptr},
  };
  for (const Case& c : cases) {
    const Read r = ReadText(c.text);
    ASSERT_EQ(r.import.refusal, "") << c.name;
    // A null notice means exactly none: neither plain decimal points nor a refused number may
    // bring up the decimal comma notice.
    EXPECT_EQ(r.notices, c.notice ? std::vector<std::string>{c.notice} : std::vector<std::string>{}) << c.name;
    EXPECT_EQ(r.import.notices, r.notices) << c.name;
    if (c.receive == nullptr) {
      ASSERT_EQ(r.import.skipped.size(), 1u) << c.name;
      EXPECT_EQ(r.import.skipped[0].reason, c.reason) << c.name;
      continue;
    }
    ASSERT_EQ(r.import.rows.size(), 1u) << c.name << "\n" << Reasons(r.import);
    EXPECT_EQ(r.import.rows[0].fields.receive, c.receive) << c.name;
  }
  // Each number of the row was read, and the comment kept its comma.
  const Read every = ReadText(cases[1].text);
  // Reads the "every number" case again by its index, so its place in the table matters to the
  // checks below.
  ASSERT_EQ(every.import.rows.size(), 1u);
  const ChannelFields& f = every.import.rows[0].fields;
  EXPECT_EQ(f.shift, "0.600");
  EXPECT_EQ(f.ctcss, 12);  // 100.0 Hz
  EXPECT_EQ(f.step, 2);    // 12.5 kHz
  // Low power 2 with high power off is the 2.5 W level, so the comma was also understood in
  // "2,5W", where a unit follows the number.
  EXPECT_EQ(f.lowPower, 2);
  EXPECT_EQ(f.highPower, 0);
  EXPECT_EQ(f.comment, "a,b");
  // Many rows, one notice.
  const Read many = ReadText(semicolons + "2;145,5\n3;145,6\n4;145,7\n");
  EXPECT_EQ(many.import.rows.size(), 3u);
  // The notice is about the whole text: three rows with decimal commas still give one, not three.
  EXPECT_EQ(many.notices.size(), 1u);
}

// UTF-16 of the text, little- or big-endian, after its byte-order mark.
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string out = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t u : text) {
    // Splits one code unit, not one character, so surrogate pairs pass through as two units and a
    // lone surrogate can be written on purpose.
    const char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    // The braces build a string of exactly two characters. Plain letters have a zero high byte,
    // which would end a C string early.
    out += bigEndian ? std::string{hi, lo} : std::string{lo, hi};
  }
  return out;
}

TEST(RadioChanCsvOutside, UnicodeTextOfASpreadsheetIsRead) {
  const std::u16string text = u"Location\tName\tFrequency\tComment\r\n2\tCAF\u00C9\t146.52\tCaf\u00E9 \u20AC\r\n"
                              u"3\t\t446.0\tnet \U0001F4FB\r\n";
  for (bool bigEndian : {false, true}) {
    const Read r = ReadText(Utf16(text, bigEndian));
    ASSERT_EQ(r.import.refusal, "") << bigEndian;
    EXPECT_TRUE(r.notices.empty()) << bigEndian;
    ASSERT_EQ(r.import.rows.size(), 2u) << bigEndian << "\n" << Reasons(r.import);
    EXPECT_EQ(r.import.rows[0].fields.receive, "146.520");
    EXPECT_EQ(r.import.rows[0].fields.comment, "Caf\xE9");  // Latin-1, as the file holds it
    // Notes are UTF-8 and quote what the user typed, while the stored comment is Latin-1. The
    // accented letter of the name became a blank at its end, which the note shows.
    EXPECT_EQ(r.import.rows[0].notes,
              (std::vector<std::string>{"Name \"CAF\xC3\x89\" stored as \"CAF \"",
                                        "Comment: left out what the file cannot hold: \xE2\x82\xAC"}));
    EXPECT_EQ(r.import.rows[1].line, 3);
    // The surrogate pair counts as one character that cannot be stored; the blank before it goes
    // too, leaving "net".
    EXPECT_EQ(r.import.rows[1].fields.comment, "net");
    EXPECT_EQ(r.import.rows[1].notes,
              std::vector<std::string>{"Comment: left out what the file cannot hold: \xF0\x9F\x93\xBB"});
  }
  // Broken UTF-16 loses nothing around it: a lone surrogate and a last odd
  // byte are characters that are not text.
  std::string broken = Utf16(u"Location,Frequency,Comment\n2,146.52,a\xD800z\n", false) + "x";
  const Read b = ReadText(broken);
  ASSERT_EQ(b.import.rows.size(), 1u) << Reasons(b.import);
  EXPECT_EQ(b.import.rows[0].fields.comment, "az");
  // A big file comes through the conversion's buffer in many pieces.
  std::u16string big = u"Location,Frequency\n";
  for (int k = 0; k < 3000; ++k) big += u"2,146.52\n";
  const Read many = ReadText(Utf16(big, false));
  EXPECT_EQ(many.import.rows.size(), 1u);
  EXPECT_EQ(many.import.skippedCount, 2999);
  EXPECT_EQ(many.import.skipped.back().line, 1002);
}

// The transmit frequency, worked out from Duplex and Offset, must pass the same limits as a
// receive frequency. With split the Offset is itself that frequency.
TEST(RadioChanCsvOutside, TransmitFrequenciesTheRadioCannotReceiveAreRefused) {
  struct Case {
    const char* row;
    const char* reason;  // nullptr: taken
  };
  // Traced: 146.94 - 600 gives -453.060 and 442 + 600 gives 1042.000, both outside the range, and
  // 442 - 200 gives 242.000, inside the barred 200 to 300 MHz. 446 - 250 gives 196 and is taken.
  // An empty Duplex never looks at the 600.
  const Case cases[] = {
      {"2,146.94,-,600",
       "Offset 600 MHz: the transmit frequency -453.060 MHz is one the radio cannot receive either: outside its "
       "range, 76.000 to 999.990 MHz"},
      {"2,442.0,+,600",
       "Offset 600 MHz: the transmit frequency 1042.000 MHz is one the radio cannot receive either: outside its "
       "range, 76.000 to 999.990 MHz"},
      {"2,146.5,-,146.5",
       "Offset 146.5 MHz: the transmit frequency 0.000 MHz is one the radio cannot receive either: outside its "
       "range, 76.000 to 999.990 MHz"},
      {"2,146.52,split,223.5",
       "Offset (split transmit) 223.5 MHz: the transmit frequency 223.500 MHz is one the radio cannot receive "
       "either: Receive frequencies between 200MHz and 300MHz are not allowed."},
      {"2,442.0,-,200",
       "Offset 200 MHz: the transmit frequency 242.000 MHz is one the radio cannot receive either: Receive "
       "frequencies between 200MHz and 300MHz are not allowed."},
      {"2,146.52,split,830.0",
       "Offset (split transmit) 830.0 MHz: the transmit frequency 830.000 MHz is one the radio cannot receive "
       "either: Frequencies between 824 - 849MHZ and 869 - 894MHz are not valid"},
      {"2,146.52,split,600.005",
       "Offset (split transmit) 600.005 MHz: the transmit frequency 600.005 MHz is one the radio cannot receive "
       "either: Receive frequencies above 590MHz must be multiples of 10kHz or 12.5kHz."},
      {"2,146.94,-,0.6", nullptr},
      {"2,146.52,split,446.0", nullptr},
      {"2,446.0,-,250", nullptr},  // 196 MHz is received
      {"2,146.52,,600", nullptr},  // simplex: the shift is not used
  };
  for (const Case& c : cases) {
    const Read r = ReadText(std::string("Location,Frequency,Duplex,Offset\n") + c.row + "\n");
    ASSERT_EQ(r.import.refusal, "") << c.row;
    if (c.reason == nullptr) {
      EXPECT_EQ(r.import.rows.size(), 1u) << c.row << "\n" << Reasons(r.import);
      continue;
    }
    ASSERT_EQ(r.import.skipped.size(), 1u) << c.row;
    EXPECT_EQ(r.import.skipped[0].reason, c.reason) << c.row;
  }
}

}  // namespace
