#include "radio/csvreader.h"
#include "radio/catalog.h"

int CsvReader::Get() {
  int ch;
  if (!pushback_.empty()) {
    ch = static_cast<unsigned char>(pushback_.back());
    pushback_.pop_back();
  } else {
    ch = in_.rdbuf()->sbumpc();
    if (ch == std::char_traits<char>::eof()) return -1;
  }
  // CR LF, LF and a lone CR all end a line; the caller sees one LF.
  if (ch == '\r') {
    const int next = in_.rdbuf()->sgetc();
    if (pushback_.empty() && next == '\n') in_.rdbuf()->sbumpc();
    ch = '\n';
  }
  if (ch == '\n') ++nextLine_;
  return ch;
}

CsvReader::Result CsvReader::Next(std::vector<std::string>& fields) {
  fields.clear();
  if (failed_) return Result::Error;
  if (!started_) {
    started_ = true;
    // A byte-order mark is dropped; any other start is read again.
    std::string head;
    static constexpr unsigned char kBom[] = {0xEF, 0xBB, 0xBF};
    for (unsigned char b : kBom) {
      const int ch = in_.rdbuf()->sgetc();
      if (ch != b) break;
      head.push_back(static_cast<char>(in_.rdbuf()->sbumpc()));
    }
    if (head.size() != sizeof kBom) pushback_.assign(head.rbegin(), head.rend());
  }
  recordLine_ = nextLine_;
  int ch = Get();
  if (ch < 0) return Result::End;

  std::size_t bytes = 0;
  auto tooLong = [&] {
    if (++bytes <= maxRecord_) return false;
    // TRANSLATORS: the line's number, then the largest record in bytes.
    error_ = Fill(Tr("the record that begins on line %s is longer than %s bytes"),
                  {std::to_string(recordLine_), std::to_string(maxRecord_)});
    failed_ = true;
    fields.clear();
    return true;
  };
  for (;;) {
    std::string field;
    if (ch == '"') {
      const int quoteLine = nextLine_;
      bool lineEnd = false;
      for (;;) {
        ch = Get();
        if (ch < 0) {
          error_ = Fill(Tr("the quote opened on line %s is never closed"), {std::to_string(quoteLine)});
          failed_ = true;
          fields.clear();
          return Result::Error;
        }
        if (tooLong()) return Result::Error;
        if (ch == '"') {
          const int quoteEnd = nextLine_;
          ch = Get();
          if (ch != '"') {  // the closing quote
            if (lineEnd && !lineEndsInQuotes_) {
              // TRANSLATORS: the line the quote opens on, then the line it closes on.
              error_ = Fill(Tr("the quote opened on line %s is closed only on line %s, and a field cannot hold a "
                               "line break"),
                            {std::to_string(quoteLine), std::to_string(quoteEnd)});
              failed_ = true;
              fields.clear();
              return Result::Error;
            }
            break;
          }
        }
        if (ch == '\n') lineEnd = true;
        field.push_back(static_cast<char>(ch));
      }
    }
    // Text outside quotes, also any after a closing quote, is taken as it
    // stands.
    while (ch >= 0 && ch != separator_ && ch != '\n') {
      if (tooLong()) return Result::Error;
      field.push_back(static_cast<char>(ch));
      ch = Get();
    }
    fields.push_back(std::move(field));
    if (ch != separator_) return Result::Record;
    if (tooLong()) return Result::Error;
    ch = Get();
  }
}
