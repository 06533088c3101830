/*
 * Picks the program's language and installs its message catalog. StartLanguage passes the profile
 * entry and the system's language to ChooseLanguage, and UseLanguage then tries to load the
 * catalog CatalogPath names. The result is kept in one string behind InUse, which LanguageInUse
 * hands out.
 */
#include "forms/language.h"

#include "forms/app_paths.h"
#include "clone/profile.h"

namespace {

std::string& InUse() {
  static std::string language = "en";
  return language;
}

}  // namespace

const std::vector<LanguageRow>& ProgramLanguages() {
  // A hex escape takes in every hex digit that follows it, so the literal is split before "ais",
  // whose "a" would otherwise join the escape.
  static const std::vector<LanguageRow> rows = {
      {"en", "English"},  {"de", "Deutsch"},  {"fr", "Fran\xC3\xA7" "ais"}, {"es", "Espa\xC3\xB1ol"},
      {"it", "Italiano"}, {"ja", "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E"},
  };
  return rows;
}

const LanguageRow* FindLanguage(const std::string& code) {
  for (const LanguageRow& row : ProgramLanguages()) {
    if (code == row.code) return &row;
  }
  return nullptr;
}

std::string LanguageOfLocale(const std::string& locale) {
  // Without a separator find_first_of gives npos and substr takes the whole name. "pt_BR.UTF-8"
  // gives "pt", which is returned although the program has no such row; UseLanguage settles on
  // English if no catalog loads.
  std::string base = locale.substr(0, locale.find_first_of("_-.@"));
  for (char& c : base) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (base.empty() || base == "c" || base == "posix") return "en";
  return base;
}

std::string PosixLanguage(const char* lcAll, const char* lcMessages, const char* lang) {
  for (const char* v : {lcAll, lcMessages, lang}) {
    // A variable that is set but empty counts as unset, and the next one is tried.
    if (v != nullptr && *v != '\0') return LanguageOfLocale(v);
  }
  return "en";
}

std::string ChooseLanguage(const std::optional<std::string>& entry, const std::string& systemLanguage) {
  if (entry && (FindLanguage(*entry) != nullptr || *entry == "qps")) return *entry;
  return systemLanguage;
}

std::string CatalogPath(const std::string& moduleFile, const std::string& language) {
  const std::string bin = PathFolder(moduleFile);
  const std::string s(1, kPathSep);
#ifdef _WIN32
  const std::string root = (bin.empty() ? std::string() : bin + s) + "locale";
#else
  const std::size_t up = bin.find_last_of(kPathSeps);
  // Goes up one folder from the program's: /usr/bin gives /usr, and German is then looked for in
  // /usr/share/locale/de/LC_MESSAGES.
  const std::string prefix = up == std::string::npos ? std::string("..") : bin.substr(0, up);
  const std::string root = prefix + s + "share" + s + "locale";
#endif
  return root + s + language + s + "LC_MESSAGES" + s + "quorlin.mo";
}

std::string UseLanguage(const std::string& language, const std::string& moduleFile) {
  MoCatalog catalog;
  if (language != "en" && catalog.LoadFile(CatalogPath(moduleFile, language)) && !catalog.empty()) {
    SetCatalog(std::move(catalog));
    InUse() = language;
  } else {
    // The empty catalog also replaces one installed by an earlier call, so the messages and InUse
    // agree.
    SetCatalog(MoCatalog());
    InUse() = "en";
  }
  return InUse();
}

std::string StartLanguage(Profile& profile, const std::string& systemLanguage, const std::string& moduleFile) {
  return UseLanguage(ChooseLanguage(profile.Get(pszIniLanguage), systemLanguage), moduleFile);
}

const std::string& LanguageInUse() { return InUse(); }
