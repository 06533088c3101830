// The report of an import: the lines for left-out rows and notes, the
// summary, and the message of a refused file.
#include "radio/chancsv.h"
#include "radio/chancsv_columns.h"

using namespace chancsv;

std::string CsvSkipLine(const CsvSkippedRow& row) {
  if (row.location.empty()) return "Line " + std::to_string(row.line) + ": left out: " + row.reason;
  return "Line " + std::to_string(row.line) + ", Location " + row.location + ": left out: " + row.reason;
}

std::string CsvNoteLine(const CsvChannelRow& row, const std::string& note) {
  return "Line " + std::to_string(row.line) + ", Location " + row.location + ": " + note;
}

std::string CsvSummary(std::size_t imported, long skipped) {
  return "Imported " + std::to_string(imported) + " channels, skipped " + std::to_string(skipped);
}

std::string CsvRefusalText(const std::string& path, const std::string& refusal) {
  return "Cannot import channels from:\n" + path + "\n" + refusal;
}

std::string CsvTextToLatin1(const std::string& text) {
  std::string out;
  for (char32_t cp : DecodeUtf8(text)) out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
  return out;
}
