/*
 * ASCII-only case folding, filtering, comparison and trimming. Whatever ignores case goes through
 * UpperAscii, so other bytes, accented letters among them, must match exactly.
 */
#include "radio/text.h"

char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// The limit counts characters kept, not read: with limit 2 and a filter that refuses "-", "a-bc"
// gives "AB".
std::string KeepUpperChars(std::string_view text, bool (*keep)(char), std::size_t limit) {
  std::string kept;
  for (char c : text) {
    if (kept.size() >= limit) break;
    const char upper = UpperAscii(c);
    if (keep(upper)) kept.push_back(upper);
  }
  return kept;
}

std::string ToUpperAscii(std::string s) {
  for (char& c : s) c = UpperAscii(c);
  return s;
}

bool BeginsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (prefix.size() > text.size()) return false;
  for (std::size_t k = 0; k < prefix.size(); ++k) {
    if (UpperAscii(text[k]) != UpperAscii(prefix[k])) return false;
  }
  return true;
}

// With equal sizes the prefix test covers the whole text.
bool SameTextIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && BeginsWithIgnoringCase(a, b);
}

std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  // Still a view of the caller's characters, which must outlive it.
  return s;
}
