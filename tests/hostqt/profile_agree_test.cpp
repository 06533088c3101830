// The desktop program keeps its profile through its Qt adapter, the command
// line on Windows through its own reader and writer without Qt: what either
// writes, the other reads unchanged, in the same file.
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

  // The Qt adapter as another program would use it: each use goes through
  // a copy under a name of its own, so nothing one use remembers of the file
  // can stand in for what is on disk.
  QString Fresh() {
    const fs::path copy = dir / ("qt-" + std::to_string(++copies) + ".ini");
    if (fs::exists(path)) fs::copy_file(path, copy);
    return QString::fromStdString(copy.string());
  }
  std::optional<std::string> QtGet(const std::string& entry) { return IniProfile(Fresh()).Get(entry); }
  void QtSet(const std::string& entry, const std::string& value) {
    const QString copy = Fresh();
    IniProfile(copy).Set(entry, value);
    fs::create_directories(fs::path(path).parent_path());
    fs::copy_file(copy.toStdString(), path, fs::copy_options::overwrite_existing);
  }

  fs::path dir;
  std::string path;
  int copies = 0;
};

// Texts the program stores (numbers, folder and file paths) and the
// characters the file format treats specially.
const char* const kValues[] = {
    "0", "12", "1", "C:\\Users\\Ham\\Radios", "\\\\server\\share\\my.tpl", "/home/ham/My Radios",
    "/home/ham/radios, old", " lead", "trail ", "semi;colon", "q\"uote", "@at", "eq=sign", "#hash",
    "caf\xc3\xa9 \xe2\x82\xac", "tab\there", "", "x\\",
};

TEST_F(ProfileAgreeTest, WhatTheQtAdapterWritesTheOwnReaderReads) {
  for (const char* v : kValues) {
    SCOPED_TRACE(v);
    QtSet("DataDir", v);
    EXPECT_EQ(FileProfile(path).Get("DataDir"), std::optional<std::string>(v));
  }
}

TEST_F(ProfileAgreeTest, WhatTheOwnWriterWritesTheQtAdapterReads) {
  for (const char* v : kValues) {
    SCOPED_TRACE(v);
    FileProfile(path).Set("DataDir", v);
    EXPECT_EQ(QtGet("DataDir"), std::optional<std::string>(v));
  }
}

TEST_F(ProfileAgreeTest, EntriesWrittenInTurnAreAllKept) {
  QtSet("Com", "2");
  FileProfile(path).Set("DataDir", "C:\\Radios");
  QtSet("TemplateFile", "C:\\Radios\\usa.tpl");
  FileProfile(path).Set("Com", "3");
  FileProfile own(path);
  for (const char* entry : {"Com", "DataDir", "TemplateFile", "UseTemplate"}) {
    SCOPED_TRACE(entry);
    EXPECT_EQ(own.Get(entry), QtGet(entry));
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
