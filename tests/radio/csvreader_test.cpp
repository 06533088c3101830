// The CSV reader: quoting, line ends, the byte-order mark, line numbers and
// its two ways of failing.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "radio/csvreader.h"
#include "radio/decimal.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

// Feeds in-memory text to the CSV reader and to the decimal helpers and compares what comes back.
// ReadAll calls Next until it returns something other than Record, keeping each field list with
// the line number its record began on. Records read before an error stay in the result, and the
// error text is filled for an Error result and stays empty at the ordinary end of input.
// ParseDecimal turns text into a scaled integer and FormatDecimal does the reverse.
struct ReadOut {
  Records records;
  std::vector<int> lines;
  std::string error;
};

ReadOut ReadAll(const std::string& text, std::size_t maxRecord = CsvReader::kMaxRecordBytes) {
  std::istringstream in(text);
  CsvReader reader(in, maxRecord);
  ReadOut out;
  std::vector<std::string> fields;
  CsvReader::Result r;
  while ((r = reader.Next(fields)) == CsvReader::Result::Record) {
    out.records.push_back(fields);
    // line() belongs to the record Next has just returned, so it is read before the next call.
    out.lines.push_back(reader.line());
  }
  if (r == CsvReader::Result::Error) out.error = reader.error();
  return out;
}

TEST(RadioCsvReader, RecordsAndLineNumbers) {
  struct Case {
    const char* name;
    std::string text;
    Records records;
    std::vector<int> lines;
  };
  const Case cases[] = {
      {"LF", "a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"CRLF", "a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"lone CR", "a,b\r1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"no last line end", "a,b\n1,2", {{"a", "b"}, {"1", "2"}}, {1, 2}},
      {"byte-order mark", "\xEF\xBB\xBFLocation,b\n", {{"Location", "b"}}, {1}},
      {"a start like the mark is kept", "\xEF\xBBx,y\n", {{"\xEF\xBBx", "y"}}, {1}},
      {"empty fields", ",a,,\n", {{"", "a", "", ""}}, {1}},
      {"blank line", "a\n\nb\n", {{"a"}, {""}, {"b"}}, {1, 2, 3}},
      {"quoted comma and quote", "\"x, \"\"y\"\"\",z\n", {{"x, \"y\"", "z"}}, {1}},
      {"quoted line ends count lines", "\"one\r\ntwo\nthree\",x\nnext\n", {{"one\ntwo\nthree", "x"}, {"next"}},
       {1, 4}},
      {"empty quoted field", "\"\",a\n", {{"", "a"}}, {1}},
      {"text after a closing quote", "\"ab\"cd,e\n", {{"abcd", "e"}}, {1}},
      {"quote inside plain text", "a\"b,c\n", {{"a\"b", "c"}}, {1}},
      {"blanks are kept", " a , b \n", {{" a ", " b "}}, {1}},
      {"empty input", "", {}, {}},
      {"only the mark", "\xEF\xBB\xBF", {}, {}},
  };
  for (const Case& c : cases) {
    const ReadOut out = ReadAll(c.text);
    EXPECT_EQ(out.records, c.records) << c.name;
    EXPECT_EQ(out.lines, c.lines) << c.name;
    EXPECT_EQ(out.error, "") << c.name;
  }
}

TEST(RadioCsvReader, UnclosedQuoteAndLongRecordStopTheReader) {
  ReadOut out = ReadAll("a,b\nx,\"two\nlines\",\"never closed\nmore\n");
  EXPECT_EQ(out.records, (Records{{"a", "b"}}));
  EXPECT_EQ(out.error, "the quote opened on line 3 is never closed");

  out = ReadAll("a,b\n" + std::string(20, 'x') + "\nc\n", 16);
  EXPECT_EQ(out.records, (Records{{"a", "b"}}));
  EXPECT_EQ(out.error, "the record that begins on line 2 is longer than 16 bytes");
  // A record of exactly the limit passes, separators included.
  out = ReadAll("0123456,89abcdef\n", 16);
  // 7 + 1 + 8 = 16 bytes: the comma counts, the line end does not.
  EXPECT_EQ(out.records, (Records{{"0123456", "89abcdef"}}));
  EXPECT_EQ(out.error, "");
  out = ReadAll("\"" + std::string(40, 'q') + "\"\n", 16);
  // The limit holds inside quotes as well.
  EXPECT_EQ(out.error, "the record that begins on line 1 is longer than 16 bytes");
}

TEST(RadioDecimal, ReadsExactly) {
  struct Case {
    const char* text;
    int scale;
    DecimalStatus status;
    long long value;
  };
  // Digits beyond the scale pass only if they are zero, as nothing is rounded: 146.520000000 fits
  // scale 6, 146.5200001 does not. At scale 6 the ceiling is 1000000000 itself, stored as 10 to
  // the 15th, and 1000000001 is refused.
  const Case cases[] = {
      {"146.52", 6, DecimalStatus::Ok, 146520000},
      {"146.7", 6, DecimalStatus::Ok, 146700000},
      {"442.4625", 6, DecimalStatus::Ok, 442462500},
      {"146.520000000", 6, DecimalStatus::Ok, 146520000},
      {"146.5200001", 6, DecimalStatus::TooPrecise, 0},
      {" 0.6 ", 6, DecimalStatus::Ok, 600000},
      {"-0.6", 6, DecimalStatus::Ok, -600000},
      {"+5", 1, DecimalStatus::Ok, 50},
      {".5", 1, DecimalStatus::Ok, 5},
      {"7.", 0, DecimalStatus::Ok, 7},
      {"023", 0, DecimalStatus::Ok, 23},
      {"88.55", 1, DecimalStatus::TooPrecise, 0},
      {"", 6, DecimalStatus::Empty, 0},
      {"   ", 6, DecimalStatus::Empty, 0},
      {".", 6, DecimalStatus::NotANumber, 0},
      {"-", 6, DecimalStatus::NotANumber, 0},
      {"1.2.3", 6, DecimalStatus::NotANumber, 0},
      {"1e3", 6, DecimalStatus::NotANumber, 0},
      {"1,5", 6, DecimalStatus::NotANumber, 0},
      {"146.52 MHz", 6, DecimalStatus::NotANumber, 0},
      {"99999999999999999999", 0, DecimalStatus::TooLarge, 0},
      {"1000000001", 6, DecimalStatus::TooLarge, 0},
      {"1000000000", 6, DecimalStatus::Ok, 1000000000000000},
      {"999999999", 6, DecimalStatus::Ok, 999999999000000},
  };
  for (const Case& c : cases) {
    long long v = 0;
    EXPECT_EQ(ParseDecimal(c.text, c.scale, v), c.status) << c.text;
    // The value counts only with Ok; what v holds after a failure is not fixed here.
    if (c.status == DecimalStatus::Ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
  EXPECT_EQ(FormatDecimal(146520000, 6), "146.520000");
  EXPECT_EQ(FormatDecimal(885, 1), "88.5");
  // The magnitude is below one, so a leading zero follows the sign: -600 at scale 3 is -0.600.
  EXPECT_EQ(FormatDecimal(-600, 3), "-0.600");
  EXPECT_EQ(FormatDecimal(23, 0), "23");
}

}  // namespace
