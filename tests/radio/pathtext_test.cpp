// Paths as the program holds them (UTF-8) and as Windows names files
// (UTF-16): every name comes back as it went, including names no ANSI code
// page can spell and halves of surrogate pairs Windows allows in a name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "radio/pathtext.h"

namespace {

struct NameCase {
  const char* utf8;
  std::u16string utf16;
};

// Each name in both forms; the conversion goes both ways.
const NameCase kNames[] = {
    {"radio.rdf", u"radio.rdf"},
    {"Gr\xC3\xBC\xC3\x9F" "e.rdf", u"Gr\u00FC\u00DF" "e.rdf"},
    {"Omega-\xCE\xA9.rdf", u"Omega-\u03A9.rdf"},
    {"\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xC5\x82\xC3\xB3\xC5\x91", u"\u041F\u0440\u0438\u0432\u0435\u0442 \u0142\u00F3\u0151"},
    {"\xE7\x84\xA1\xE7\xB7\x9A.rdf", u"\u7121\u7DDA.rdf"},
    // A letter beyond the first 65536: a surrogate pair.
    {"\xF0\x9F\x93\xBB.rdf", u"\U0001F4FB.rdf"},
    // Halves of a pair on their own, which Windows takes in a name.
    {"a\xED\xA0\xBD" "b", std::u16string{u'a', char16_t(0xD83D), u'b'}},
    {"a\xED\xB3\xBB", std::u16string{u'a', char16_t(0xDCFB)}},
    {"", u""},
};

TEST(PathText, NamesCrossBetweenUtf8AndUtf16Unchanged) {
  for (const NameCase& c : kNames) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(PathUtf16(c.utf8), c.utf16);
    EXPECT_EQ(PathFromUtf16(c.utf16), c.utf8);
  }
}

TEST(PathText, ABytePartOfNoCharacterBecomesTheReplacementCharacter) {
  const struct {
    const char* bytes;
    std::u16string name;
  } cases[] = {
      {"Caf\xE9.rdf", u"Caf\uFFFD.rdf"},       // Latin-1, not UTF-8
      {"x\xCE", u"x\uFFFD"},                   // cut short at the end
      {"\xC0\xAF", u"\uFFFD\uFFFD"},            // an overlong "/"
      {"\xF4\x90\x80\x80", u"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
  };
  for (const auto& c : cases) EXPECT_EQ(PathUtf16(c.bytes), c.name) << c.bytes;
}

// The file calls take the name as the program holds it: a file made under a
// name with Greek and Cyrillic letters is found under it, and a file whose
// name differs only there is left alone.
TEST(PathText, FilesAreMadeAndFoundUnderTheirOwnName) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / u8"quorlin-\u03A9-\u0416";
  fs::remove_all(dir);
  ASSERT_TRUE(fs::create_directories(dir));
  const std::string folder = PathText(dir);
  EXPECT_EQ(FsPath(folder), dir);
  { std::ofstream(dir / "Omega-O.rdf") << "look-alike"; }

  const std::string name = folder + static_cast<char>(fs::path::preferred_separator) + "Omega-\xCE\xA9 \xD0\x96.rdf";
  std::FILE* f = OpenPathFile(name, "wb");
  ASSERT_NE(f, nullptr);
  std::fputs("mine", f);
  std::fclose(f);
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(dir)) names.push_back(PathText(e.path().filename()));
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Omega-O.rdf", "Omega-\xCE\xA9 \xD0\x96.rdf"}));
  f = OpenPathFile(name, "rb");
  ASSERT_NE(f, nullptr);
  char got[8] = {};
  EXPECT_EQ(std::fread(got, 1, sizeof got, f), 4u);
  std::fclose(f);
  EXPECT_STREQ(got, "mine");
  std::ifstream alike(dir / "Omega-O.rdf");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(alike), {}), "look-alike");
  alike.close();
  fs::remove_all(dir);
}

}  // namespace
