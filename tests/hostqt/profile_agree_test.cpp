// The desktop program keeps its profile through QSettings, the command line
// on Windows through its own reader and writer: what either writes, the
// other reads unchanged, in the same file.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <filesystem>
#include <random>
#include <string>

#include "hostqt/ini_profile.h"
#include "hoststd/file_profile.h"

namespace fs = std::filesystem;

namespace {

class ProfileAgreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() / ("quorlin-agree-" + std::to_string(std::random_device{}()));
    fs::create_directories(dir);
    path = (dir / "Quorlin" / "quorlin.ini").string();
  }
  void TearDown() override { fs::remove_all(dir); }

  fs::path dir;
  std::string path;
};

// Texts the program stores (numbers, folder and file paths) and the
// characters the file format treats specially.
const char* const kValues[] = {
    "0", "12", "1", "C:\\Users\\Ham\\Radios", "\\\\server\\share\\my.tpl", "/home/ham/My Radios",
    "/home/ham/radios, old", " lead", "trail ", "semi;colon", "q\"uote", "@at", "eq=sign", "#hash",
    "caf\xc3\xa9 \xe2\x82\xac", "tab\there", "", "x\\",
};

TEST_F(ProfileAgreeTest, WhatQSettingsWritesTheOwnReaderReads) {
  for (const char* v : kValues) {
    SCOPED_TRACE(v);
    IniProfile(QString::fromStdString(path)).Set("DataDir", v);
    EXPECT_EQ(FileProfile(path).Get("DataDir"), std::optional<std::string>(v));
  }
}

TEST_F(ProfileAgreeTest, WhatTheOwnWriterWritesQSettingsReads) {
  for (const char* v : kValues) {
    SCOPED_TRACE(v);
    FileProfile(path).Set("DataDir", v);
    EXPECT_EQ(IniProfile(QString::fromStdString(path)).Get("DataDir"), std::optional<std::string>(v));
  }
}

TEST_F(ProfileAgreeTest, EntriesWrittenInTurnAreAllKept) {
  IniProfile(QString::fromStdString(path)).Set("Com", "2");
  FileProfile(path).Set("DataDir", "C:\\Radios");
  IniProfile(QString::fromStdString(path)).Set("TemplateFile", "C:\\Radios\\usa.tpl");
  FileProfile(path).Set("Com", "3");
  IniProfile qt(QString::fromStdString(path));
  FileProfile own(path);
  for (const char* entry : {"Com", "DataDir", "TemplateFile", "UseTemplate"}) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(own.Get(entry), qt.Get(entry));
  }
  EXPECT_EQ(own.Get("Com"), std::optional<std::string>("3"));
  EXPECT_EQ(own.Get("TemplateFile"), std::optional<std::string>("C:\\Radios\\usa.tpl"));
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
