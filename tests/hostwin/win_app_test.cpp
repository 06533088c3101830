// The Win32 program's own pieces under Wine: its command-line words, the
// help page's address, and a dialog of the program run modally from its
// template and answered from outside, as a user (or an automation tool)
// would.
#include <gtest/gtest.h>

#include "hostwin/win32.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "forms/dlg_about.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_merge_mem.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"
#include "forms/dlg_read_ft50.h"
#include "forms/dlg_list_memory.h"
#include "forms/menu.h"
#include "forms/clone_dialog.h"
#include "hostwin/win_app.h"
#include "hostwin/win_dialogs.h"
#include "hostwin/win_options.h"
#include "hostwin/win_printing.h"
#include "hostwin/win_text.h"
#include "hoststd/file_profile.h"
#include "hoststd/win_serial_port.h"
#include "clone/clock.h"
#include "radio/datafile.h"
#include "forms/dlg_main.h"
#include "win_test_util.h"

namespace {

// One command line with the values ParseWinOptions must give for it.
struct OptionCase {
  std::vector<std::string> words;
  std::string port;
  std::string profile;
  std::string notice;
  bool exit;
};

TEST(WinOptions, WordsOfTheCommandLine) {
  // An empty value after --port= counts as no port and raises no notice. --help is found behind a
  // file name too, and is the one case here that asks the program to exit.
  const OptionCase cases[] = {
      {{"radio.rdf"}, "", "", "", false},
      {{"--port=COM3", "x.rdf"}, "COM3", "", "", false},
      {{"--profile=C:\\p.ini"}, "", "C:\\p.ini", "", false},
      {{"--sim", "x.rdf"}, "", "", kWinNoSimulator, false},
      {{"x.rdf", "--help"}, "", "", kWinUsage, true},
      {{"--port="}, "", "", "", false},
  };
  for (const OptionCase& c : cases) {
    const WinOptions o = ParseWinOptions(c.words);
    // Names the failing case by its first word, so a case needs at least one word.
    SCOPED_TRACE(c.words.front());
    EXPECT_EQ(o.portOverride, c.port);
    EXPECT_EQ(o.profilePath, c.profile);
    EXPECT_EQ(o.notice, c.notice);
    EXPECT_EQ(o.exit, c.exit);
    // With exit set the words are not looked at, because no file will be opened.
    if (!c.exit) {
      EXPECT_EQ(o.args, c.words) << "every word is kept for the file to open";
    }
  }
}

TEST(WinHelp, ThePageIsAddressedAsAFileUrlAtItsTopic) {
  // Backslashes become slashes and a space becomes %20, while the drive's colon stays. The topic
  // is put behind a #.
  EXPECT_EQ(HelpFileUrl(L"C:\\Program Files\\Quorlin\\quorlin.html", "ctx-102"),
            L"file:///C:/Program%20Files/Quorlin/quorlin.html#ctx-102");
  // A # in a folder name would start the topic and a % would start an escape, so they become %23
  // and %25. With no topic, no # is added at the end.
  EXPECT_EQ(HelpFileUrl(L"Z:\\a#b\\100%\\q.html", ""), L"file:///Z:/a%23b/100%25/q.html");
}

// A help file that is not there is reported in the Qt program's words.
TEST(WinHelp, AMissingHelpFileIsReportedAsTheQtProgramReportsIt) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  // GetTempPathW ends its result with a backslash, so the name is joined on directly. The folder
  // is not created here, which is what makes the help file missing.
  const std::string dir = NarrowPath(temp) + "quorlin-no-help";
  const std::string helpFile = dir + "\\quorlin.hlp";
  FileProfile profile(dir + "\\quorlin.ini");
  WinSerialPort serial;
  WinApp app(GetModuleHandleW(nullptr), profile, serial, SystemClock(), WinAppOptions{});
  std::vector<std::string> shown;
  // Set up before the call, because the message box holds HelpContents until it is answered.
  Answerer::Arm(L"Quorlin", [&](HWND box) {
    shown = StaticTexts(box);
    // Posted, so the callback does not wait for the box to act on it.
    PostMessageW(box, WM_COMMAND, IDOK, 0);
  });
  app.HelpContents(helpFile);
  // Stops here if no box came up, since there would be no texts to search.
  ASSERT_TRUE(Answerer::done);
  EXPECT_NE(std::find(shown.begin(), shown.end(), "The help file could not be opened:\n" + helpFile), shown.end())
      << (shown.empty() ? std::string("no text") : shown.back());
}

std::string ControlText(HWND dlg, int id) {
  wchar_t buf[256] = {};
  // The 255 includes the closing null, so at most 254 characters are read. If the control does not
  // exist nothing is written, and the zeroed buffer gives an empty string.
  SendMessageW(GetDlgItem(dlg, id), WM_GETTEXT, 255, reinterpret_cast<LPARAM>(buf));
  return NarrowText(buf);
}

// Lines are printed in a fixed-pitch font set ten characters to the inch,
// not in the printer's default font, which ran the channel list off the
// right of the page.
TEST(WinPrinting, LinesArePrintedInAFixedPitchFontTenCharactersToTheInch) {
  WinPrinter printer(nullptr);
  // A memory context compatible with the screen stands in for the printer, so the test needs none
  // installed.
  HDC dc = CreateCompatibleDC(nullptr);
  ASSERT_NE(dc, nullptr);
  printer.UseContext(dc);  // the printer deletes it
  const int dpiX = GetDeviceCaps(dc, LOGPIXELSX);
  const int dpiY = GetDeviceCaps(dc, LOGPIXELSY);
  // The metrics are read after UseContext, as they must be those of the font the printer object
  // has selected.
  TEXTMETRICW tm{};
  ASSERT_TRUE(GetTextMetricsW(dc, &tm));
  SIZE digits{};
  SIZE wide{};
  GetTextExtentPoint32W(dc, L"0123456789", 10, &digits);
  GetTextExtentPoint32W(dc, L"WWWWWWWWWW", 10, &wide);
  // Ten characters to the inch make ten digits one inch wide: at 96 dots to the inch about 96,
  // give or take 10 for rounding each character to whole dots.
  EXPECT_NEAR(digits.cx, dpiX, 10);  // within a dot a character at this resolution
  EXPECT_EQ(wide.cx, digits.cx);     // every character as wide as the next
  // A point is 1/72 inch, so 12 points at 96 dots to the inch would be 16 dots. The internal
  // leading is taken off because a font's point size does not count it.
  EXPECT_NEAR(tm.tmHeight - tm.tmInternalLeading, MulDiv(PRINT_FONT_POINTS, dpiY, 72), 1);
  EXPECT_EQ(printer.LineHeight(), tm.tmHeight + tm.tmExternalLeading);
}

TEST(WinDialogs, TheAboutBoxRunsFromItsTemplateAndItsOkEndsIt) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  DlgAbout about;
  // Filled while the dialog is up, because its controls are gone once RunWinDialog returns.
  std::string name, version, license;
  Answerer::Arm(L"About Quorlin", [&](HWND dlg) {
    name = ControlText(dlg, IDC_ABOUT_NAME);
    version = ControlText(dlg, IDC_ABOUT_VERSION);
    license = ControlText(dlg, IDC_ABOUT_LICENSE);
    // A click sent to the button reaches the form as a command, just as a mouse click would.
    SendMessageW(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(RunWinDialog(services, nullptr, about, DialogKind::About), 0);
  EXPECT_TRUE(Answerer::done);
  EXPECT_EQ(name, "Quorlin");
  EXPECT_EQ(version, "Version 1.07");
  EXPECT_EQ(license, "Free software under the GNU GPL, version 3 or later");
}

TEST(WinDialogs, TheCloseBoxOfTheAboutBoxEndsItWithMinusOne) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  DlgAbout about;
  // WM_CLOSE is what the close box leads to; the result of -1 tells this way out from OK, which
  // gives 0.
  Answerer::Arm(L"About Quorlin", [](HWND dlg) { PostMessageW(dlg, WM_CLOSE, 0, 0); });
  EXPECT_EQ(RunWinDialog(services, nullptr, about, DialogKind::About), -1);
}

TEST(WinDialogs, TypedTextReachesTheFormAndItsHelpButtonOpensItsTopic) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  std::vector<int> topics;
  services.help = [&](int context) { topics.push_back(context); };
  // The template dialog's controls with a form that keeps what was typed.
  struct NameForm : Form {
    std::string typed;
    // Kept from OnInit, because OnCommand and OnClose are not given the view.
    FormView* view = nullptr;
    bool OnInit(FormView& v) override {
      view = &v;
      return false;
    }
    void OnCommand(int id) override {
      // Help leaves the dialog open, while Save reads the text before it ends the dialog.
      if (id == IDHELP) view->OpenHelp(HELP_CREATE_TEMPLATE);
      if (id == IDC_TPL_SAVE) {
        typed = view->GetText(IDC_TPL_NAME);
        view->EndDialog(0);
      }
    }
    void OnClose() override { view->EndDialog(-1); }
  } form;
  // The order matters: Save ends the dialog, so Help and the typing come first.
  Answerer::Arm(L"Create Template", [](HWND dlg) {
    SendMessageW(GetDlgItem(dlg, IDHELP), BM_CLICK, 0, 0);
    SendMessageW(GetDlgItem(dlg, IDC_TPL_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"my radio \u00e4"));
    SendMessageW(GetDlgItem(dlg, IDC_TPL_SAVE), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(RunWinDialog(services, nullptr, form, DialogKind::CreateTemplate), 0);
  EXPECT_EQ(form.typed, "my radio \xC3\xA4");  // the forms take UTF-8
  // One press of Help must ask for one topic, no more.
  EXPECT_EQ(topics, std::vector<int>{HELP_CREATE_TEMPLATE});
}

// Gives a control's place relative to the dialog's client area. GetWindowRect answers in screen
// coordinates, and MapWindowPoints converts the rectangle as two points, its upper left and lower
// right corners.
RECT RectIn(HWND dlg, int id) {
  RECT r{};
  GetWindowRect(GetDlgItem(dlg, id), &r);
  MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

// The channel list's window grows with its list, keeps the buttons beside
// it, never shrinks below the template's size, and its keys reach the form
// wherever the focus is in it.
TEST(WinDialogs, TheChannelListGrowsWithItsWindowAndTakesItsKeys) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  // Records the commands it gets and ends with 7 on Find next alone, so the result shows whether
  // the key arrived; closing gives -1.
  struct KeyForm : Form {
    std::vector<int> commands;
    FormView* view = nullptr;
    bool OnInit(FormView& v) override {
      view = &v;
      return false;
    }
    void OnCommand(int id) override {
      commands.push_back(id);
      if (id == IDC_ML_FINDNEXT) view->EndDialog(7);
    }
    void OnClose() override { view->EndDialog(-1); }
  } form;
  RECT list0{}, list1{}, ok0{}, ok1{}, help0{}, help1{}, small{}, start{};
  LONG style = 0;
  Answerer::Arm(L"Memory Channels", [&](HWND dlg) {
    // Everything is measured in the callback and compared after the dialog has ended.
    style = GetWindowLongW(dlg, GWL_STYLE);
    GetWindowRect(dlg, &start);
    list0 = RectIn(dlg, IDC_ML_LIST);
    ok0 = RectIn(dlg, IDC_ML_OK);
    help0 = RectIn(dlg, IDHELP);
    // Makes the whole window 100 wider and 80 taller without moving it; the list must take up both
    // amounts.
    SetWindowPos(dlg, nullptr, 0, 0, start.right - start.left + 100, start.bottom - start.top + 80,
                 SWP_NOMOVE | SWP_NOZORDER);
    list1 = RectIn(dlg, IDC_ML_LIST);
    ok1 = RectIn(dlg, IDC_ML_OK);
    help1 = RectIn(dlg, IDHELP);
    // Asks for far less than the template's size; the window must stop at the size it started
    // with.
    SetWindowPos(dlg, nullptr, 0, 0, 50, 50, SWP_NOMOVE | SWP_NOZORDER);
    GetWindowRect(dlg, &small);
    // F3 with the focus on a button: Find next.
    SetFocus(GetDlgItem(dlg, IDC_ML_CLEAR));
    // Posted, not sent: accelerator keys are translated from messages taken off the queue, and a
    // sent key would go straight to the button. It is queued before WM_CLOSE, so it is handled
    // first.
    PostMessageW(GetDlgItem(dlg, IDC_ML_CLEAR), WM_KEYDOWN, VK_F3, 0x003D0001);
    // Ends the dialog with -1 if the key did not.
    PostMessageW(dlg, WM_CLOSE, 0, 0);
  });
  EXPECT_EQ(RunWinDialog(services, nullptr, form, DialogKind::ListMemory), 7);
  EXPECT_TRUE(style & WS_THICKFRAME);
  EXPECT_TRUE(style & WS_MAXIMIZEBOX);
  EXPECT_EQ(list1.right - list1.left, list0.right - list0.left + 100);
  EXPECT_EQ(list1.bottom - list1.top, list0.bottom - list0.top + 80);
  EXPECT_EQ(list1.left, list0.left);
  // The buttons move right by the 100 the list gained and keep their height in the window.
  EXPECT_EQ(ok1.left, ok0.left + 100) << "the buttons stay beside the list";
  EXPECT_EQ(ok1.top, ok0.top);
  EXPECT_EQ(help1.top, help0.top);
  EXPECT_EQ(small.right - small.left, start.right - start.left) << "never below the template's size";
  EXPECT_EQ(small.bottom - small.top, start.bottom - start.top);
  EXPECT_EQ(form.commands, std::vector<int>{IDC_ML_FINDNEXT});
}

// Turns an accelerator table into a sorted list of flags, key and command, so two tables compare
// equal whatever the order of their entries.
std::vector<std::tuple<int, int, int>> KeysOf(HACCEL table) {
  std::vector<std::tuple<int, int, int>> keys;
  ACCEL a[32];
  // A null table gives an empty list. At most 32 keys are copied, so a longer table would be cut
  // short.
  const int n = table ? CopyAcceleratorTableW(table, a, 32) : 0;
  // Bit 0x80 marks the last entry of a table in a resource; it is cleared, as it says nothing
  // about the key.
  for (int k = 0; k < n; ++k) keys.emplace_back(a[k].fVirt & ~0x80, a[k].key, a[k].cmd);
  std::sort(keys.begin(), keys.end());
  return keys;
}

TEST(WinKeys, TheChannelListsKeysAreTheClipboardsUndoRedoFindAndTheLinesKeys) {
  const auto keys = KeysOf(DialogKeysOf(GetModuleHandleW(nullptr), DialogKind::ListMemory));
  // Redo has two keys, Ctrl+Y and Ctrl+Shift+Z, so its command stands twice.
  std::vector<std::tuple<int, int, int>> want = {
      {FVIRTKEY | FCONTROL, 'C', IDC_ML_COPY}, {FVIRTKEY | FCONTROL, 'X', IDC_ML_CUT},
      {FVIRTKEY | FCONTROL, 'V', IDC_ML_PASTE}, {FVIRTKEY | FCONTROL, 'Z', IDC_ML_UNDO},
      {FVIRTKEY | FCONTROL, 'F', IDC_ML_FIND}, {FVIRTKEY, VK_F3, IDC_ML_FINDNEXT},
      {FVIRTKEY | FCONTROL, 'Y', IDC_ML_REDO}, {FVIRTKEY | FCONTROL | FSHIFT, 'Z', IDC_ML_REDO},
      {FVIRTKEY, VK_DELETE, IDC_ML_CLEAR}, {FVIRTKEY, VK_F2, IDC_ML_EDIT}};
  std::sort(want.begin(), want.end());
  EXPECT_EQ(keys, want);
  // A dialog without keys of its own gives a null table.
  EXPECT_EQ(DialogKeysOf(GetModuleHandleW(nullptr), DialogKind::EditMemory), nullptr);
}

TEST(WinKeys, TheMainKeysAreTheProgramsTableAndTheResourcesCopyOfIt) {
  HACCEL built = BuildMainAccelerators();
  const auto keys = KeysOf(built);
  // A key text that cannot be turned into an accelerator would be missing from the built table and
  // show up as a smaller count.
  EXPECT_EQ(keys.size(), MainAccelerators().size()) << "every key of the table can be named";
  EXPECT_EQ(keys, KeysOf(LoadAcceleratorsW(GetModuleHandleW(nullptr), L"MAINACCEL")));
  // A table created at run time has to be destroyed by its owner; one loaded from a resource is
  // freed by Windows.
  if (built) DestroyAcceleratorTable(built);

  struct KeyCase {
    const char* text;
    bool ok;
    int virt;
    int key;
  };
  // The refused texts are a function key numbered 0, a modifier with no key behind it, and a key
  // name that is not known.
  const KeyCase cases[] = {
      {"Ctrl+N", true, FVIRTKEY | FCONTROL, 'N'},
      {"Ctrl+Shift+Z", true, FVIRTKEY | FCONTROL | FSHIFT, 'Z'},
      {"F1", true, FVIRTKEY, VK_F1},
      {"F12", true, FVIRTKEY, VK_F12},
      {"F0", false, 0, 0},
      {"Ctrl+", false, 0, 0},
      {"Ctrl+Page", false, 0, 0},
  };
  for (const KeyCase& c : cases) {
    ACCEL a{};
    EXPECT_EQ(AcceleratorOf(c.text, 5, a), c.ok) << c.text;
    // The entry is looked at just for accepted texts. The 5 is the command passed in, which must
    // come back unchanged.
    if (c.ok) {
      EXPECT_EQ(a.fVirt, c.virt) << c.text;
      EXPECT_EQ(a.key, c.key) << c.text;
      EXPECT_EQ(a.cmd, 5) << c.text;
    }
  }
}

std::string ItemText(HMENU bar, int id) {
  wchar_t text[256] = {};
  if (!GetMenuStringW(bar, static_cast<UINT>(id), text, 255, MF_BYCOMMAND)) return "<none>";
  return NarrowText(text);
}

// GetMenuState returns all bits set for an unknown id, so a missing item also counts as grayed.
bool Grayed(HMENU bar, int id) { return GetMenuState(bar, static_cast<UINT>(id), MF_BYCOMMAND) & MF_GRAYED; }

TEST(WinMenu, UndoAndRedoNameTheStepWithTheirKey) {
  HMENU bar = LoadMenuW(GetModuleHandleW(nullptr), L"MAINMENU");
  ASSERT_TRUE(bar);
  ShowUndoItems(bar, "Undo Merge from R&D.rdf", true, "Redo", false);
  // An & in a menu text underlines the next letter, so the one in R&D is doubled to be shown. The
  // leading & and the key behind the tab are added by ShowUndoItems.
  EXPECT_EQ(ItemText(bar, CM_EDITUNDO), "&Undo Merge from R&&D.rdf\tCtrl+Z");
  EXPECT_FALSE(Grayed(bar, CM_EDITUNDO));
  EXPECT_EQ(ItemText(bar, CM_EDITREDO), "&Redo\tCtrl+Y");
  EXPECT_TRUE(Grayed(bar, CM_EDITREDO));
  // A second call on the same menu must replace the earlier texts and states, not add to them.
  ShowUndoItems(bar, "Undo", false, "Redo Channel list changes", true);
  EXPECT_TRUE(Grayed(bar, CM_EDITUNDO));
  EXPECT_EQ(ItemText(bar, CM_EDITREDO), "&Redo Channel list changes\tCtrl+Y");
  EXPECT_FALSE(Grayed(bar, CM_EDITREDO));
  // The menu belongs to no window, so nothing else would free it.
  DestroyMenu(bar);
}

// The File menu's texts from Print to Exit ("-" a separator).
std::vector<std::string> FileTail(HMENU bar) {
  // File is the first menu on the bar, at position 0.
  HMENU file = GetSubMenu(bar, 0);
  std::vector<std::string> out;
  bool on = false;
  for (int k = 0; k < GetMenuItemCount(file); ++k) {
    const UINT id = GetMenuItemID(file, k);
    if (id == static_cast<UINT>(CM_FILEPRINT)) on = true;
    if (!on) continue;
    wchar_t text[256] = {};
    // Read by position, because separators have no id to ask for.
    GetMenuStringW(file, static_cast<UINT>(k), text, 255, MF_BYPOSITION);
    out.push_back((GetMenuState(file, static_cast<UINT>(k), MF_BYPOSITION) & MF_SEPARATOR) ? "-" : NarrowText(text));
  }
  return out;
}

TEST(WinMenu, FileShowsTheFilesOpenedLastAndNothingWithoutThem) {
  HMENU bar = LoadMenuW(GetModuleHandleW(nullptr), L"MAINMENU");
  ASSERT_TRUE(bar);
  ShowRecentItems(bar, {});
  EXPECT_EQ(FileTail(bar), (std::vector<std::string>{"&Print", "-", "E&xit"}));
  ShowRecentItems(bar, {"&1 C:\\r\\club.rdf", "&2 C:\\r\\home.rdf"});
  // The files come with a separator of their own, which must go away with them.
  EXPECT_EQ(FileTail(bar), (std::vector<std::string>{"&Print", "-", "&1 C:\\r\\club.rdf", "&2 C:\\r\\home.rdf", "-",
                                                     "E&xit"}));
  // Recent files have consecutive ids, so this is the second one. A missing item would fail here
  // too, as its state has all bits set.
  EXPECT_EQ(GetMenuState(bar, CM_FILERECENT1 + 1, MF_BYCOMMAND) & MF_GRAYED, 0u);
  ShowRecentItems(bar, {"&1 C:\\r\\a.rdf", "&2 b", "&3 c", "&4 d", "&5 e"});
  // Five are offered and the fifth is dropped: Print, a separator, four files, a separator and
  // Exit make 8.
  EXPECT_EQ(FileTail(bar).size(), 8u) << "four files at most";
  EXPECT_EQ(ItemText(bar, CM_FILERECENT4), "&4 d");
  ShowRecentItems(bar, {});
  EXPECT_EQ(FileTail(bar), (std::vector<std::string>{"&Print", "-", "E&xit"}));
  DestroyMenu(bar);
}

// A second start hands its file over to the running copy: the file opened
// starts a new undo history, so Undo cannot put the earlier document's
// state into it.
TEST(WinSecondStart, TheFileHandedOverStartsANewUndoHistory) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::string dir = NarrowPath(temp) + "quorlin-handed";
  CreateDirectoryW(WidenPath(dir).c_str(), nullptr);
  const std::string handed = dir + "\\handed.rdf";
  // Clears away a file that an interrupted run may have left.
  DeleteFileW(WidenPath(handed).c_str());
  FileProfile profile(dir + "\\quorlin.ini");
  // A stored count, unlike in the first-start test below, where its absence leads to a
  // measurement.
  profile.Set("Calibrate", "1000");
  profile.Set("UseTemplate", "0");
  profile.Set("Com", "0");
  WinSerialPort serial;
  WinAppOptions options;
  options.instanceKey = profile.FilePath();
  WinApp host(GetModuleHandleW(nullptr), profile, serial, SystemClock(), options);
  QuorlinApp& app = host.app();
  ASSERT_EQ(app.StartUp({}), 0);

  // A change of the settings form: one step to undo.  The file handed over
  // holds the document as it is after it.
  SetDlgItemTextW(host.MainForm(), IDC_COMMENT, L"in the file handed over");
  // Takes the typed comment from the form into the document, which is what makes the undo step.
  app.history().ReadFormBack();
  ASSERT_TRUE(app.history().history().CanUndo());
  ASSERT_EQ(WriteDataFile(app.doc().Doc, handed), WriteResult::Ok);

  // The message text is the folder, a newline and the full path, in wide characters.
  std::wstring data = WidenPath(dir) + L"\n" + WidenPath(handed);
  COPYDATASTRUCT cds{};
  cds.dwData = 0x51524C4E;
  // Counted in bytes, with one character more than size() for the closing null.
  cds.cbData = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  cds.lpData = data.data();
  Answerer::Arm(L"Quorlin", [](HWND box) { PostMessageW(box, WM_COMMAND, IDNO, 0); });  // not saved
  // WM_COPYDATA must be sent, not posted: the data is lent to the receiver for the length of the
  // call.
  SendMessageW(host.MainWindow(), WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
  PumpMessages();
  EXPECT_EQ(app.doc().pszDocPath, handed);
  // A copy taken before Undo, to compare byte for byte afterwards.
  const FT50DATAFILE opened = app.doc().Doc;
  EXPECT_FALSE(app.history().history().CanUndo()) << "a step of the document before";
  app.OnCommand(CM_EDITUNDO);
  EXPECT_EQ(std::memcmp(&app.doc().Doc, &opened, sizeof opened), 0) << "Undo changed the file handed over";

  Answerer::Arm(L"Quorlin", [](HWND box) { PostMessageW(box, WM_COMMAND, IDNO, 0); });  // should Undo have changed it
  app.OnMainClose();
  KillTimer(nullptr, 0);
  Answerer::done = true;
  PumpMessages();
  app.ShutDown();
  DeleteFileW(WidenPath(handed).c_str());
}

// A first start measures the delay loop once the main window is painted,
// before the message loop takes the owner's input, and stores the count.
TEST(WinFirstStart, TheCalibrationWaitsForTheWindowAndIsStored) {
  wchar_t temp[MAX_PATH] = {};
  GetTempPathW(MAX_PATH, temp);
  const std::string dir = NarrowPath(temp) + "quorlin-calibrate";
  CreateDirectoryW(WidenPath(dir).c_str(), nullptr);
  // An older profile could hold a count already, and then there would be nothing to measure.
  DeleteFileW(WidenPath(dir + "\\quorlin.ini").c_str());
  FileProfile profile(dir + "\\quorlin.ini");
  profile.Set("UseTemplate", "0");
  profile.Set("Com", "0");
  WinSerialPort serial;
  WinAppOptions options;
  options.instanceKey = profile.FilePath();
  bool visibleThen = false;
  int calibrations = 0;
  // The callback is handed over in the options before the WinApp exists, so it reaches the window
  // through this pointer, set right after construction.
  WinApp* running = nullptr;
  options.calibrate = [&] {
    ++calibrations;
    visibleThen = running != nullptr && IsWindowVisible(running->MainWindow());
    return 4321ul;
  };
  // The class an earlier test's main window registered in this process.
  UnregisterClassW(kMainClass, GetModuleHandleW(nullptr));
  WinApp host(GetModuleHandleW(nullptr), profile, serial, SystemClock(), options);
  running = &host;
  QuorlinApp& app = host.app();
  ASSERT_EQ(app.StartUp({}), 0);
  // StartUp by itself must neither measure nor store a count.
  EXPECT_EQ(calibrations, 0) << "measured before the window showed";
  EXPECT_FALSE(profile.Get("Calibrate").has_value());
  // A posted quit comes before any timer an earlier test left running.
  PostThreadMessageW(GetCurrentThreadId(), WM_QUIT, 0, 0);
  // The quit message is already waiting, so the loop ends at once; the measurement must therefore
  // happen before the first message is taken.
  host.RunMessageLoop();
  EXPECT_EQ(calibrations, 1);
  EXPECT_TRUE(visibleThen);
  EXPECT_EQ(app.settings().cal, 4321);
  // An absent entry reads as an empty string here, so the test fails with a message instead of an
  // exception.
  EXPECT_EQ(profile.Get("Calibrate").value_or(""), "4321");
  app.OnMainClose();
  PumpMessages();
  app.ShutDown();
}

}  // namespace
