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
  if (row.location.empty()) return Tr("Line ") + std::to_string(row.line) + Tr(": left out: ") + row.reason;
  return Tr("Line ") + std::to_string(row.line) + Tr(", Location ") + row.location + Tr(": left out: ") + row.reason;
}

std::string CsvNoteLine(const CsvChannelRow& row, const std::string& note) {
  if (row.location.empty()) return Tr("Line ") + std::to_string(row.line) + ": " + note;
  return Tr("Line ") + std::to_string(row.line) + Tr(", Location ") + row.location + ": " + note;
}

std::string CsvPlacedLine(const CsvChannelRow& row, const FT50DATAFILE& doc) {
  return CsvNoteLine(row, Tr("to channel ") + GetMemChanName(&doc, row.position + 1));
}

std::string CsvSummary(std::size_t imported, long skipped, bool dryRun) {
  return std::string(dryRun ? Tr("Would import ") : Tr("Imported ")) + std::to_string(imported) +
         (imported == 1 ? Tr(" channel") : Tr(" channels")) + Tr(", skipped ") + std::to_string(skipped);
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
    std::string line = Tr("Name \"") + Trim(tag) + Tr("\" stands for ") + std::to_string(positions.size()) + Tr(" channels:");
    for (std::size_t k = 0; k < positions.size(); ++k) {
      line += (k == 0 ? " " : ", ") + GetMemChanName(&doc, positions[k] + 1);
    }
    lines.push_back(line);
  }
  return lines;
}

std::string CsvRefusalText(const std::string& path, const std::string& refusal) {
  return Tr("Cannot import channels from:\n") + path + "\n" + refusal;
}

std::string CsvTextToLatin1(const std::string& text) {
  std::string out;
  for (char32_t cp : DecodeUtf8(text)) out.push_back(cp <= 0xFF ? static_cast<char>(cp) : '?');
  return out;
}
