#include "radio/chanclip.h"

#include <cctype>
#include <sstream>

#include "radio/chancsv.h"
#include "radio/csvreader.h"
#include "radio/memchan.h"

namespace {

std::string Field(const std::string& s) {
  if (s.find_first_of(",\"\r\n") == std::string::npos) return s;
  std::string out = "\"";
  for (char c : s) {
    if (c == '"') out += '"';
    out += c;
  }
  return out + "\"";
}

std::string Record(const std::vector<std::string>& fields) {
  std::string out;
  for (std::size_t k = 0; k < fields.size(); ++k) out += (k > 0 ? "," : "") + Field(fields[k]);
  return out + "\n";
}

bool IsLocation(const std::string& name) {
  std::string word;
  for (char c : name) {
    if (c != ' ' && c != '\t') word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return word == "location";
}

bool Blank(const std::vector<std::string>& fields) {
  for (const std::string& f : fields) {
    if (f.find_first_not_of(" \t") != std::string::npos) return false;
  }
  return true;
}

}  // namespace

std::string CopyChannelsCsv(const FT50DATAFILE& doc, const std::vector<int>& positions) {
  // The export of a copy in which only the chosen channels are in use.
  FT50DATAFILE chosen = doc;
  for (int i = 0; i < GetNumMemChans(&chosen); ++i) SetMemChanUsedBit(&chosen, i, 0);
  for (int i : positions) SetMemChanUsedBit(&chosen, i, GetMemChanUsedBit(&doc, i));
  return ExportChannelsCsv(chosen);
}

std::string PlaceChannelsCsv(const std::string& text, int first) {
  std::istringstream in(text);
  CsvReader reader(in);
  std::vector<std::string> fields;
  std::string out;
  int lines = 1;  // the line the next record of out begins on
  int location = -1;
  bool added = false;
  int next = first + 1;
  CsvReader::Result r;
  while ((r = reader.Next(fields)) == CsvReader::Result::Record) {
    for (; lines < reader.line(); ++lines) out += "\n";
    if (location < 0 && !Blank(fields)) {
      // The header.
      for (std::size_t k = 0; k < fields.size() && location < 0; ++k) {
        if (IsLocation(fields[k])) location = static_cast<int>(k);
      }
      if (location < 0) {
        fields.insert(fields.begin(), "Location");
        location = 0;
        added = true;
      }
    } else if (location >= 0 && !Blank(fields)) {
      if (added) fields.insert(fields.begin(), "");
      if (fields.size() <= static_cast<std::size_t>(location)) fields.resize(static_cast<std::size_t>(location) + 1);
      fields[static_cast<std::size_t>(location)] = std::to_string(next++);
    }
    const std::string record = Record(fields);
    out += record;
    // A quoted field may hold line ends: the next record begins after them.
    for (char c : record) lines += c == '\n' ? 1 : 0;
  }
  if (r == CsvReader::Result::Error) return text;
  return out;
}
