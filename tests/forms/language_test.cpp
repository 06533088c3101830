#include "forms/language.h"

#include <string>

#include <gtest/gtest.h>

#include "forms/app_host.h"
#include "map_profile.h"

namespace {

TEST(LanguageTest, TheSystemsLocaleNamesTheLanguage) {
  struct Case {
    const char* locale;
    const char* language;
  };
  const Case cases[] = {
      {"de_DE.UTF-8", "de"}, {"fr_CA", "fr"}, {"es-MX", "es"}, {"it", "it"},     {"ja_JP.eucJP", "ja"},
      {"C", "en"},           {"POSIX", "en"}, {"C.UTF-8", "en"}, {"", "en"},     {"sv_SE@euro", "sv"},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.locale;
  // LC_ALL before LC_MESSAGES before LANG; an empty one does not count.
  EXPECT_EQ(PosixLanguage("fr_FR", "de_DE", "ja_JP"), "fr");
  EXPECT_EQ(PosixLanguage("", "de_DE", "ja_JP"), "de");
  EXPECT_EQ(PosixLanguage(nullptr, nullptr, "ja_JP.UTF-8"), "ja");
  EXPECT_EQ(PosixLanguage(nullptr, nullptr, nullptr), "en");
}

TEST(LanguageTest, TheProfileEntryOverridesTheSystem) {
  EXPECT_EQ(ChooseLanguage(std::nullopt, "de"), "de");
  EXPECT_EQ(ChooseLanguage(std::string("ja"), "de"), "ja");
  EXPECT_EQ(ChooseLanguage(std::string("en"), "de"), "en");
  // An entry naming no language of the program leaves the system's.
  EXPECT_EQ(ChooseLanguage(std::string("klingon"), "fr"), "fr");
  EXPECT_EQ(ChooseLanguage(std::string(""), "it"), "it");
}

TEST(LanguageTest, CatalogsAreFoundBesideTheProgram) {
#ifdef _WIN32
  EXPECT_EQ(CatalogPath("C:\\Quorlin\\quorlin.exe", "de"), "C:\\Quorlin\\locale\\de\\LC_MESSAGES\\quorlin.mo");
#else
  EXPECT_EQ(CatalogPath("/usr/bin/quorlin", "de"), "/usr/share/locale/de/LC_MESSAGES/quorlin.mo");
#endif
}

// The build's pseudo-language catalog, beside the built programs.
std::string BuiltProgram() { return std::string(QUORLIN_TEST_BIN) + "/quorlin"; }

TEST(LanguageTest, StartUpLoadsTheChosenCatalogAndEnglishIsTodaysText) {
  MapProfile profile;
  profile.entries[pszIniLanguage] = "qps";
  EXPECT_EQ(StartLanguage(profile, "en", BuiltProgram()), "qps");
  EXPECT_EQ(LanguageInUse(), "qps");
  EXPECT_STREQ(Tr(kMsgCannotCreateWindow), "[Çàññöţ çŕéàţé ŵîñđöŵ······]");

  // No entry and an English system: no catalog, the very English texts.
  profile.entries.clear();
  EXPECT_EQ(StartLanguage(profile, "en", BuiltProgram()), "en");
  EXPECT_EQ(Tr(kMsgCannotCreateWindow), kMsgCannotCreateWindow);
  // A language whose catalog is missing is English too.
  EXPECT_EQ(StartLanguage(profile, "sv", BuiltProgram()), "en");
  EXPECT_EQ(StartLanguage(profile, "qps", "/nowhere/bin/quorlin"), "en");
  EXPECT_EQ(Tr(kMsgCannotCreateWindow), kMsgCannotCreateWindow);
}

}  // namespace
