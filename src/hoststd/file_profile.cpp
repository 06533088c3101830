#include "hoststd/file_profile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#endif

namespace fs = std::filesystem;

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string Trim(const std::string& s) {
  std::size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void AppendUtf8(std::string& out, unsigned long cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | ((cp >> 18) & 0x07)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

#ifdef _WIN32
// The program's texts are in the system's code page; the file holds UTF-8,
// as QSettings writes it.
std::string Convert(const std::string& s, UINT from, UINT to) {
  if (s.empty()) return s;
  const int wn = MultiByteToWideChar(from, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  if (wn <= 0) return s;
  std::wstring w(static_cast<std::size_t>(wn), L'\0');
  MultiByteToWideChar(from, 0, s.data(), static_cast<int>(s.size()), w.data(), wn);
  const int n = WideCharToMultiByte(to, 0, w.data(), wn, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return s;
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(to, 0, w.data(), wn, out.data(), n, nullptr, nullptr);
  return out;
}
std::string ToFile(const std::string& s) { return Convert(s, CP_ACP, CP_UTF8); }
std::string FromFile(const std::string& s) { return Convert(s, CP_UTF8, CP_ACP); }
#else
std::string ToFile(const std::string& s) { return s; }
std::string FromFile(const std::string& s) { return s; }
#endif

// The file's lines, continuation lines (a backslash at the end) joined.
std::vector<std::string> ReadLines(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A byte-order mark some editors put first.
  if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
  std::vector<std::string> lines;
  std::string line;
  for (std::size_t k = 0; k <= text.size(); ++k) {
    const char c = k < text.size() ? text[k] : '\n';
    if (c != '\n' && c != '\r') {
      line.push_back(c);
      continue;
    }
    if (c == '\r' && k + 1 < text.size() && text[k + 1] == '\n') ++k;
    if (k >= text.size() && line.empty()) break;
    lines.push_back(line);
    line.clear();
  }
  return lines;
}

bool IsSection(const std::string& line, std::string* name) {
  const std::string t = Trim(line);
  if (t.size() < 2 || t.front() != '[' || t.back() != ']') return false;
  if (name) *name = Trim(t.substr(1, t.size() - 2));
  return true;
}

// Splits "key=value"; false for blank lines, comments and lines without "=".
bool SplitEntry(const std::string& line, std::string& key, std::string& raw) {
  const std::string t = Trim(line);
  if (t.empty() || t[0] == ';' || t[0] == '#') return false;
  const std::size_t eq = t.find('=');
  if (eq == std::string::npos) return false;
  key = Trim(t.substr(0, eq));
  raw = t.substr(eq + 1);
  return !key.empty();
}

}  // namespace

std::optional<std::string> IniUnescapeValue(const std::string& raw) {
  std::vector<std::string> items;
  std::string item;
  bool quoted = false;
  bool anyQuote = false;  // the item had quotes: its blanks are its own
  std::size_t k = 0;
  while (k < raw.size() && IsBlank(raw[k])) ++k;
  auto endItem = [&] {
    items.push_back(anyQuote ? item : Trim(item));
    item.clear();
    anyQuote = false;
  };
  for (; k < raw.size(); ++k) {
    const char c = raw[k];
    if (c == '"') {
      quoted = !quoted;
      anyQuote = true;
      continue;
    }
    if (!quoted && c == ';') break;
    if (!quoted && c == ',') {
      endItem();
      while (k + 1 < raw.size() && IsBlank(raw[k + 1])) ++k;
      continue;
    }
    if (c != '\\' || k + 1 >= raw.size()) {
      item.push_back(c);
      continue;
    }
    const char e = raw[++k];
    switch (e) {
      case 'a': item.push_back('\a'); break;
      case 'b': item.push_back('\b'); break;
      case 'f': item.push_back('\f'); break;
      case 'n': item.push_back('\n'); break;
      case 'r': item.push_back('\r'); break;
      case 't': item.push_back('\t'); break;
      case 'v': item.push_back('\v'); break;
      case '"': case '\'': case '?': case '\\': item.push_back(e); break;
      case 'x': {
        unsigned long cp = 0;
        while (k + 1 < raw.size() && HexDigit(raw[k + 1]) >= 0 && cp <= 0x10FFFF)
          cp = cp * 16 + static_cast<unsigned long>(HexDigit(raw[++k]));
        AppendUtf8(item, cp);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          unsigned long cp = static_cast<unsigned long>(e - '0');
          while (k + 1 < raw.size() && raw[k + 1] >= '0' && raw[k + 1] <= '7' && cp <= 0x10FFFF)
            cp = cp * 8 + static_cast<unsigned long>(raw[++k] - '0');
          AppendUtf8(item, cp);
        }
        // Any other escaped character is dropped with its backslash.
        break;
    }
  }
  endItem();
  std::string value;
  for (std::size_t n = 0; n < items.size(); ++n) value += (n ? "," : "") + items[n];
  if (items.size() == 1 && !value.empty() && value[0] == '@') {
    if (value == "@Invalid()") return std::nullopt;
    if (value.rfind("@@", 0) == 0) value.erase(0, 1);
  }
  return value;
}

std::string IniEscapeValue(const std::string& text) {
  const std::string value = !text.empty() && text[0] == '@' ? "@" + text : text;
  bool quote = !value.empty() && (IsBlank(value.front()) || IsBlank(value.back()));
  std::string out;
  bool hexBefore = false;  // a \x escape before: a hex digit now would join it
  for (const char c : value) {
    const auto u = static_cast<unsigned char>(c);
    if (hexBefore && HexDigit(c) >= 0) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%x", u);
      out += buf;
      continue;
    }
    hexBefore = false;
    switch (c) {
      case '\\': out += "\\\\"; continue;
      case '"': out += "\\\""; continue;
      case '\a': out += "\\a"; continue;
      case '\b': out += "\\b"; continue;
      case '\f': out += "\\f"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '\t': out += "\\t"; continue;
      case '\v': out += "\\v"; continue;
      case ',': case ';': case '=': quote = true; break;
      default: break;
    }
    if (u < 0x20 || u == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\x%x", u);
      out += buf;
      hexBefore = true;
      continue;
    }
    out.push_back(c);
  }
  return quote ? "\"" + out + "\"" : out;
}

FileProfile::FileProfile() : FileProfile(DefaultPath()) {}

FileProfile::FileProfile(std::string path) : path_(std::move(path)) {}

std::string FileProfile::DefaultPath() {
#ifdef _WIN32
  char folder[MAX_PATH] = {};
  std::string base;
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) {
    base = folder;
  } else if (const char* appdata = std::getenv("APPDATA")) {
    base = appdata;
  }
  return base + "\\Quorlin\\quorlin.ini";
#else
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  if (xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.config";
  }
  return base + "/Quorlin/quorlin.ini";
#endif
}

std::optional<std::string> FileProfile::Get(const std::string& entry) {
  std::optional<std::string> found;
  bool inSection = false;
  std::string name, key, raw;
  for (const std::string& line : ReadLines(path_)) {
    if (IsSection(line, &name)) {
      inSection = name == pszProfileSection;
    } else if (inSection && SplitEntry(line, key, raw) && key == entry) {
      // A later entry of the same name wins, as in QSettings.
      found = IniUnescapeValue(raw);
    }
  }
  if (!found) return std::nullopt;
  return FromFile(*found);
}

void FileProfile::Set(const std::string& entry, const std::string& value) {
  std::vector<std::string> lines = ReadLines(path_);
  const std::string newLine = entry + "=" + IniEscapeValue(ToFile(value));
  bool inSection = false;
  std::size_t sectionEnd = std::string::npos;  // after the section's last entry
  bool replaced = false;
  std::string name, key, raw;
  for (std::size_t n = 0; n < lines.size(); ++n) {
    if (IsSection(lines[n], &name)) {
      inSection = name == pszProfileSection;
      if (inSection) sectionEnd = n + 1;
    } else if (inSection && SplitEntry(lines[n], key, raw)) {
      sectionEnd = n + 1;
      if (key == entry) {
        if (replaced) {
          lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(n--));
          --sectionEnd;
        } else {
          lines[n] = newLine;
          replaced = true;
        }
      }
    }
  }
  if (!replaced) {
    if (sectionEnd == std::string::npos) {
      if (!lines.empty() && !Trim(lines.back()).empty()) lines.emplace_back();
      lines.push_back(std::string("[") + pszProfileSection + "]");
      sectionEnd = lines.size();
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(sectionEnd), newLine);
  }

  std::error_code ec;
  const fs::path target = path_;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const fs::path tmp = target.string() + ".new";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
#ifdef _WIN32
    const char* eol = "\r\n";
#else
    const char* eol = "\n";
#endif
    for (const std::string& line : lines) out << line << eol;
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      return;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) fs::remove(tmp, ec);
}
