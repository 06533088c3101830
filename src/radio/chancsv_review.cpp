// The report of an import: the lines for left-out rows and notes, the
// summary, and the message of a refused file.
#include "radio/chancsv.h"
#include "radio/catalog.h"
#include "radio/chancsv_columns.h"

#include <algorithm>
#include <utility>

#include "radio/chantext.h"

using namespace chancsv;

std::string CsvSkipLine(const CsvSkippedRow& row) {
  // TRANSLATORS: the line's number in the file, then why the row was left out.
  if (row.location.empty()) return Fill(Tr("Line %s: left out: %s"), {std::to_string(row.line), row.reason});
  // TRANSLATORS: the line's number in the file, its Location column, then why the row was left out.
  return Fill(Tr("Line %s, Location %s: left out: %s"), {std::to_string(row.line), row.location, row.reason});
}

std::string CsvNoteLine(const CsvChannelRow& row, const std::string& note) {
  // TRANSLATORS: the line's number in the file, then a note on the row.
  if (row.location.empty()) return Fill(Tr("Line %s: %s"), {std::to_string(row.line), note});
  // TRANSLATORS: the line's number in the file, its Location column, then a note on the row.
  return Fill(Tr("Line %s, Location %s: %s"), {std::to_string(row.line), row.location, note});
}

std::string CsvPlacedLine(const CsvChannelRow& row, const FT50DATAFILE& doc) {
  return CsvNoteLine(row, Fill(Tr("to channel %s"), {GetMemChanName(&doc, row.position + 1)}));
}

std::string CsvSummary(std::size_t imported, long skipped, bool dryRun) {
  const auto n = static_cast<unsigned long>(imported);
  // TRANSLATORS: the number of channels imported, then the number of rows skipped.
  const char* text = dryRun ? TrN("Would import %s channel, skipped %s", "Would import %s channels, skipped %s", n)
                            : TrN("Imported %s channel, skipped %s", "Imported %s channels, skipped %s", n);
  return Fill(text, {std::to_string(imported), std::to_string(skipped)});
}

std::vector<std::string> CsvNameCollisions(const CsvImport& import, const FT50DATAFILE& doc) {
  // The channels each shown tag ends on, in the order the tags first come.
  std::vector<std::pair<std::string, std::vector<int>>> tags;
  for (const CsvChannelRow& row : import.rows) {
    if (!row.fields.showAlpha) continue;
    auto it = std::find_if(tags.begin(), tags.end(), [&](const auto& t) { return t.first == row.fields.alpha; });
    if (it == tags.end()) {
      tags.push_back({row.fields.alpha, {}});
      it = tags.end() - 1;
    }
    it->second.push_back(row.position);
  }
  std::vector<std::string> lines;
  for (const auto& [tag, positions] : tags) {
    if (positions.size() < 2) continue;
    // TRANSLATORS: the tag, then how many channels it stands for; the
    // channels' names follow the colon.
    std::string line = Fill(TrN("Name \"%s\" stands for %s channel:", "Name \"%s\" stands for %s channels:",
                                static_cast<unsigned long>(positions.size())),
                            {Trim(tag), std::to_string(positions.size())});
    for (std::size_t k = 0; k < positions.size(); ++k) {
      line += (k == 0 ? " " : ", ") + GetMemChanName(&doc, positions[k] + 1);
    }
    lines.push_back(line);
  }
  return lines;
}

std::string CsvRefusalText(const std::string& path, const std::string& refusal) {
  // TRANSLATORS: the file's path, then why it was refused.
  return Fill(Tr("Cannot import channels from:\n%s\n%s"), {path, refusal});
}

// Gives one byte per code point: U+00E9 becomes the byte E9, and U+20AC, beyond 8 bits, becomes a
// question mark.
std::string CsvTextToLatin1(const std::string& text) {
  std::string out;
  for (char32_t cp : DecodeUtf8(text)) out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
  return out;
}
