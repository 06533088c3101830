// The settings form in the Windows program: each change the user makes on
// its controls is an undo step at once, named on the Edit menu, and the
// title's asterisk follows the saved state.
#include <gtest/gtest.h>

#include "hostwin/win32.h"

#include <functional>
#include <string>

#include "forms/dlg_main.h"
#include "forms/edit_history.h"
#include "forms/menu.h"
#include "hoststd/file_profile.h"
#include "hoststd/win_serial_port.h"
#include "hostwin/win_app.h"
#include "hostwin/win_text.h"

namespace {

// Each round empties the message queue and then sleeps 10 ms, so messages and timers that fall due
// between rounds are handled too; the default 10 rounds take about 100 ms.
void Pump(int rounds = 10) {
  MSG msg;
  for (int round = 0; round < rounds; ++round) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      // A quit message is dropped, so closing the main window in TearDownTestSuite doesn't cut the
      // pumping short.
      if (msg.message == WM_QUIT) continue;
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(10);
  }
}

// One program for the whole suite: a process runs the main window once.
class WinFormUndo : public ::testing::Test {
 public:
  // The profile is filled before WinApp is built on it. A StartUp that returns anything but 0
  // leaves started false, which SetUp checks before each test.
  static void SetUpTestSuite() {
    wchar_t temp[MAX_PATH] = {};
    GetTempPathW(MAX_PATH, temp);
    dir = NarrowPath(temp) + "quorlin-form-undo";
    CreateDirectoryW(WidenPath(dir).c_str(), nullptr);
    profile = new FileProfile(dir + "\\quorlin.ini");
    profile->Set("Calibrate", "1000");
    profile->Set("UseTemplate", "0");
    profile->Set("Com", "0");
    WinAppOptions options;
    options.instanceKey = profile->FilePath();
    serial = new WinSerialPort;
    host = new WinApp(GetModuleHandleW(nullptr), *profile, *serial, SystemClock(), options);
    started = host->app().StartUp({}) == 0;
  }
  static void TearDownTestSuite() {
    // No save question at the end, whatever a failed test left.
    host->app().doc().bDocDirty = 0;
    host->app().OnMainClose();
    Pump();
    host->app().ShutDown();
    // Deleted in reverse order of creation, because the host was built on the serial port and the
    // profile.
    delete host;
    delete serial;
    delete profile;
    DeleteFileW(WidenPath(dir + "\\quorlin.ini").c_str());
  }
  // A fatal failure here makes GoogleTest skip the test's body, so no test drives a program that
  // didn't start.
  void SetUp() override { ASSERT_TRUE(started); }

  HWND Item(int id) { return GetDlgItem(host->MainForm(), id); }
  std::string Title() {
    wchar_t text[256] = {};
    GetWindowTextW(host->MainWindow(), text, 255);
    return NarrowPath(text);
  }
  std::string UndoItem() {
    wchar_t text[256] = {};
    GetMenuStringW(GetMenu(host->MainWindow()), CM_EDITUNDO, text, 255, MF_BYCOMMAND);
    return NarrowText(text);
  }
  // GetMenuState returns all bits set for a missing item, so that too reads as not enabled.
  bool UndoEnabled() { return !(GetMenuState(GetMenu(host->MainWindow()), CM_EDITUNDO, MF_BYCOMMAND) & MF_GRAYED); }
  void Command(int id) {
    SendMessageW(host->MainWindow(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    Pump(2);
  }
  // Characters typed into the focused control.
  void Type(HWND edit, const char* text) {
    for (const char* c = text; *c; ++c) SendMessageW(edit, WM_CHAR, static_cast<WPARAM>(*c), 0);
    Pump(2);
  }
  std::string Text(int id) {
    wchar_t text[128] = {};
    GetWindowTextW(Item(id), text, 127);
    return NarrowText(text);
  }
  std::size_t Steps() { return host->app().history().history().UndoCount(); }

  // The tests share this one running program, so each must undo its own changes: the next one
  // counts on an empty undo list.
  static inline std::string dir;
  static inline FileProfile* profile = nullptr;
  static inline WinSerialPort* serial = nullptr;
  static inline WinApp* host = nullptr;
  static inline bool started = false;
};

// One row of the table: shown reads the control itself rather than the document, so undo and redo
// are checked on screen.
struct WinChange {
  const char* what;
  int id;
  std::function<void(WinFormUndo&, HWND)> change;
  std::function<std::string(WinFormUndo&)> shown;
};

TEST_F(WinFormUndo, ACheckBoxAListAndTheCommentAreStepsUndoneAndRedoneFromTheEditMenu) {
  const WinChange changes[] = {
      {"check box", IDC_KEYBEEP, [](WinFormUndo&, HWND c) { SendMessageW(c, BM_CLICK, 0, 0); },
       [](WinFormUndo& t) { return std::to_string(SendMessageW(t.Item(IDC_KEYBEEP), BM_GETCHECK, 0, 0)); }},
      {"drop-down list", IDC_LAMPMODE,
       [](WinFormUndo& t, HWND c) {
         // As the keyboard chooses in a closed list: the selection, then its notice.
         SendMessageW(c, CB_SETCURSEL, 2, 0);
         // CB_SETCURSEL sends no CBN_SELCHANGE of its own, so without this line the form would not
         // hear of the choice.
         SendMessageW(t.host->MainForm(), WM_COMMAND, MAKEWPARAM(IDC_LAMPMODE, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
       },
       [](WinFormUndo& t) { return std::to_string(SendMessageW(t.Item(IDC_LAMPMODE), CB_GETCURSEL, 0, 0)); }},
      {"comment", IDC_COMMENT, [](WinFormUndo& t, HWND c) { t.Type(c, "Net"); },
       [](WinFormUndo& t) { return t.Text(IDC_COMMENT); }},
  };
  for (const WinChange& c : changes) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(UndoEnabled());
    EXPECT_EQ(Title(), "Quorlin - NONAME.RDF");
    SetFocus(Item(c.id));
    Pump(2);
    const std::string before = c.shown(*this);
    c.change(*this, Item(c.id));
    const std::string after = c.shown(*this);
    // If the control hadn't changed, the comparisons after undo and redo would prove nothing, so
    // the test stops here.
    ASSERT_NE(after, before);
    EXPECT_TRUE(UndoEnabled());
    EXPECT_EQ(UndoItem(), "&Undo Settings changes\tCtrl+Z");
    EXPECT_EQ(Title(), "Quorlin - NONAME.RDF*");

    Command(CM_EDITUNDO);
    EXPECT_EQ(c.shown(*this), before);
    EXPECT_EQ(host->app().doc().bDocDirty, 0);
    EXPECT_EQ(Title(), "Quorlin - NONAME.RDF");
    EXPECT_FALSE(UndoEnabled());
    Command(CM_EDITREDO);
    EXPECT_EQ(c.shown(*this), after);
    EXPECT_EQ(Title(), "Quorlin - NONAME.RDF*");
    // Takes back the redone change, so the next row starts with nothing to undo and no asterisk.
    Command(CM_EDITUNDO);
  }
}

TEST_F(WinFormUndo, TheCommentsTypingEndsWhenTheBoxIsLeftOrTheTypingPauses) {
  SetFocus(Item(IDC_COMMENT));
  Pump(2);
  Type(Item(IDC_COMMENT), "ab");
  // Two characters typed in one go make a single step.
  EXPECT_EQ(Steps(), 1u);
  SetFocus(Item(IDC_LAMPMODE));
  Pump(2);
  SetFocus(Item(IDC_COMMENT));
  Pump(2);
  Type(Item(IDC_COMMENT), "c");
  EXPECT_EQ(Steps(), 2u);
  // A round sleeps about 10 ms, so this outlasts the pause by some 300 ms: a pause of 1000 ms
  // would give 130 rounds. Pumping instead of one long sleep keeps timer messages handled
  // meanwhile.
  Pump(static_cast<int>(kTypingPauseMs) / 10 + 30);
  Type(Item(IDC_COMMENT), "d");
  EXPECT_EQ(Steps(), 3u);
  // The three steps come off newest first: "abcd" becomes "abc", then "ab", then empty.
  Command(CM_EDITUNDO);
  EXPECT_EQ(Text(IDC_COMMENT), "abc");
  Command(CM_EDITUNDO);
  EXPECT_EQ(Text(IDC_COMMENT), "ab");
  Command(CM_EDITUNDO);
  EXPECT_EQ(Text(IDC_COMMENT), "");
}

}  // namespace
