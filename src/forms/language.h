// Which language the program speaks, and its catalog.  The system's language
// (LC_ALL, LC_MESSAGES or LANG on POSIX systems, the user's interface
// language on Windows) is taken unless the profile entry "Language" names
// one of the program's languages; a language without a catalog is English.
// The choice is made once at start-up: a new one takes effect at the next
// start.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "radio/catalog.h"

inline constexpr const char* pszIniLanguage = "Language";
inline constexpr const char* kMsgLanguageAtNextStart =
    N_("Quorlin speaks the language chosen from its next start.\nThe help stays in English.");

struct LanguageRow {
  const char* code;  // as the profile entry holds it
  const char* name;  // in the language itself, as the choice lists it
};
// English first, then the translations, in the order the choice lists them.
const std::vector<LanguageRow>& ProgramLanguages();
// The row of code, nullptr when the program has no such language.
const LanguageRow* FindLanguage(const std::string& code);

// "de_DE.UTF-8", "de-AT" and "de" name German ("de"); "C", "POSIX", an empty
// name and "C.UTF-8" name English ("en").
std::string LanguageOfLocale(const std::string& locale);
// The POSIX system's language for messages from these variables' values
// (the first set one counts).
std::string PosixLanguage(const char* lcAll, const char* lcMessages, const char* lang);

// The language to use: the profile entry's when it names a language of the
// program (or the test language "qps"), else the system's.
std::string ChooseLanguage(const std::optional<std::string>& entry, const std::string& systemLanguage);

// Where the catalog of a language is, for the program file moduleFile:
// PREFIX/share/locale/LANG/LC_MESSAGES/quorlin.mo for PREFIX/bin/program, and
// on Windows locale\LANG\LC_MESSAGES\quorlin.mo beside the program.
std::string CatalogPath(const std::string& moduleFile, const std::string& language);

// Makes the catalog of language the program's: the language in use, "en"
// when it is English or its catalog cannot be read.
std::string UseLanguage(const std::string& language, const std::string& moduleFile);
// At start-up: the language chosen by the profile's entry or the system,
// made the program's; the language in use.
class Profile;
std::string StartLanguage(Profile& profile, const std::string& systemLanguage, const std::string& moduleFile);
// The language in use (set by UseLanguage), "en" before.
const std::string& LanguageInUse();
