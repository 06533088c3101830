// The profile file without Qt: what it reads from lines written by hand or
// by the desktop program, what it writes, and that it leaves the rest of
// the file be.
#include "hoststd/file_profile.h"
#include "radio/pathtext.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string Lf(std::string s) {
  std::string out;
  for (char c : s)
    if (c != '\r') out.push_back(c);
  return out;
}

class FileProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quorlin-profile-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  void Put(const std::string& text) { std::ofstream(dir / "quorlin.ini", std::ios::binary) << text; }
  std::string Path() const { return (dir / "quorlin.ini").string(); }

  fs::path dir;
};

// The file holds UTF-8, as the desktop program writes it and as the program
// holds its texts on every system.
const char* const kCafe = "caf\xc3\xa9";

TEST_F(FileProfileTest, ReadsValuesAsTheyAreTyped) {
  struct Case {
    const char* line;
    const char* value;
  };
  const Case cases[] = {
      {"Com=2", "2"},
      {"Com = 3 ", "3"},
      {"DataDir=C:\\RADIO\\data", "C:\\RADIO\\data"},
      {"DataDir=C:\\Users\\Ham\\Radios", "C:\\Users\\Ham\\Radios"},
      {"DataDir=/home/ham/My, Radio", "/home/ham/My, Radio"},
      {"DataDir=\" lead\"", " lead"},
      {"DataDir='quoted'", "quoted"},
      {"DataDir=@Rect(1 2 3 4)", "@Rect(1 2 3 4)"},
      {"DataDir=semi;colon", "semi;colon"},
      {"DataDir=caf\xc3\xa9", kCafe},
      {"DataDir=", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Put(std::string("[General]\nCom=9\n\n[Quorlin]\n") + c.line + "\n");
    const std::string entry = std::string(c.line).substr(0, 3) == "Com" ? "Com" : "DataDir";
    EXPECT_EQ(FileProfile(Path()).Get(entry), std::optional<std::string>(c.value));
  }
}

TEST_F(FileProfileTest, MissingEntriesSectionsAndFilesGiveNothing) {
  EXPECT_EQ(FileProfile(Path()).Get("Com"), std::nullopt);
  Put("[Other]\nCom=4\n; Com=5\n[Quorlin]\nDataDir=x\n");
  FileProfile p(Path());
  EXPECT_EQ(p.Get("Com"), std::nullopt);
  EXPECT_EQ(p.Get("datadir"), std::optional<std::string>("x"));  // names in any letter case
  EXPECT_EQ(p.Get("DataDir"), std::optional<std::string>("x"));
}

TEST_F(FileProfileTest, WritesEveryValueSoItReadsBackUnchanged) {
  const char* values[] = {"plain", "C:\\Users\\Ham\\Radios", "with space", " lead", "trail ", "a,b",
                          "semi;colon", "q\"uote", "\"both\"", "@at", "eq=sign", "tab\there",
                          "caf\xc3\xa9", "#hash", "", "\x01" "ab", "x\\"};
  for (const char* v : values) {
    SCOPED_TRACE(v);
    FileProfile(Path()).Set("DataDir", v);
    EXPECT_EQ(FileProfile(Path()).Get("DataDir"), std::optional<std::string>(v));
  }
}

TEST_F(FileProfileTest, ChangesOnlyItsOwnLineAndCreatesWhatIsMissing) {
  // No folder, no file: both are made.
  const fs::path nested = dir / "Quorlin" / "quorlin.ini";
  FileProfile(nested.string()).Set("Com", "1");
  EXPECT_EQ(Lf(Slurp(nested)), "[Quorlin]\nCom=1\n");

  Put("; kept\n[General]\nx=1\n\n[Quorlin]\nCom=1\nDataDir=old\nCom=7\n\n[Later]\ny=2\n");
  FileProfile p(Path());
  p.Set("Com", "2");
  p.Set("TemplateFile", "C:\\t\\my.tpl");
  EXPECT_EQ(Lf(Slurp(Path())),
            "; kept\n[General]\nx=1\n\n[Quorlin]\nCom=2\nDataDir=old\nCom=7\nTemplateFile=C:\\t\\my.tpl\n\n"
            "[Later]\ny=2\n");
  EXPECT_FALSE(fs::exists(Path() + ".new"));  // the new file replaced the old one
}

TEST_F(FileProfileTest, IsKeptInAFolderNamedBeyondAscii) {
  // A user named José Ωмега has the profile under C:\\Users\\José Ωмега:
  // the folder name as the program holds it, in UTF-8.
  const std::string user = "Jos\xc3\xa9 \xce\xa9\xd0\xbc\xd0\xb5\xd0\xb3\xd0\xb0";
  const char sep = static_cast<char>(fs::path::preferred_separator);
  const std::string path = PathText(dir) + sep + user + sep + "Quorlin" + sep + "quorlin.ini";
  FileProfile(path).Set("Com", "3");
  FileProfile(path).Set("DataDir", std::string("C:") + sep + user);
  EXPECT_EQ(FileProfile(path).Get("Com"), std::optional<std::string>("3"));
  EXPECT_EQ(FileProfile(path).Get("DataDir"), std::optional<std::string>(std::string("C:") + sep + user));
  EXPECT_EQ(Lf(Slurp(dir / u8"Jos\u00e9 \u03a9\u043c\u0435\u0433\u0430" / "Quorlin" / "quorlin.ini")),
            "[Quorlin]\nCom=3\nDataDir=C:" + std::string(1, sep) + user + "\n");
}

TEST(FileProfilePath, IsTheQuorlinFileOfTheUsersSettingsFolder) {
  const std::string path = FileProfile::DefaultPath();
#ifdef _WIN32
  const char* appdata = std::getenv("APPDATA");
  ASSERT_NE(appdata, nullptr);
  EXPECT_EQ(path, std::string(appdata) + "\\Quorlin\\quorlin.ini");
#else
  EXPECT_EQ(path.substr(path.size() - 20), "/Quorlin/quorlin.ini");
#endif
}

}  // namespace
