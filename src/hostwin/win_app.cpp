/*
 * Runs the Windows side of the program: main window, menu, keys, settings form, file choosers,
 * help and printing, all offered to QuorlinProgram as its host. Run hands control to the program's
 * WinMain; menu commands, close requests and files from a second start come back through MainProc
 * into program_->app. The main window must exist before the form, and is then sized to it. The
 * free functions build and change menus and key tables without needing a WinApp. The port's
 * watching thread does no window work itself: it posts a message to the main window.
 */
#include "hostwin/win_app.h"

#include <commdlg.h>
#include <shellapi.h>

#include <cstring>
#include <functional>

#include "forms/menu.h"
#include "hoststd/win_folders.h"
#include "hoststd/win_serial_port.h"
#include "hostwin/win_lazy.h"
#include "hostwin/win_printing.h"
#include "hostwin/win_text.h"
#include "clone/inifile.h"

namespace {

constexpr const wchar_t* kMainClass = L"FT50MainWin";

WinApp* HostOf(HWND hwnd) { return reinterpret_cast<WinApp*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)); }

// Windows calls this without an object, so the WinApp pointer given to CreateWindowExW is stored
// at WM_NCCREATE and looked up for the messages after it. A message that comes earlier, such as
// WM_GETMINMAXINFO, finds null and gets the default handling.
LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* cs = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(cs->lpCreateParams));
  }
  if (WinApp* host = HostOf(hwnd)) return host->MainProc(hwnd, message, wParam, lParam);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// The settings form: a child dialog whose controls the form fills and reads
// back; its own close closes the program through the main window.
INT_PTR CALLBACK MainFormProc(HWND hwnd, UINT message, WPARAM, LPARAM) {
  switch (message) {
    case WM_INITDIALOG:
      return TRUE;
    case WM_CLOSE:
      // Posted rather than sent, so this procedure has returned before the main window acts on the
      // close, which may destroy the form.
      PostMessageW(GetParent(hwnd), WM_CLOSE, 0, 0);
      return TRUE;
    case WM_COMMAND:
      return TRUE;
    default:
      return FALSE;
  }
}

// Fills the menu in the order of the entries and calls itself for a submenu before attaching it.
// An attached popup is destroyed with its parent menu, so its handle need not be kept. Items whose
// built flag is false appear grayed.
void AppendEntries(HMENU menu, const std::vector<MenuEntry>& entries) {
  for (const MenuEntry& e : entries) {
    switch (e.kind) {
      case MenuEntry::Separator:
        AppendMenuW(menu, MF_SEPARATOR, 0, nullptr);
        break;
      case MenuEntry::Submenu: {
        HMENU sub = CreatePopupMenu();
        AppendEntries(sub, e.children);
        AppendMenuW(menu, MF_POPUP, reinterpret_cast<UINT_PTR>(sub), WidenLatin1(e.text).c_str());
        break;
      }
      case MenuEntry::Item:
        AppendMenuW(menu, MF_STRING | (e.built ? 0 : MF_GRAYED), static_cast<UINT_PTR>(e.id),
                    WidenLatin1(e.text).c_str());
        break;
    }
  }
}

bool ResourceExists(HINSTANCE instance, const wchar_t* name, LPCWSTR type) {
  return FindResourceW(instance, name, type) != nullptr;
}

std::wstring ModulePathW() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (n == 0) return {};
    // A path that does not fit returns the buffer's size, not the length needed, so only a smaller
    // result is complete. Otherwise the buffer doubles: 260, 520, 1040 and so on.
    if (n < path.size()) {
      path.resize(n);
      return path;
    }
    path.resize(path.size() * 2);
  }
}

// The popup of the menu bar that holds command, or nullptr.
HMENU PopupWith(HMENU bar, UINT command) {
  const int n = GetMenuItemCount(bar);
  for (int k = 0; k < n; ++k) {
    HMENU sub = GetSubMenu(bar, k);
    if (sub && GetMenuState(sub, command, MF_BYCOMMAND) != static_cast<UINT>(-1)) return sub;
  }
  return nullptr;
}

// Looks at the items of this one menu and gives -1 when none matches. An item that opens a submenu
// reports -1 as its id, which is no command.
int PositionOf(HMENU menu, UINT command) {
  const int n = GetMenuItemCount(menu);
  for (int k = 0; k < n; ++k) {
    if (GetMenuItemID(menu, k) == command) return k;
  }
  return -1;
}

// Asked by position, because separators are added here with id 0 and cannot be told apart by id. A
// position outside the menu makes the query fail and gives false.
bool IsSeparator(HMENU menu, int position) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_FTYPE;
  return GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info) && (info.fType & MFT_SEPARATOR);
}

// Only the text is named in fMask, so the item keeps its id and its grayed state. SetMenuItemInfoW
// does not write to the string, which is what permits the const_cast.
void SetItemText(HMENU menu, UINT command, const std::wstring& text) {
  MENUITEMINFOW info{};
  info.cbSize = sizeof(info);
  info.fMask = MIIM_STRING;
  info.dwTypeData = const_cast<wchar_t*>(text.c_str());
  SetMenuItemInfoW(menu, command, FALSE, &info);
}

std::wstring ItemText(HMENU menu, UINT command) {
  wchar_t text[256] = {};
  GetMenuStringW(menu, command, text, 255, MF_BYCOMMAND);
  return text;
}

// Each command's first key after its text, as menus show them.
void ShowMenuKeys(HMENU bar) {
  for (const Accelerator& a : MainAccelerators()) {
    const auto id = static_cast<UINT>(a.id);
    HMENU menu = PopupWith(bar, id);
    if (!menu) continue;
    std::wstring text = ItemText(menu, id);
    // A tab means that a key is shown already, from the menu resource or from an earlier table
    // entry for the same command. Without this test a second key would be added behind the first.
    if (text.find(L'\t') != std::wstring::npos) continue;
    SetItemText(menu, id, text + L"\t" + WidenLatin1(a.keys));
  }
}

}  // namespace

// Turns a key text into an ACCEL. Modifiers are stripped in whatever order they come, until a pass
// finds none: "Ctrl+Shift+F5" sets FCONTROL and FSHIFT, leaves "F5" and gives the key VK_F1 + 4.
// The rest must be one capital letter, one digit, or F1 to F24. After false, out may already hold
// the command and modifiers and must not be used.
bool AcceleratorOf(const char* keys, int command, ACCEL& out) {
  out = ACCEL{};
  out.fVirt = FVIRTKEY;
  out.cmd = static_cast<WORD>(command);
  std::string rest = keys ? keys : "";
  const std::pair<const char*, BYTE> modifiers[] = {{"Ctrl+", FCONTROL}, {"Shift+", FSHIFT}, {"Alt+", FALT}};
  for (bool again = true; again;) {
    again = false;
    for (const auto& [name, flag] : modifiers) {
      if (rest.rfind(name, 0) == 0) {
        out.fVirt = static_cast<BYTE>(out.fVirt | flag);
        rest.erase(0, std::strlen(name));
        again = true;
      }
    }
  }
  if (rest.size() == 1 && ((rest[0] >= 'A' && rest[0] <= 'Z') || (rest[0] >= '0' && rest[0] <= '9'))) {
    // Virtual-key codes of capital letters and digits equal their ASCII codes. Lower-case letters
    // are refused above because their codes belong to other keys.
    out.key = static_cast<WORD>(rest[0]);
    return true;
  }
  if (rest.size() >= 2 && rest[0] == 'F') {
    const int n = std::atoi(rest.c_str() + 1);
    // Comparing with to_string refuses what atoi lets pass: "F05" and "F5x" both read as 5.
    if (n >= 1 && n <= 24 && std::to_string(n) == rest.substr(1)) {
      out.key = static_cast<WORD>(VK_F1 + n - 1);
      return true;
    }
  }
  return false;
}

// Keys that AcceleratorOf refuses are left out. With none left the result is nullptr, which
// RunMessageLoop takes as no menu keys. The caller owns the table.
HACCEL BuildMainAccelerators() {
  std::vector<ACCEL> table;
  for (const Accelerator& a : MainAccelerators()) {
    ACCEL key{};
    if (AcceleratorOf(a.keys, a.id, key)) table.push_back(key);
  }
  if (table.empty()) return nullptr;
  return CreateAcceleratorTableW(table.data(), static_cast<int>(table.size()));
}

// With several keys for one command the first table entry wins, the same one that ShowMenuKeys
// puts behind an item's text. A command without a key gives an empty string.
std::string MenuKeyText(int command) {
  for (const Accelerator& a : MainAccelerators()) {
    if (a.id == command) return a.keys;
  }
  return {};
}

void ShowUndoItems(HMENU bar, const std::string& undoText, bool canUndo, const std::string& redoText, bool canRedo) {
  if (!bar) return;
  const std::pair<int, std::pair<const std::string*, bool>> items[] = {{CM_EDITUNDO, {&undoText, canUndo}},
                                                                       {CM_EDITREDO, {&redoText, canRedo}}};
  for (const auto& [id, state] : items) {
    HMENU menu = PopupWith(bar, static_cast<UINT>(id));
    if (!menu) continue;
    // "&Undo Channel list changes\tCtrl+Z": the mnemonic on the first
    // letter, an ampersand of the name shown as it stands.
    std::wstring text = L"&";
    for (wchar_t c : WidenLatin1(*state.first)) {
      // A single ampersand would mark a mnemonic and not be drawn, while a doubled one shows as
      // one: "Sort A&B" becomes "&Sort A&&B".
      if (c == L'&') text += L'&';
      text += c;
    }
    const std::string key = MenuKeyText(id);
    if (!key.empty()) text += L"\t" + WidenLatin1(key);
    SetItemText(menu, static_cast<UINT>(id), text);
    EnableMenuItem(menu, static_cast<UINT>(id), MF_BYCOMMAND | (state.second ? MF_ENABLED : MF_GRAYED));
  }
}

// Rebuilds the list on each call, with Exit as the landmark. Say Exit is at 7 once the old names
// are deleted, with separators at 5 and 6: the one at 6 goes and Exit moves to 6. Two new names go
// in at 6 and 7, their separator at 8, and Exit ends at 9.
void ShowRecentItems(HMENU bar, const std::vector<std::string>& menuTexts) {
  HMENU file = bar ? PopupWith(bar, CM_EXIT) : nullptr;
  if (!file) return;
  // File holds the files in use between two separators; without any, the
  // list and its separator go.
  for (int id = CM_FILERECENT1; id <= CM_FILERECENT4; ++id) DeleteMenu(file, static_cast<UINT>(id), MF_BYCOMMAND);
  int exit = PositionOf(file, CM_EXIT);
  if (exit >= 2 && IsSeparator(file, exit - 1) && IsSeparator(file, exit - 2)) {
    DeleteMenu(file, static_cast<UINT>(exit - 1), MF_BYPOSITION);
    --exit;
  }
  if (exit < 0) return;
  // There are four ids for recent files, so names after the fourth are not shown.
  const size_t shown = std::min(menuTexts.size(), static_cast<size_t>(CM_FILERECENT4 - CM_FILERECENT1 + 1));
  for (size_t k = 0; k < shown; ++k) {
    InsertMenuW(file, static_cast<UINT>(exit + static_cast<int>(k)), MF_BYPOSITION | MF_STRING,
                static_cast<UINT_PTR>(CM_FILERECENT1 + static_cast<int>(k)), WidenPath(menuTexts[k]).c_str());
  }
  if (shown > 0) {
    InsertMenuW(file, static_cast<UINT>(exit + static_cast<int>(shown)), MF_BYPOSITION | MF_SEPARATOR, 0, nullptr);
  }
}

HMENU BuildMainMenu() {
  HMENU bar = CreateMenu();
  for (const MenuDef& def : MainMenu()) {
    HMENU menu = CreatePopupMenu();
    AppendEntries(menu, def.entries);
    AppendMenuW(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu), WidenLatin1(def.title).c_str());
  }
  return bar;
}

std::wstring HelpFileUrl(const std::wstring& path, const std::string& anchor) {
  std::wstring url = L"file:///";
  for (wchar_t c : path) {
    if (c == L'\\') {
      url += L'/';
    } else if (c == L' ' || c == L'#' || c == L'%' || c == L'?') {
      // Holds the percent sign, two hex digits and the terminating null, which is enough because
      // the four characters escaped are all below 0x100.
      wchar_t hex[4];
      wsprintfW(hex, L"%%%02X", static_cast<unsigned>(c));
      url += hex;
    } else {
      url += c;
    }
  }
  if (!anchor.empty()) url += L"#" + WidenLatin1(anchor);
  return url;
}

// The lambdas read main_ and program_ when called, not now: the window is made later by
// CreateMainWindow, and program_ is set only further down. WinSerialPort cannot be copied, so
// serial_ is the caller's own object and must outlive this one.
WinApp::WinApp(HINSTANCE instance, Profile& profile, WinSerialPort& serial, MsClock& clock, WinAppOptions options)
    : instance_(instance),
      profile_(profile),
      serial_(serial),
      options_(std::move(options)),
      clipboard_([this] { return main_; }) {
  services_.instance = instance_;
  services_.help = [this](int context) { HelpContext(program_->app.helpFile(), context); };
  services_.portHasBytes = [this] { return serial_.NoticeDue(); };
  program_ = std::make_unique<QuorlinProgram>(*this, profile_, serial_, *this, clock, PortWrapper{},
                                              PortFinding{options_.listeningDriver, &clock, nullptr});
  program_->portState.portOverride = options_.portOverride;
}

WinApp::~WinApp() {
  if (instanceMutex_) CloseHandle(instanceMutex_);
  if (accel_) DestroyAcceleratorTable(accel_);
}

int WinApp::Run() { return program_->app.WinMain(options_.args); }

// ---------------------------------------------------------------- start-up

bool WinApp::BringRunningInstanceForward() {
  // One copy per profile: a named mutex tells whether another runs, its
  // window takes this start's command line and comes to the front.
  const std::wstring name = L"Local\\Quorlin-" + std::to_wstring(std::hash<std::string>{}(options_.instanceKey));
  instanceMutex_ = CreateMutexW(nullptr, FALSE, name.c_str());
  // The error code must be read straight after CreateMutexW, before another call replaces it. If
  // no mutex could be made, the program starts as if it were alone. The handle stays open until
  // the destructor, which keeps the name taken for later starts.
  if (!instanceMutex_ || GetLastError() != ERROR_ALREADY_EXISTS) return false;
  HWND other = nullptr;
  // The first copy may still be making its window.
  for (int i = 0; i < 100 && !other; ++i) {
    other = FindWindowW(kMainClass, nullptr);
    if (!other) Sleep(50);
  }
  // The wait is 100 tries of 50 ms, about five seconds. The answer is true even without a window,
  // because the mutex has shown that another copy runs.
  if (!other) return true;
  // The text is this start's folder followed by the arguments, separated by line feeds, where
  // MainProc splits it again. A Windows path cannot contain a line feed.
  std::wstring data = WidenPath(CurrentDirectory());
  for (const std::string& a : options_.args) data += L'\n' + WidenPath(a);
  COPYDATASTRUCT cds{};
  cds.dwData = 0x51524C4E;  // "QRLN"
  // Counted in bytes with the terminating null: 10 characters make 22 bytes.
  cds.cbData = static_cast<DWORD>((data.size() + 1) * sizeof(wchar_t));
  cds.lpData = data.data();
  DWORD_PTR result = 0;
  // Sent rather than posted, because the text must stay alive until the other process has received
  // it. The timeout limits the wait for a busy copy to five seconds.
  SendMessageTimeoutW(other, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds), SMTO_ABORTIFHUNG, 5000, &result);
  HWND popup = GetLastActivePopup(other);
  if (IsIconic(other)) ShowWindow(other, SW_RESTORE);
  SetForegroundWindow(other);
  BringWindowToTop(other);
  // While the other copy has a modal dialog open, its main window is disabled, so the dialog has
  // to come forward to take input.
  if (popup && popup != other) {
    SetForegroundWindow(popup);
    BringWindowToTop(popup);
  }
  return true;
}

std::string WinApp::ModuleFileName() { return NarrowPath(ModulePathW()); }

void WinApp::LoadIniFile(Settings& settings) {
  ::LoadIniFile(profile_, settings);
  // Set after the profile is read, so these two replace whatever the reading left in the fields.
  settings.fallbackDataDir = HostFallbackDataDir();
  settings.backupDir = HostBackupDir();
}

bool WinApp::RegisterMainClass() {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.style = CS_HREDRAW | CS_VREDRAW;
  wc.lpfnWndProc = MainWndProc;
  wc.hInstance = instance_;
  wc.hIcon = LoadIconW(instance_, MAKEINTRESOURCEW(1));
  if (!wc.hIcon) wc.hIcon = LoadIconW(instance_, L"QUORLIN");
  wc.hCursor = LoadCursorW(nullptr, reinterpret_cast<LPCWSTR>(IDC_ARROW));
  wc.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
  // Without the resource the class has no menu, and CreateMainWindow then attaches the one from
  // BuildMainMenu.
  wc.lpszMenuName = ResourceExists(instance_, L"MAINMENU", reinterpret_cast<LPCWSTR>(RT_MENU)) ? L"MAINMENU" : nullptr;
  wc.lpszClassName = kMainClass;
  return RegisterClassExW(&wc) != 0;
}

// Makes the window hidden and without a size; FitMainWindowToForm gives it one and ShowMainWindow
// shows it. The last argument of CreateWindowExW is the pointer that MainWndProc stores.
bool WinApp::CreateMainWindow() {
  main_ = CreateWindowExW(0, kMainClass, WidenLatin1(pszMainWindowTitle).c_str(),
                          WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, CW_USEDEFAULT, 0, 0, 0,
                          nullptr, nullptr, instance_, this);
  if (!main_) return false;
  if (!GetMenu(main_)) SetMenu(main_, BuildMainMenu());
  ShowMenuKeys(GetMenu(main_));
  // The handler runs on the port's watching thread, so it captures just the window handle.
  // PostMessageW does not wait for the GUI thread, which can therefore join the watching thread
  // without a deadlock.
  HWND window = main_;
  serial_.SetNoticeHandler([window] { PostMessageW(window, WM_APP_PORTNOTICE, 0, 0); });
  // Built from the program's table of keys, so the keys and the menu's
  // texts of them are the same; the resources' copy is the same table.
  accel_ = BuildMainAccelerators();
  return true;
}

// Gives nullptr unless CreateMainWindow has succeeded. The view stays owned by formView_ and is
// gone after DestroyMainWindow.
FormView* WinApp::CreateMainForm() {
  if (!main_) return nullptr;
  form_ = CreateDialogParamW(instance_, L"DLGMAIN", main_, MainFormProc, 0);
  if (!form_) return nullptr;
  formView_ = std::make_unique<WinFormView>(form_, false);
  formView_->help = services_.help;
  formView_->runner = [this](HWND owner, Form& f, DialogKind kind) { return RunWinDialog(services_, owner, f, kind); };
  FitMainWindowToForm();
  return formView_.get();
}

void WinApp::FitMainWindowToForm() {
  // The form's own thin border lies under the main window's frame, and the
  // window is exactly as large as the form with its caption and menu bar.
  RECT form{};
  GetWindowRect(form_, &form);
  const int bx = GetSystemMetrics(SM_CXBORDER);
  const int by = GetSystemMetrics(SM_CYBORDER);
  const int w = form.right - form.left;
  const int h = form.bottom - form.top;
  SetWindowPos(form_, nullptr, -bx, -by, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  // For a form of 400 by 300 with borders of 1, the form sits at (-1, -1) and the client area is
  // 398 by 298, so the form's border is cut off on all four sides.
  RECT outer{0, 0, w - 2 * bx, h - 2 * by};
  AdjustWindowRectEx(&outer, static_cast<DWORD>(GetWindowLongPtrW(main_, GWL_STYLE)), GetMenu(main_) != nullptr,
                     static_cast<DWORD>(GetWindowLongPtrW(main_, GWL_EXSTYLE)));
  SetWindowPos(main_, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
               SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  // A menu bar that wrapped onto a second line takes room from the form.
  RECT client{};
  GetClientRect(main_, &client);
  // AdjustWindowRectEx reckons with a menu bar of one line. If a second line takes 20 pixels,
  // client.bottom is 20 short, and that difference is added to the height.
  if (client.bottom < h - 2 * by) {
    SetWindowPos(main_, nullptr, 0, 0, outer.right - outer.left,
                 outer.bottom - outer.top + (h - 2 * by - client.bottom), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
}

void WinApp::ShowMainWindow() {
  // A child stays invisible while its parent is hidden, so form and main window appear together.
  ShowWindow(form_, SW_SHOW);
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  GetStartupInfoW(&si);
  // wShowWindow has a meaning only when its flag is set; it carries the state the starter asked
  // for, such as minimized from a shortcut.
  ShowWindow(main_, (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWNORMAL);
  // No UpdateWindow: the start-up goes on to put the new document into the
  // form and its name into the title, and the first paint, from the message
  // loop, shows them at once instead of an empty form and "Quorlin" first.
  SetForegroundWindow(main_);
}

void WinApp::RunMessageLoop() {
  MSG msg;
  // GetMessageW gives 0 for WM_QUIT and -1 for an error, and both end the loop.
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
    // Menu keys are tried first, before IsDialogMessageW can take the keystroke for the form. A
    // message that either call has handled must not be dispatched again.
    if (accel_ && main_ && TranslateAcceleratorW(main_, accel_, &msg)) continue;
    if (form_ && IsDialogMessageW(form_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// ---------------------------------------------------------------- running

LRESULT WinApp::MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_COMMAND:
      // lParam is 0 for menu items and accelerators and a window handle for controls. The high
      // word of wParam differs between menu and accelerator, so LOWORD gives OnCommand the same id
      // for both.
      if (lParam == 0) {
        program_->app.OnCommand(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_CLOSE:
      // The default handling would destroy the window at once. Returning 0 leaves it open until
      // DestroyMainWindow is called.
      program_->app.OnMainClose();
      return 0;
    case WM_DESTROY:
      if (hwnd == main_) {
        // Cleared so that the message loop and the methods that test main_ stop using handles that
        // are about to become invalid.
        main_ = nullptr;
        form_ = nullptr;
        PostQuitMessage(0);
      }
      return 0;
    case WM_SETFOCUS:
      if (form_) SetFocus(form_);
      return 0;
    case WM_COPYDATA: {
      auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
      // Other programs may send WM_COPYDATA too, so only the tag set by
      // BringRunningInstanceForward is taken, and only with at least one character.
      if (!cds || cds->dwData != 0x51524C4E || cds->cbData < sizeof(wchar_t)) return FALSE;
      // Copied, because the sender's memory is valid only during this message, while the file is
      // opened later.
      std::wstring data(static_cast<const wchar_t*>(cds->lpData), cds->cbData / sizeof(wchar_t));
      if (!data.empty() && data.back() == L'\0') data.pop_back();
      std::vector<std::string> words;
      size_t start = 0;
      for (;;) {
        const size_t end = data.find(L'\n', start);
        words.push_back(NarrowPath(data.substr(start, end == std::wstring::npos ? end : end - start)));
        if (end == std::wstring::npos) break;
        start = end + 1;
      }
      // Opened once the other copy has gone, and only while no dialog is
      // open (a file is not swapped under the user's editing).
      if (IsWindowEnabled(hwnd) && words.size() > 1 && !CmdLineFileName({words.begin() + 1, words.end()}).empty()) {
        handedDir_ = words.front();
        handedArgs_.assign(words.begin() + 1, words.end());
        PostMessageW(hwnd, WM_APP_OPENHANDED, 0, 0);
      }
      return TRUE;
    }
    case WM_APP_OPENHANDED:
      OpenHandedFile();
      return 0;
    case WM_APP_PORTNOTICE:
      // From the port's watching thread: the transfer on screen reads now.
      serial_.NoticeTaken();
      TellTransferDialog();
      return 0;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

void WinApp::OpenHandedFile() {
  std::vector<std::string> args;
  // The swap empties handedArgs_, so a second posted message finds nothing left to open. The
  // window is tested again because a dialog may have opened since the message was posted.
  args.swap(handedArgs_);
  if (args.empty() || !IsWindowEnabled(main_)) return;
  // A relative name is the second start's: it is found from that one's folder.
  currentDirOverride_ = handedDir_;
  program_->app.OpenHandedFile(args);
  currentDirOverride_.clear();
}

// A modal dialog disables the main window, so a new box must belong to that dialog instead, or it
// would not block it.
HWND WinApp::Owner() const {
  if (!main_) return nullptr;
  if (IsWindowEnabled(main_)) return main_;
  HWND popup = GetLastActivePopup(main_);
  return popup ? popup : main_;
}

void WinApp::SetMainTitle(const std::string& title) {
  if (main_) SetWindowTextW(main_, WidenPath(title).c_str());
}

bool WinApp::ChooseFile(const FileDialogSpec& request, FileChoice& choice, bool save, HWND owner) {
  std::wstring filter;
  for (const FileFilter& f : request.filters) {
    filter += WidenLatin1(f.text);
    filter += L'\0';
    filter += WidenLatin1(f.pattern);
    filter += L'\0';
  }
  // The filter is a run of text and pattern pairs, each string ended by a null; this extra null
  // ends the whole list.
  filter += L'\0';
  std::wstring file(32768, L'\0');
  const std::wstring initial = WidenPath(request.initialName);
  // At most size - 1 characters are copied, so the buffer keeps a terminating null.
  initial.copy(file.data(), std::min(initial.size(), file.size() - 1));
  std::string start = request.startDir;
  if (start.empty() || GetFileAttributesW(WidenPath(start).c_str()) == INVALID_FILE_ATTRIBUTES) {
    start = HostFallbackDataDir();
  }
  const std::wstring startW = WidenPath(start);
  const std::wstring title = WidenLatin1(request.title);
  const std::wstring ext = WidenLatin1(request.defaultExt);

  OPENFILENAMEW ofn{};
  ofn.lStructSize = sizeof(ofn);
  ofn.hwndOwner = owner;
  ofn.lpstrFilter = request.filters.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<DWORD>(file.size());
  ofn.lpstrInitialDir = startW.empty() ? nullptr : startW.c_str();
  ofn.lpstrTitle = title.c_str();
  ofn.lpstrDefExt = ext.empty() ? nullptr : ext.c_str();
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (request.mustExist) ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (request.confirmOverwrite) ofn.Flags |= OFN_OVERWRITEPROMPT;
  if (save) ofn.Flags |= OFN_PATHMUSTEXIST;
  auto* choose = save ? LazyFunction<decltype(GetSaveFileNameW)>(L"comdlg32.dll", "GetSaveFileNameW")
                      : LazyFunction<decltype(GetOpenFileNameW)>(L"comdlg32.dll", "GetOpenFileNameW");
  const BOOL ok = choose ? choose(&ofn) : FALSE;
  // Cancel, a failed dialog and an unavailable function look alike to the caller: false, with
  // choice unchanged.
  if (!ok) return false;
  const std::wstring path(file.c_str());
  choice.path = NarrowPath(path);
  // nFileOffset is where the name starts: 9 for "C:\radio\a.dat", which leaves "a.dat".
  choice.name = NarrowPath(path.substr(ofn.nFileOffset < path.size() ? ofn.nFileOffset : 0));
  return !choice.path.empty();
}

bool WinApp::ChooseOpenFile(const FileDialogSpec& request, FileChoice& choice) {
  return ChooseFile(request, choice, false, Owner());
}

bool WinApp::ChooseSaveFile(const FileDialogSpec& request, FileChoice& choice) {
  return ChooseFile(request, choice, true, Owner());
}

void WinApp::ShowUndoState(const std::string& undoText, bool canUndo, const std::string& redoText, bool canRedo) {
  if (!main_) return;
  ShowUndoItems(GetMenu(main_), undoText, canUndo, redoText, canRedo);
  DrawMenuBar(main_);
}

void WinApp::ShowRecentFiles(const std::vector<std::string>& menuTexts) {
  if (!main_) return;
  ShowRecentItems(GetMenu(main_), menuTexts);
  DrawMenuBar(main_);
}

// The message reaches the same WM_CLOSE case as the window's close button, once the caller is back
// in the message loop.
void WinApp::PostMainClose() {
  if (main_) PostMessageW(main_, WM_CLOSE, 0, 0);
}

// The view goes while its windows still exist. Clearing the handler joins the watching thread, so
// no notice is posted to a destroyed window. WM_DESTROY then posts the quit message; without a
// window it is posted here, or the loop would not end.
void WinApp::DestroyMainWindow() {
  formView_.reset();
  serial_.SetNoticeHandler({});
  if (main_) {
    DestroyWindow(main_);
  } else {
    PostQuitMessage(0);
  }
}

std::string WinApp::CurrentDirectory() {
  if (!currentDirOverride_.empty()) return currentDirOverride_;
  // The first call counts the terminating null and the second does not: "C:\radio" gives n = 9 and
  // got = 8. A failed call, or a folder that grew longer in between, gives an empty string.
  const DWORD n = GetCurrentDirectoryW(0, nullptr);
  std::wstring dir(n, L'\0');
  const DWORD got = GetCurrentDirectoryW(n, dir.data());
  dir.resize(got < n ? got : 0);
  return NarrowPath(dir);
}

// ---------------------------------------------------------------- help

void WinApp::OpenHelpAnchor(const std::string& helpFile, const std::string& anchor) {
  // The help document is HTML under the help file's name; a browser is
  // given it under its ".html" name beside it, where the package puts one,
  // so it shows the page instead of offering to save it.  Never the
  // ".hlp" association: it names a viewer current Windows no longer has.
  std::wstring path = WidenPath(helpFile);
  // A dot counts as the start of an extension only after the last separator: "C:\v1.2\guide"
  // becomes "C:\v1.2\guide.html", not "C:\v1.html".
  const size_t dot = path.find_last_of(L'.');
  const size_t sep = path.find_last_of(L"\\/");
  std::wstring html = (dot != std::wstring::npos && (sep == std::wstring::npos || dot > sep)) ? path.substr(0, dot)
                                                                                               : path;
  html += L".html";
  if (GetFileAttributesW(html.c_str()) != INVALID_FILE_ATTRIBUTES) path = html;
  if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES) {
    ShowMessage(kMsgHelpFileUnreadable + NarrowLatin1(path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  const std::wstring url = HelpFileUrl(path, anchor);
  // The browser of the ".html" association, given the page's URL with its
  // topic, so the page opens at the topic.
  wchar_t browser[MAX_PATH] = {};
  const std::wstring probe = html;
  const auto found = reinterpret_cast<INT_PTR>(FindExecutableW(probe.c_str(), nullptr, browser));
  INT_PTR opened = 0;
  // FindExecutableW and ShellExecuteW report success by a value above 32. Since opened starts at
  // 0, a browser that is not found leads on to opening the URL itself.
  if (found > 32 && browser[0]) {
    const std::wstring quoted = L"\"" + url + L"\"";
    opened = reinterpret_cast<INT_PTR>(ShellExecuteW(Owner(), L"open", browser, quoted.c_str(), nullptr, SW_SHOWNORMAL));
  }
  if (opened <= 32) {
    opened = reinterpret_cast<INT_PTR>(ShellExecuteW(Owner(), L"open", url.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  }
  if (opened <= 32) {
    ShowMessage("No web browser could be started to show the help file:\n" + NarrowLatin1(path), MsgBoxErrCaption,
                MsgIcon::Error, MsgButtons::Ok);
  }
}

// Context 12 opens the anchor "ctx-12", so the help document needs an anchor of that form for each
// context number in use.
void WinApp::HelpContext(const std::string& helpFile, int context) {
  OpenHelpAnchor(helpFile, "ctx-" + std::to_string(context));
}

void WinApp::HelpContents(const std::string& helpFile) { OpenHelpAnchor(helpFile, "contents"); }

void WinApp::HelpSearch(const std::string& helpFile) { OpenHelpAnchor(helpFile, "search"); }

void WinApp::HelpHowToUse() { OpenHelpAnchor(program_->app.helpFile(), "howto"); }

// ---------------------------------------------------------------- boxes, dialogs, printing

MsgAnswer WinApp::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon, MsgButtons buttons) {
  return ShowWinMessage(Owner(), text, caption, icon, buttons);
}

int WinApp::RunDialog(Form& form, DialogKind kind) { return RunWinDialog(services_, Owner(), form, kind); }

bool WinApp::ChooseTemplateFile(const FileChooserRequest& request, std::string& path) {
  const FileDialogSpec dialog = ChooserDialogSpec(request);
  FileChoice choice;
  // Owned by the dialog on screen (the write dialog).
  HWND active = GetActiveWindow();
  // path is written only after a choice, so a cancelled dialog leaves the caller's value as it
  // was.
  if (!ChooseFile(dialog, choice, false, active ? active : Owner())) return false;
  path = choice.path;
  return true;
}

// Each call makes a new printer and destroys the one before, so a pointer from an earlier call
// must no longer be used. GetPrintProgress works the same way.
Printer* WinApp::GetPrinter() {
  printer_ = std::make_unique<WinPrinter>(Owner());
  return printer_.get();
}

PrintProgress* WinApp::GetPrintProgress() {
  printing_ = std::make_unique<WinPrintingWindow>(services_, main_);
  return printing_.get();
}
