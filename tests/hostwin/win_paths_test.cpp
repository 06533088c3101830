// Names the system's ANSI code page cannot spell, on their way through the
// Win32 program: the command line, the title, the files opened last, Save
// As's chooser, the profile and a second start's handover all carry the
// name the user gave, and a file whose name differs only in those letters
// is never touched.
#include <gtest/gtest.h>

#include "hostwin/win32.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "forms/dlg_main.h"
#include "forms/menu.h"
#include "hoststd/file_profile.h"
#include "hoststd/win_serial_port.h"
#include "hostwin/win_app.h"
#include "hostwin/win_text.h"
#include "radio/datafile.h"
#include "radio/pathtext.h"
#include "win_test_util.h"

namespace {

std::wstring TempFolder(const wchar_t* name) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::wstring dir = std::wstring(temp) + name;
  CreateDirectoryW(dir.c_str(), nullptr);
  return dir;
}

// A file's bytes, read by its UTF-16 name without the program's help.
std::string ReadW(const std::wstring& path) {
  std::string bytes;
  if (std::FILE* f = _wfopen(path.c_str(), L"rb")) {
    char buf[4096];
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) bytes.append(buf, n);
    std::fclose(f);
  }
  return bytes;
}

void WriteW(const std::wstring& path, const std::string& bytes) {
  std::FILE* f = _wfopen(path.c_str(), L"wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
}

// The program's UTF-8 of a name, worked out without the host's conversion.
std::string Utf8(const std::wstring& name) { return PathText(std::filesystem::path(name)); }

std::wstring MenuItemText(HWND main, int command) {
  wchar_t text[512] = {};
  GetMenuStringW(GetMenu(main), static_cast<UINT>(command), text, 511, MF_BYCOMMAND);
  return text;
}

// A file named on the command line relative to the current folder, both
// with letters beyond ASCII (as Explorer and a command prompt in such a
// folder hand them over): it opens, under its own name.
TEST(WinNames, AFileInTheCurrentFolderNamedBeyondAsciiOpens) {
  const std::wstring dirW = TempFolder(L"quorlin-Mes donn\u00e9es \u0416");
  const std::string dir = NarrowPath(dirW);
  const std::string name = "Caf\xc3\xa9 \xe2\x80\x93 \xce\xa9.rdf";
  const std::string file = dir + "\\" + name;
  FT50DATAFILE doc{};
  InitNewDocHeader(&doc);
  std::strcpy(doc.Comment(), "opened");
  ASSERT_EQ(WriteDataFile(doc, file), WriteResult::Ok);
  ASSERT_NE(GetFileAttributesW((dirW + L"\\Caf\u00e9 \u2013 \u03a9.rdf").c_str()), INVALID_FILE_ATTRIBUTES);
  FileProfile profile(dir + "\\quorlin.ini");
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  SetCurrentDirectoryW(dirW.c_str());
  WinSerialPort serial;
  WinApp host(GetModuleHandleW(nullptr), profile, serial, SystemClock(), WinAppOptions{});
  QuorlinApp& app = host.app();
  std::vector<std::string> shown;
  Answerer::Arm(L"Quorlin", [&](HWND box) {
    shown = StaticTexts(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  app.documents().OpenCmdLineFile({name});
  KillTimer(nullptr, 0);
  Answerer::done = true;
  SetCurrentDirectoryW(before);
  EXPECT_TRUE(shown.empty()) << shown.back();
  EXPECT_EQ(app.doc().pszDocPath, file);
  EXPECT_EQ(app.doc().pszDocName, name);
  EXPECT_STREQ(app.doc().Doc.Comment(), "opened");
  DeleteFileW(WidenPath(file).c_str());
  DeleteFileW((dirW + L"\\quorlin.ini").c_str());
}

// A file that is not there is named in the message as the user spelt it.
TEST(WinNames, AMissingFileIsNamedInTheMessageAsSpelt) {
  const std::wstring dirW = TempFolder(L"quorlin-\u0416");
  const std::string file = NarrowPath(dirW) + "\\Gr\xc3\xbc\xc3\x9f" "e \xce\xa9.rdf";
  FileProfile profile(NarrowPath(dirW) + "\\quorlin.ini");
  WinSerialPort serial;
  WinApp host(GetModuleHandleW(nullptr), profile, serial, SystemClock(), WinAppOptions{});
  std::vector<std::string> shown;
  Answerer::Arm(L"Quorlin", [&](HWND box) {
    shown = StaticTexts(box);
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  host.app().documents().OpenCmdLineFile({file});
  KillTimer(nullptr, 0);
  Answerer::done = true;
  EXPECT_NE(std::find(shown.begin(), shown.end(), "Cannot open file:\n" + file), shown.end())
      << (shown.empty() ? "no message" : shown.back());
}

// Started with a file named in Greek and Cyrillic, the program shows the
// name in its title and in the files opened last; Save As, given
// "Omega-\u03a9.rdf" in the chooser, writes that file and leaves
// "Omega-O.rdf" beside it alone; the profile keeps both paths in UTF-8; and
// a second start hands the first file back under its own name.
TEST(WinNames, AFileNamedInGreekAndCyrillicIsSavedAsRememberedAndHandedOver) {
  const std::wstring dirW = TempFolder(L"quorlin-\u0420\u0430\u0434\u0438\u043e \u03a9");
  const std::wstring nameW = L"Gr\u00fc\u00dfe \u03a9 \u041f\u0440\u0438\u0432\u0435\u0442.rdf";
  const std::wstring fileW = dirW + L"\\" + nameW;
  const std::wstring savedW = dirW + L"\\Omega-\u03a9.rdf";
  const std::wstring alikeW = dirW + L"\\Omega-O.rdf";
  DeleteFileW(savedW.c_str());
  WriteW(alikeW, std::string(9184, 'o'));
  FT50DATAFILE doc{};
  InitNewDocHeader(&doc);
  std::strcpy(doc.Comment(), "as opened");
  WriteW(fileW, std::string(reinterpret_cast<const char*>(doc.bytes()), DOC_FILE_SIZE));

  const std::string ini = Utf8(dirW + L"\\quorlin.ini");
  DeleteFileW((dirW + L"\\quorlin.ini").c_str());
  FileProfile profile(ini);
  profile.Set("Calibrate", "1000");
  profile.Set("UseTemplate", "0");
  profile.Set("Com", "0");
  WinSerialPort serial;
  WinAppOptions options;
  options.instanceKey = profile.FilePath();
  WinApp host(GetModuleHandleW(nullptr), profile, serial, SystemClock(), options);
  QuorlinApp& app = host.app();
  wchar_t before[MAX_PATH] = {};
  GetCurrentDirectoryW(MAX_PATH, before);
  SetCurrentDirectoryW(dirW.c_str());
  // A message box (none is due) is read and answered, so the test goes on.
  std::vector<std::string> shown;
  auto answerBoxes = [&shown] {
    Answerer::Arm(
        L"Quorlin",
        [&shown](HWND box) {
          shown = StaticTexts(box);
          PostMessageW(box, WM_COMMAND, IDNO, 0);
          PostMessageW(box, WM_COMMAND, IDOK, 0);
        },
        L"#32770");
  };
  answerBoxes();
  ASSERT_EQ(app.StartUp({Utf8(nameW)}), 0);
  KillTimer(nullptr, 0);
  Answerer::done = true;
  SetCurrentDirectoryW(before);
  EXPECT_TRUE(shown.empty()) << shown.back();
  EXPECT_EQ(app.doc().pszDocPath, Utf8(fileW));
  EXPECT_STREQ(app.doc().Doc.Comment(), "as opened");
  EXPECT_EQ(WindowText(host.MainWindow()), L"Quorlin - " + nameW);
  EXPECT_EQ(MenuItemText(host.MainWindow(), CM_FILERECENT1), L"&1 " + fileW);

  SetDlgItemTextW(host.MainForm(), IDC_COMMENT, L"saved as");
  std::wstring chooser;
  Answerer::Arm(L"Save Radio File", [&](HWND dlg) {
    chooser = WindowText(dlg);
    const int box = GetDlgItem(dlg, 1148) ? 1148 : 1152;
    SetDlgItemTextW(dlg, box, L"Omega-\u03a9.rdf");
    PostMessageW(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
    answerBoxes();
  });
  app.OnCommand(CM_FILESAVEAS);
  KillTimer(nullptr, 0);
  Answerer::done = true;
  ASSERT_EQ(chooser, L"Save Radio File");
  EXPECT_TRUE(shown.empty()) << shown.back();
  EXPECT_EQ(app.doc().pszDocPath, Utf8(savedW));
  const std::string saved = ReadW(savedW);
  ASSERT_EQ(saved.size(), DOC_FILE_SIZE) << "nothing saved under the name chosen";
  EXPECT_STREQ(saved.c_str() + (app.doc().Doc.Comment() - reinterpret_cast<const char*>(app.doc().Doc.bytes())),
               "saved as");
  EXPECT_EQ(ReadW(alikeW), std::string(9184, 'o')) << "the look-alike was replaced";
  EXPECT_EQ(WindowText(host.MainWindow()), L"Quorlin - Omega-\u03a9.rdf");
  EXPECT_EQ(MenuItemText(host.MainWindow(), CM_FILERECENT1), L"&1 " + savedW);
  EXPECT_EQ(MenuItemText(host.MainWindow(), CM_FILERECENT1 + 1), L"&2 " + fileW);
  const std::string profileText = ReadW(dirW + L"\\quorlin.ini");
  EXPECT_NE(profileText.find("DataDir=" + Utf8(dirW) + "\n"), std::string::npos) << profileText;
  EXPECT_NE(profileText.find("RecentFiles=" + Utf8(savedW) + "|" + Utf8(fileW)), std::string::npos)
      << profileText;

  // A second start in that folder hands the first file over by its name.
  std::wstring data = dirW + L"\n" + nameW;
  COPYDATASTRUCT cds{};
  cds.dwData = 0x51524C4E;
  cds.cbData = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  cds.lpData = data.data();
  answerBoxes();
  SendMessageW(host.MainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
  PumpMessages();
  Answerer::done = true;
  EXPECT_TRUE(shown.empty()) << shown.back();
  EXPECT_EQ(app.doc().pszDocPath, Utf8(fileW));
  EXPECT_STREQ(app.doc().Doc.Comment(), "as opened");
  EXPECT_EQ(WindowText(host.MainWindow()), L"Quorlin - " + nameW);

  answerBoxes();
  app.OnMainClose();
  PumpMessages();
  Answerer::done = true;
  app.ShutDown();
  for (const std::wstring& f : {fileW, savedW, alikeW, dirW + L"\\quorlin.ini"}) DeleteFileW(f.c_str());
}

}  // namespace
