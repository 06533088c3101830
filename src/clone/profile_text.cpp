#include "clone/profile_text.h"

#include <cctype>
#include <cstddef>
#include <string_view>
#include <vector>

#include "radio/text.h"

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view s) { return TrimBlanks(s); }

bool SameName(std::string_view a, std::string_view b) { return SameTextIgnoringCase(a, b); }

bool Quoted(std::string_view v) {
  return v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front();
}

// One line of the file, without its line end.
struct Line {
  std::size_t begin;  // offset of the line in the text
  std::size_t end;    // offset of its line end (or of the end of the text)
  std::string_view body;  // without a carriage return before the line end
};

std::vector<Line> Lines(const std::string& text) {
  std::vector<Line> lines;
  const std::string_view all(text);
  std::size_t at = 0;
  while (at < all.size()) {
    std::size_t end = all.find('\n', at);
    if (end == std::string_view::npos) end = all.size();
    std::string_view body = all.substr(at, end - at);
    if (!body.empty() && body.back() == '\r') body.remove_suffix(1);
    lines.push_back({at, end, body});
    at = end + 1;
  }
  return lines;
}

// The section a "[Name]" line opens, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view body) {
  const std::string_view t = Trim(body);
  if (t.empty() || t[0] != '[') return std::nullopt;
  const std::size_t close = t.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(t.substr(1, close - 1));
}

// The entry name of an "Entry=value" line, or nothing.  (A comment line
// names no entry anyone asks for: its name begins with ";".)
std::optional<std::string_view> EntryName(std::string_view body) {
  const std::size_t eq = body.find('=');
  if (eq == std::string_view::npos) return std::nullopt;
  return Trim(body.substr(0, eq));
}

// Where the first section of that name lies: its header line and the lines
// up to the next section.  first == lines.size() when there is none.
struct SectionSpan {
  std::size_t header;
  std::size_t first;
  std::size_t last;  // one past its last line
};

SectionSpan FindSection(const std::vector<Line>& lines, const std::string& section) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    const auto name = SectionName(lines[k].body);
    if (!name || !SameName(*name, section)) continue;
    std::size_t end = k + 1;
    while (end < lines.size() && !SectionName(lines[end].body)) ++end;
    return {k, k + 1, end};
  }
  return {lines.size(), lines.size(), lines.size()};
}

}  // namespace

std::optional<std::string> GetProfileText(const std::string& text, const std::string& section,
                                          const std::string& entry) {
  const std::vector<Line> lines = Lines(text);
  const SectionSpan s = FindSection(lines, section);
  for (std::size_t k = s.first; k < s.last; ++k) {
    const auto name = EntryName(lines[k].body);
    if (!name || !SameName(*name, entry)) continue;
    std::string_view value = Trim(lines[k].body.substr(lines[k].body.find('=') + 1));
    if (Quoted(value)) value = value.substr(1, value.size() - 2);
    return std::string(value);
  }
  return std::nullopt;
}

std::string SetProfileText(const std::string& text, const std::string& section, const std::string& entry,
                           const std::string& value) {
  std::string v = value.substr(0, value.find_first_of("\r\n"));
  if (!v.empty() && (IsBlank(v.front()) || IsBlank(v.back()) || Quoted(v))) v = '"' + v + '"';
  const std::vector<Line> lines = Lines(text);
  // New lines end as the file's first line does.
  const std::string eol = !lines.empty() && lines[0].end < text.size() && lines[0].end > lines[0].begin &&
                                  text[lines[0].end - 1] == '\r'
                              ? "\r\n"
                              : "\n";
  const std::string line = entry + "=" + v;

  // A last line without its line end is ended first; one ended by a lone
  // carriage return gets the line feed it lacks, so the carriage return is
  // not taken into the line's value.
  auto endLastLine = [&eol](std::string& out) {
    if (out.empty() || out.back() == '\n') return;
    out += out.back() == '\r' ? std::string("\n") : eol;
  };
  const SectionSpan s = FindSection(lines, section);
  if (s.first == lines.size() && s.header == lines.size()) {
    std::string out = text;
    endLastLine(out);
    if (!out.empty()) out += eol;
    return out + "[" + section + "]" + eol + line + eol;
  }
  for (std::size_t k = s.first; k < s.last; ++k) {
    const auto name = EntryName(lines[k].body);
    if (!name || !SameName(*name, entry)) continue;
    // Keep the line's own end (and a carriage return before it).
    const std::size_t bodyEnd = lines[k].begin + lines[k].body.size();
    return text.substr(0, lines[k].begin) + line + text.substr(bodyEnd);
  }
  // After the section's last line that is not blank.
  std::size_t after = s.header;
  for (std::size_t k = s.first; k < s.last; ++k)
    if (!Trim(lines[k].body).empty()) after = k;
  const std::size_t at = lines[after].end;
  if (at >= text.size()) {
    std::string out = text;
    if (out.empty()) out += eol;
    endLastLine(out);
    return out + line + eol;
  }
  return text.substr(0, at + 1) + line + eol + text.substr(at + 1);
}
