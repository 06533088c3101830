/*
 * Reads a compiled gettext catalog and looks up the translations of English texts in it. Load
 * checks offsets through Reader before using them, and fills a table keyed by the English text,
 * along with the language that later picks the plural form. One shared catalog, held by Current,
 * answers Tr and TrN, which fall back to the English when it has no translation. Fill then puts
 * names and numbers into a text, taking numbered directives so that a translation can reorder
 * them.
 */
#include "radio/catalog.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <utility>

#include "radio/pathtext.h"

namespace {

constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::uint32_t kMagicSwapped = 0xde120495;

// Reverses the four bytes: 0xde120495 becomes 0x950412de.
std::uint32_t Swap(std::uint32_t v) {
  return (v >> 24) | ((v >> 8) & 0xFF00u) | ((v << 8) & 0xFF0000u) | (v << 24);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Word(std::size_t offset, std::uint32_t& out) const {
    // Testing the offset first keeps the subtraction from wrapping. The loop below takes the
    // lowest byte first on any machine; Swap corrects the value for a catalog of the other byte
    // order.
    if (offset > bytes_.size() || bytes_.size() - offset < 4) return false;
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(bytes_[offset + static_cast<std::size_t>(i)]);
    out = swapped_ ? Swap(v) : v;
    return true;
  }
  void SetSwapped(bool s) { swapped_ = s; }
  // The string of a table entry (length, offset), which must end in a zero
  // inside the file.
  bool Text(std::size_t table, std::uint32_t index, std::string& out) const {
    std::uint32_t length = 0, offset = 0;
    const std::size_t entry = table + static_cast<std::size_t>(index) * 8;
    if (!Word(entry, length) || !Word(entry + 4, offset)) return false;
    // The "<=" leaves room for the closing zero: 5 bytes at offset 95 need a file of at least 101.
    if (offset > bytes_.size() || bytes_.size() - offset <= length) return false;
    if (bytes_[offset + length] != '\0') return false;
    out.assign(bytes_.substr(offset, length));
    return true;
  }

 private:
  std::string_view bytes_;
  bool swapped_ = false;
};

// The value of one "Name: value" line of a catalog's header.
std::string HeaderField(const std::string& header, std::string_view name) {
  std::size_t at = 0;
  while (at < header.size()) {
    std::size_t end = header.find('\n', at);
    if (end == std::string::npos) end = header.size();
    std::string_view line(header.data() + at, end - at);
    // The colon test keeps "Language" from matching a "Language-Team:" line.
    if (line.substr(0, name.size()) == name && line.size() > name.size() && line[name.size()] == ':') {
      line.remove_prefix(name.size() + 1);
      while (!line.empty() && line.front() == ' ') line.remove_prefix(1);
      while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.remove_suffix(1);
      return std::string(line);
    }
    at = end + 1;
  }
  return {};
}

// "de_DE" and "de-DE" name the language "de".
std::string BaseLanguage(const std::string& language) {
  return language.substr(0, language.find_first_of("_-@."));
}

MoCatalog& Current() {
  static MoCatalog catalog;
  return catalog;
}

}  // namespace

// Zero is where the rules differ: "fr" gives index 0 for it, "de" gives 1. An unknown or empty
// language follows the last rule.
unsigned long PluralIndex(const std::string& language, unsigned long n) {
  const std::string base = BaseLanguage(language);
  if (base == "ja") return 0;
  if (base == "fr") return n > 1 ? 1 : 0;
  return n != 1 ? 1 : 0;
}

void MoCatalog::Clear() {
  texts_.clear();
  language_.clear();
}

bool MoCatalog::Load(std::string_view bytes) {
  Clear();
  Reader r(bytes);
  std::uint32_t magic = 0;
  if (!r.Word(0, magic)) return false;
  if (magic == kMagicSwapped) {
    r.SetSwapped(true);
  } else if (magic != kMagic) {
    return false;
  }
  std::uint32_t revision = 0, count = 0, originals = 0, translations = 0;
  if (!r.Word(4, revision) || (revision >> 16) > 1 || !r.Word(8, count) || !r.Word(12, originals) ||
      !r.Word(16, translations)) {
    return false;
  }
  // An entry takes 8 bytes in a table, so an 800-byte file cannot hold more than 100.
  if (count > bytes.size() / 8) return false;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::string id, text;
    if (!r.Text(originals, i, id) || !r.Text(translations, i, text)) {
      // One bad entry discards those already read, so a catalog is loaded whole or left empty.
      Clear();
      return false;
    }
    // A plural entry's key is its singular: drop the plural after the zero.
    const std::size_t zero = id.find('\0');
    if (zero != std::string::npos) id.resize(zero);
    // The entry with the empty id is the header; FindPlural needs the language it names.
    if (id.empty()) {
      language_ = BaseLanguage(HeaderField(text, "Language"));
      continue;
    }
    // An empty translation is left out so that the lookup fails and the English is shown. The text
    // keeps the zeros between its plural forms.
    if (!text.empty()) texts_.emplace(std::move(id), std::move(text));
  }
  return true;
}

bool MoCatalog::LoadFile(const std::string& path) {
  Clear();
  std::ifstream in(FsPath(path), std::ios::binary);
  if (!in) return false;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return false;
  return Load(bytes);
}

const char* MoCatalog::Find(std::string_view msgid) const {
  const auto it = texts_.find(std::string(msgid));
  return it != texts_.end() ? it->second.c_str() : nullptr;
}

const char* MoCatalog::FindPlural(std::string_view msgid, unsigned long n) const {
  const auto it = texts_.find(std::string(msgid));
  if (it == texts_.end()) return nullptr;
  // The forms follow one another, each ended by a zero; a form the catalog
  // lacks leaves the English text.
  const std::string& forms = it->second;
  std::size_t at = 0;
  // For "de" and n = 5 the index is 1. In "Datei", a zero, "Dateien", the zero is at 5, so at
  // becomes 6 and the result runs from there to the next zero.
  for (unsigned long k = PluralIndex(language_, n); k > 0; --k) {
    at = forms.find('\0', at);
    if (at == std::string::npos) return nullptr;
    ++at;
  }
  return at < forms.size() ? forms.c_str() + at : nullptr;
}

// Pointers that Tr or TrN took from the old catalog must not be used after this.
void SetCatalog(MoCatalog catalog) { Current() = std::move(catalog); }

const MoCatalog& CurrentCatalog() { return Current(); }

const char* Tr(const char* english) {
  const char* t = Current().Find(english);
  return t ? t : english;
}

// Returns a copy, so the result outlives both the argument and the catalog.
std::string Tr(const std::string& english) {
  const char* t = Current().Find(english);
  return t ? std::string(t) : english;
}

const char* TrN(const char* singular, const char* plural, unsigned long n) {
  const char* t = Current().FindPlural(singular, n);
  if (t) return t;
  // The fallback follows the English rule, whatever the catalog's language.
  return n == 1 ? singular : plural;
}

// "%s" takes the next argument in turn, and a numbered directive does not advance that count:
// "%2$s: %s" with "a" and "b" gives "b: a".
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args) {
  std::string out;
  out.reserve(text.size());
  std::size_t next = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t percent = text.find('%', at);
    if (percent == std::string_view::npos) break;
    out.append(text.substr(at, percent - at));
    at = percent + 1;
    if (at < text.size() && text[at] == '%') {
      out.push_back('%');
      ++at;
      continue;
    }
    // "%s", or "%N$s" with N counted from 1.
    std::size_t index = 0;
    std::size_t end = at;
    if (end < text.size() && text[end] == 's') {
      index = next++;
      ++end;
    } else {
      std::size_t n = 0;
      // The bound on n stops a long run of digits from overflowing.
      while (end < text.size() && text[end] >= '0' && text[end] <= '9' && n < 1000) {
        n = n * 10 + static_cast<std::size_t>(text[end++] - '0');
      }
      if (n == 0 || text.substr(end, 2) != "$s") {
        out.push_back('%');  // not a directive of ours: kept as written
        continue;
      }
      index = n - 1;
      end += 2;
    }
    if (index < args.size()) {
      // Inserted text is not scanned again, so a "%" in a path stays as it is.
      out.append(args.begin()[index]);
    } else {
      // A directive without an argument stays visible in the text.
      out.append(text.substr(percent, end - percent));
    }
    at = end;
  }
  if (at < text.size()) out.append(text.substr(at));
  return out;
}

std::string WithName(const char* text, const std::string& name) { return Fill(text, {name}); }
