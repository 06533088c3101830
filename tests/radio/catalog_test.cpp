/*
 * Checks the reading of gettext .mo catalogs and the lookups built on them. MoBytes lays out a
 * catalog in memory, MoCatalog::Load takes those bytes, and Find and FindPlural are then asked for
 * texts, so no catalog file is needed on disk. Tr and TrN go through one current catalog set by
 * SetCatalog, which outlives a test, so the test that uses it starts and ends with an empty one.
 * The last test covers Fill and WithName, which put pieces into a text and need no catalog.
 */
#include "radio/catalog.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace {

// The bytes of a .mo file holding these entries, in the byte order asked
// for, as msgfmt lays them out: header, the two tables, then the texts.
std::string MoBytes(std::vector<std::pair<std::string, std::string>> entries, bool bigEndian = false) {
  std::string out;
  // Appends a 32-bit number byte by byte, whatever the order of the host: 0x950412de becomes de 12
  // 04 95, or 95 04 12 de when bigEndian is set.
  auto word = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      out.push_back(static_cast<char>((v >> shift) & 0xFF));
    }
  };
  const auto n = static_cast<std::uint32_t>(entries.size());
  // The header is seven words, 28 bytes, and each table row is a length and an offset, 8 bytes.
  // With two entries the originals start at 28, the translations at 44 and the texts at 60.
  const std::uint32_t originals = 28, translations = originals + 8 * n;
  std::uint32_t text = translations + 8 * n;
  word(0x950412de);
  word(0);
  word(n);
  word(originals);
  word(translations);
  // The last two words describe the optional hash table; a size of 0 says there is none.
  word(0);
  word(0);
  std::string texts;
  std::vector<std::uint32_t> at;
  // The first pass writes the rows of the originals, the second those of the translations, while
  // the texts gather apart. The length leaves out the closing zero but the offset counts it: after
  // the empty original at 60, "Cancel" is at 61. Entries keep the order given, so callers list the
  // originals sorted, as the format wants.
  for (int pass = 0; pass < 2; ++pass) {
    for (const auto& e : entries) {
      const std::string& s = pass == 0 ? e.first : e.second;
      word(static_cast<std::uint32_t>(s.size()));
      word(text + static_cast<std::uint32_t>(texts.size()));
      texts += s;
      texts.push_back('\0');
    }
  }
  return out + texts;
}

// The entry with the empty original is the catalog's header; its Language line is what language()
// returns.
const std::pair<std::string, std::string> kHeader{"", "Content-Type: text/plain; charset=UTF-8\nLanguage: de\n"};

TEST(CatalogTest, FindsTranslationsAndLeavesOtherTextsEnglish) {
  for (bool bigEndian : {false, true}) {
    MoCatalog c;
    ASSERT_TRUE(c.Load(MoBytes({kHeader, {"Cancel", "Abbrechen"}, {"Untranslated", ""}}, bigEndian)));
    EXPECT_EQ(c.language(), "de");
    ASSERT_NE(c.Find("Cancel"), nullptr);
    EXPECT_STREQ(c.Find("Cancel"), "Abbrechen");
    // An empty translation counts as none, and the header is not handed out as the translation of
    // an empty text.
    EXPECT_EQ(c.Find("Untranslated"), nullptr);
    EXPECT_EQ(c.Find("OK"), nullptr);
    EXPECT_EQ(c.Find(""), nullptr);
  }
}

TEST(CatalogTest, PluralFormsFollowTheLanguage) {
  struct Case {
    const char* language;
    unsigned long n;
    const char* form;
  };
  // A is the first form and B the second. For 0 German takes the second and French the first,
  // while Japanese has a single form, so 5 gives A as well.
  const Case cases[] = {
      {"de", 0, "B"}, {"de", 1, "A"}, {"de", 2, "B"}, {"fr", 0, "A"}, {"fr", 1, "A"},
      {"fr", 2, "B"}, {"ja", 1, "A"}, {"ja", 5, "A"}, {"es", 2, "B"}, {"it", 1, "A"},
  };
  for (const Case& k : cases) {
    MoCatalog c;
    const std::string header = std::string("Language: ") + k.language + "\n";
    // The forms are separated by a zero byte, so the lengths are given: 10 + 1 + 11 = 22 and 1 + 1
    // + 1 = 3. Without them the strings would end at the first form. The lookup uses the singular
    // alone.
    ASSERT_TRUE(c.Load(MoBytes({{"", header}, {std::string("%d channel\0%d channels", 22), std::string("A\0B", 3)}})));
    ASSERT_NE(c.FindPlural("%d channel", k.n), nullptr) << k.language << " " << k.n;
    EXPECT_STREQ(c.FindPlural("%d channel", k.n), k.form) << k.language << " " << k.n;
  }
}

TEST(CatalogTest, RefusesBytesThatAreNoCatalog) {
  std::string good = MoBytes({kHeader, {"Cancel", "Abbrechen"}});
  std::string badMagic = good;
  badMagic[0] = 'x';
  std::string outside = good;
  // Byte 32 is the lowest byte of that offset, which goes from 60 to 240 in a file of 132 bytes.
  outside[28 + 4] = static_cast<char>(0xF0);  // the first text's offset far past the end
  std::string unended = good;
  unended.back() = 'x';  // the last text has no zero after it
  std::string hugeCount = good;
  // Byte 11 is the highest byte of the little-endian count, so 2 entries become 0x7F000002 and the
  // tables would run far beyond the file.
  hugeCount[11] = 0x7F;
  for (const std::string& bytes : {std::string(), good.substr(0, 20), badMagic, outside, unended, hugeCount}) {
    MoCatalog c;
    EXPECT_FALSE(c.Load(bytes));
    EXPECT_TRUE(c.empty());
    EXPECT_EQ(c.Find("Cancel"), nullptr);
  }
  MoCatalog c;
  EXPECT_FALSE(c.LoadFile("/nonexistent/quorlin.mo"));
}

TEST(CatalogTest, TrUsesTheCurrentCatalogAndIsEnglishWithout) {
  SetCatalog(MoCatalog());
  const char* english = "Cancel";
  // Compares the pointers, not the characters: without a translation Tr returns its argument
  // itself.
  EXPECT_EQ(Tr(english), english);  // the very text, byte for byte
  EXPECT_STREQ(TrN("%d channel", "%d channels", 1), "%d channel");
  EXPECT_STREQ(TrN("%d channel", "%d channels", 3), "%d channels");
  MoCatalog c;
  ASSERT_TRUE(c.Load(MoBytes({kHeader, {"Cancel", "Abbrechen"}})));
  SetCatalog(std::move(c));
  EXPECT_STREQ(Tr("Cancel"), "Abbrechen");
  EXPECT_EQ(Tr(std::string("Cancel")), "Abbrechen");
  EXPECT_STREQ(Tr("OK"), "OK");
  SetCatalog(MoCatalog());
  EXPECT_STREQ(Tr("Cancel"), "Cancel");
}

TEST(CatalogTest, FillPutsPiecesInOrderOrByPosition) {
  struct Case {
    const char* text;
    std::vector<std::string> args;
    const char* want;
  } const cases[] = {
      {"%s: unknown option '%s'", {"quorlin-cli", "-x"}, "quorlin-cli: unknown option '-x'"},
      {"%2$s: '%1$s' %2$s", {"a", "b"}, "b: 'a' b"},
      {"100%% of %s", {"x"}, "100% of x"},
      {"%s and %s", {"50%s", "$1%1$s%%"}, "50%s and $1%1$s%%"},  // pieces are not read
      {"%s, %s and %2$s", {"one"}, "one, %s and %2$s"},           // too few: left as written
      {"50% off %d %0$s %1$d%", {"x"}, "50% off %d %0$s %1$d%"},  // not ours: kept
      {"", {"x"}, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string_view> views(c.args.begin(), c.args.end());
    std::string got;
    // Fill is given a braced list, whose length is fixed in the source, so each number of pieces
    // needs a call of its own. A row with three pieces would need a further case.
    switch (views.size()) {
      case 1: got = Fill(c.text, {views[0]}); break;
      case 2: got = Fill(c.text, {views[0], views[1]}); break;
    }
    EXPECT_EQ(got, c.want) << c.text;
  }
  // The name goes in as it is; a %s within it is not filled again.
  EXPECT_EQ(WithName("Save changes to %s?", "a%sb"), "Save changes to a%sb?");
}

}  // namespace
