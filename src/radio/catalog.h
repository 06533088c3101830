// The program's translations.  Every text a user can see is looked up by
// its English text in the catalog of the chosen language, a compiled GNU
// gettext catalog (.mo file) read by the reader below; with no catalog, or
// for a text the catalog does not hold, the English text is shown as it is.
//
// Tr() translates where a text is used.  N_() only marks a text held in a
// table or a constant, so the catalog template lists it; the code that shows
// it then passes it through Tr().
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>

#define N_(text) text

class MoCatalog {
 public:
  // Reads the bytes of a .mo file (either byte order).  False when they are
  // not one, or a table or a text lies outside them; the catalog is then
  // empty.
  bool Load(std::string_view bytes);
  bool LoadFile(const std::string& path);

  // The translation, or nullptr when the catalog has none (or an empty one).
  // A text with plural forms gives its first.
  const char* Find(std::string_view msgid) const;
  // The form of a text with plural forms (found by its singular) for the
  // count n, by the language's rule; nullptr when there is none.
  const char* FindPlural(std::string_view msgid, unsigned long n) const;

  bool empty() const { return texts_.empty(); }
  std::size_t size() const { return texts_.size(); }
  // The header's "Language:" entry ("de", "ja"), empty when it has none.
  const std::string& language() const { return language_; }

 private:
  void Clear();
  // The English text (a plural entry by its singular) and its translation,
  // the plural forms one after another, each ended by a zero.
  std::unordered_map<std::string, std::string> texts_;
  std::string language_;
};

// Which plural form of a language a count takes: German, Spanish, Italian
// and English have one form for 1 and another for the rest, French the first
// for 0 and 1, Japanese a single form.
unsigned long PluralIndex(const std::string& language, unsigned long n);

// The catalog the whole program uses.  Set once at start-up, before the
// first text is shown; texts handed out by Tr stay valid until it is set
// again.
void SetCatalog(MoCatalog catalog);
const MoCatalog& CurrentCatalog();

// The translation of an English text (the text itself when there is none).
const char* Tr(const char* english);
std::string Tr(const std::string& english);
// A translated sentence with its pieces put in: each "%s" takes the next of
// args, "%1$s", "%2$s"... take that one (so a translation can put them in
// another order), and "%%" gives "%".  The pieces are put in as they are:
// a "%" or "$" in one is never read as a directive.  A directive with no
// argument left for it stays as it is written.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> args);
// A translated text with "%s" in it, the "%s" replaced by name (a file's or
// a channel's name, whatever characters it holds).
std::string WithName(const char* text, const std::string& name);
// One of two English texts by the count, translated: singular for n == 1.
const char* TrN(const char* singular, const char* plural, unsigned long n);
