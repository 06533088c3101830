// The template step after a clone read, run headless as the command line
// runs it: the read machine fills the document, the template is saved under
// the name typed; the file name rules, the shown name, and the data folder
// that is used while none was chosen.
#include <gtest/gtest.h>

#include "common/temp_dir.h"

#include <filesystem>
#include <fstream>

#include "clone/templates.h"
#include "clone_rig.h"
#include "radio/datafile.h"

namespace fs = std::filesystem;

namespace {

TEST(TemplateName, TypedNameIsCutToEightCharactersThenAtDotAndBlank) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"my radio.x", "my.tpl"},       {"longradio1", "longradi.tpl"}, {"", ".tpl"},
      {"Template", "Template.tpl"},   {"ab.cd ef", "ab.tpl"},         {"abcdefgh.tpl", "abcdefgh.tpl"},
      {"abcdefg x", "abcdefg.tpl"},   {" lead", ".tpl"},              {"12345678 9.x", "12345678.tpl"},
      // Letters of several bytes count as one character each and are not
      // cut in two.
      {"\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE\xD1\x81\xD1\x82\xD0\xB0\xD0\xBD\xD1\x86\xD0\xB8\xD1\x8F",
       "\xD0\xA0\xD0\xB0\xD0\xB4\xD0\xB8\xD0\xBE\xD1\x81\xD1\x82\xD0\xB0.tpl"},
      {"a\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9",
       "a\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9\xCE\xA9.tpl"},
  };
  for (const auto& [typed, file] : cases) EXPECT_EQ(TemplateFileName(typed), file) << '"' << typed << '"';
  EXPECT_EQ(TemplatePath("/data", "my radio.x"), "/data/my.tpl");
}

TEST(TemplateItem, ShowsTheFileNameOrTheLastThirtyCharacters) {
  const std::string forty = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
  const std::string thirty = forty.substr(0, 30);
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"/home/ham/radio/my.tpl", "my.tpl"}, {forty, forty.substr(10)}, {thirty, thirty}, {"", ""},
      {"/x/", ""}};
  // Thirty characters, not bytes, of a name in Greek letters.
  std::string omegas;
  for (int k = 0; k < 40; ++k) omegas += "\xCE\xA9";
  EXPECT_EQ(TemplateItemText(omegas), omegas.substr(20));
  for (const auto& [path, shown] : cases) EXPECT_EQ(TemplateItemText(path), shown) << path;
}

class CreateTemplateTest : public ::testing::Test, public CloneRig {
 protected:
  void SetUp() override { PrepareTemplateStep(dir, settings, doc); }

  // Reads the radio into the document, then saves it as typed; the save's
  // result, or -1 when the read failed.
  int Create(const std::string& typed = "Template") {
    CloneReader reader(port, clock, &doc.EdDoc.image);
    if (!host.Read(reader)) return -1;
    return SaveTemplateFile(env, host.msgs, typed);
  }
  static std::string Magic(const FT50DATAFILE& f) { return std::string(reinterpret_cast<const char*>(f.header), 3); }

  Settings settings;
  MapProfile profile;
  DocState doc;
  CloneEnv env{port, clock, settings, profile, doc};
  TempDir tmp_;
  // tmp_ must stay declared above dir, because members are initialised in declaration order and
  // dir takes its path from tmp_.
  const fs::path dir = tmp_.path();
  FT50DATA source = PatternImage(5);
};

TEST_F(CreateTemplateTest, SavesTheReadImageAsTemplate) {
  SendRadio radio(port, StreamOf(source));
  ASSERT_EQ(Create("my radio.x"), 1);
  const std::string path = (dir / "data" / "my.tpl").string();
  EXPECT_TRUE(host.msgs.shown.empty());

  ScriptedMessages loadMsgs;
  FT50DATAFILE saved;
  ASSERT_EQ(LoadTplFile(loadMsgs, &saved, path), 1);
  EXPECT_EQ(Magic(saved), "TPL");
  EXPECT_TRUE(saved.image == source);
  EXPECT_EQ(Magic(doc.EdDoc), "RDF");
  EXPECT_TRUE(doc.EdDoc.image == source);
  EXPECT_EQ(doc.bDocDirty, 1);
  EXPECT_EQ(doc.bDocNeedSaveAs, 1);
  EXPECT_EQ(doc.pszDocPath, path);
  EXPECT_EQ(settings.pszTemplateFile, path);
  EXPECT_TRUE(profile.writes.empty());  // the caller stores the choice
}

TEST_F(CreateTemplateTest, EmptyDataFolderPlacesTheTemplateInTheDocumentsFolder) {
  SendRadio radio(port, StreamOf(source));
  settings.pszDataDir.clear();
  ASSERT_EQ(Create(""), 1);
  const fs::path path = dir / "docs" / ".tpl";
  EXPECT_TRUE(fs::exists(path));
  EXPECT_EQ(settings.pszTemplateFile, path.string());
  EXPECT_TRUE(settings.pszDataDir.empty());
  EXPECT_EQ(profile.entries.count("DataDir"), 0u);
}

// The size check shows that the three old bytes were replaced by a complete data file, neither
// kept nor appended to.
TEST_F(CreateTemplateTest, ExistingTemplateIsOverwrittenWithoutAQuestion) {
  SendRadio radio(port, StreamOf(source));
  const fs::path path = dir / "data" / "Template.tpl";
  std::ofstream(path) << "old";
  ASSERT_EQ(Create(), 1);
  EXPECT_EQ(fs::file_size(path), static_cast<std::uintmax_t>(DOC_FILE_SIZE));
  EXPECT_TRUE(host.msgs.shown.empty());
}

TEST_F(CreateTemplateTest, UncreatableFileIsToldAndTheDocumentStaysUnchanged) {
  SendRadio radio(port, StreamOf(source));
  settings.pszDataDir = (dir / "no such folder").string();
  const std::string path = settings.pszDataDir + "/Template.tpl";
  EXPECT_EQ(Create(), 0);
  ASSERT_EQ(host.msgs.shown.size(), 1u);
  EXPECT_EQ(host.msgs.shown[0].text, "Cannot create file:\n" + path);
  EXPECT_EQ(host.msgs.shown[0].caption, MsgBoxErrCaption);
  EXPECT_EQ(host.msgs.shown[0].icon, MsgIcon::Error);
  EXPECT_TRUE(profile.writes.empty());
  EXPECT_EQ(settings.pszTemplateFile, path);
  EXPECT_EQ(doc.pszDocPath, path);
  EXPECT_EQ(Magic(doc.EdDoc), "RDF");
  EXPECT_EQ(doc.bDocDirty, 0);
}

}  // namespace
