// The application object on the fake host with a folder of its own: the
// fixture of the start-up, document, file and Radio menu tests.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/app_rig.h"
#include "common/doc_fixture.h"
#include "common/temp_dir.h"
#include "forms/app.h"
#include "radio/datafile.h"
#include "radio/memchan.h"

namespace fs = std::filesystem;

// A document as a file on disk would hold it, with a mark in its comment.
inline FT50DATAFILE MakeDoc(const char* comment) {
  FT50DATAFILE d = NewDoc();
  std::strcpy(d.Comment(), comment);
  SyncMemCommon(&d);
  return d;
}

inline std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

inline bool SameDoc(const FT50DATAFILE& a, const FT50DATAFILE& b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::create_directories(dir / "Radios");
    host.cwd = dir.string();
  }

  std::string Put(const std::string& rel, const FT50DATAFILE& d) {
    const std::string p = (dir / rel).string();
    EXPECT_EQ(WriteDataFile(d, p), WriteResult::Ok);
    return p;
  }
  FT50DATAFILE Read(const std::string& p) {
    FT50DATAFILE d{};
    std::ifstream in(p, std::ios::binary);
    in.read(reinterpret_cast<char*>(&d), sizeof d);
    EXPECT_EQ(in.gcount(), DOC_FILE_SIZE) << p;
    return d;
  }
  // Start-up up to the message loop; the test then acts as the user.
  void Start(std::vector<std::string> args = {}) {
    host.loadIni = [this](Settings& s) {
      s.fallbackDataDir = (dir / "Documents").string();
      s.pszTemplateFile = "/somewhere/radio.tpl";
      if (loadIni) loadIni(s);
    };
    exitCode = app.StartUp(args);
  }
  // A user's change on the settings form.
  void ChangeForm() { host.form.Click(IDC_KEYBEEP); }
  FileChoice Choice(const std::string& path) { return {path, PathName(path)}; }

  TempDir tmp_;
  const fs::path dir = tmp_.path();
  AppRig rig;
  FakeAppHost& host = rig.host;
  MapProfile& profile = rig.profile;
  FakePort& port = rig.port;
  FakeLink& link = rig.link;
  QuorlinApp& app = rig.app;
  std::function<void(Settings&)> loadIni;
  int exitCode = -99;
};
