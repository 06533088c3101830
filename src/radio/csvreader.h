// A reader of comma-separated text as other programs write it: fields
// separated by commas (or another separator: semicolons, tabs), records by CR LF or LF (a lone CR too), a field in
// double quotes may hold commas, line ends and doubled quotes.  A UTF-8
// byte-order mark at the very start is dropped.
//
// Where no field may hold a line end, a quote left open by mistake would
// swallow the lines up to the next quote into one field; with
// lineEndsInQuotes false such a field is an error naming both lines.
//
// It reads one record at a time from a stream and never holds more than one
// record, whose size it limits, so a file of any size is read in bounded
// memory.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

class CsvReader {
 public:
  // The longest record accepted, in bytes, separators included.
  static constexpr std::size_t kMaxRecordBytes = 64 * 1024;

  explicit CsvReader(std::istream& in, std::size_t maxRecordBytes = kMaxRecordBytes, char separator = ',',
                     bool lineEndsInQuotes = true)
      : in_(in), maxRecord_(maxRecordBytes), separator_(separator), lineEndsInQuotes_(lineEndsInQuotes) {}

  enum class Result { Record, End, Error };
  // The next record's fields.  End when the input is used up; Error when a
  // record is too long, a quoted field never closes or holds a line end
  // where none may (error() says which),
  // after which the reader stays at Error.
  Result Next(std::vector<std::string>& fields);

  // The line on which the last record began (1 for the first line).
  int line() const { return recordLine_; }
  const std::string& error() const { return error_; }

 private:
  int Get();  // next byte, or -1 at the end; counts lines

  std::istream& in_;
  std::size_t maxRecord_;
  char separator_;
  bool lineEndsInQuotes_;
  int nextLine_ = 1;
  int recordLine_ = 0;
  bool started_ = false;
  bool failed_ = false;
  std::string pushback_;  // bytes read ahead, the next one last
  std::string error_;
};
