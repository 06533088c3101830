// The main window: its class, the settings form inside it, the message loop
// and what the program shows in its title and menu bar.
#include "hostwin/win_app.h"

#include <dbt.h>

#include "hoststd/win_folders.h"
#include "hoststd/win_serial_port.h"
#include "hostwin/win_lazy.h"
#include "hostwin/win_printing.h"
#include "hostwin/win_text.h"
#include "hostwin/win_translate.h"
#include "forms/language.h"
#include "clone/inifile.h"

namespace {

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
// back, and whose changes by the user its view tells the program; its own
// close closes the program through the main window.
INT_PTR CALLBACK MainFormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    return TRUE;
  }
  auto* view = reinterpret_cast<std::unique_ptr<WinFormView>*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  WinFormView* v = view ? view->get() : nullptr;
  switch (message) {
    case WM_CLOSE:
      PostMessageW(GetParent(hwnd), WM_CLOSE, 0, 0);
      return TRUE;
    case WM_COMMAND:
      if (v) v->HandleCommand(wParam, lParam);
      return TRUE;
    case WM_TIMER:
      if (v) v->HandleTimer(wParam);
      return TRUE;
    case WM_APP_FOCUSIN:
    case WM_APP_FOCUSOUT:
      if (v) v->HandleFocusMessage(message, wParam, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

// A serial device removed (an adapter unplugged): the port on it is let go
// of, so the next transfer asks for a port.
void PortDeviceChange(WinSerialPort& serial, WPARAM event, LPARAM data) {
  const auto* header = reinterpret_cast<const DEV_BROADCAST_HDR*>(data);
  if (event != DBT_DEVICEREMOVECOMPLETE || !header || header->dbch_devicetype != DBT_DEVTYP_PORT) return;
  serial.DeviceRemoved(NarrowPath(reinterpret_cast<const DEV_BROADCAST_PORT_W*>(header)->dbcp_name));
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

}  // namespace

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

std::string WinApp::ModuleFileName() { return NarrowPath(ModulePathW()); }

void WinApp::LoadIniFile(Settings& settings) {
  settings_ = &settings;
  LoadIniEntries(profile_, settings);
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

bool WinApp::CreateMainWindow() {
  main_ = CreateWindowExW(0, kMainClass, WidenText(pszMainWindowTitle).c_str(),
                          WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, CW_USEDEFAULT, 0, 0, 0,
                          nullptr, nullptr, instance_, this);
  if (!main_) return false;
  // The class's menu comes from the resources, in English.
  if (GetMenu(main_)) {
    TranslateMenu(GetMenu(main_));
    DrawMenuBar(main_);
  } else {
    SetMenu(main_, BuildMainMenu());
  }
  ShowMenuKeys(GetMenu(main_));
  HWND window = main_;
  serial_.SetNoticeHandler([window] { PostMessageW(window, WM_APP_PORTNOTICE, 0, 0); });
  // Built from the program's table of keys, so the keys and the menu's
  // texts of them are the same; the resources' copy is the same table.
  accel_ = BuildMainAccelerators();
  return true;
}

FormView* WinApp::CreateMainForm(Form& events) {
  if (!main_) return nullptr;
  form_ = CreateDialogParamW(instance_, L"DLGMAIN", main_, MainFormProc, reinterpret_cast<LPARAM>(&formView_));
  if (!form_) return nullptr;
  TranslateDialogTexts(form_);
  formView_ = std::make_unique<WinFormView>(form_, false);
  formView_->notify = [&events](int id, Notice notice) { events.OnNotify(id, notice); };
  formView_->timer = [&events](int id) { events.OnTimer(id); };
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
  // The form has filled its lists: a translated entry that does not fit
  // widens its list, and the window follows the form.
  if (form_ && LanguageInUse() != "en") {
    FitFormTexts(form_);
    FitMainWindowToForm();
  }
  ShowWindow(form_, SW_SHOW);
  STARTUPINFOW si{};
  si.cb = sizeof(si);
  GetStartupInfoW(&si);
  ShowWindow(main_, (si.dwFlags & STARTF_USESHOWWINDOW) ? si.wShowWindow : SW_SHOWNORMAL);
  // No UpdateWindow: the start-up goes on to put the new document into the
  // form and its name into the title, and the first paint, from the message
  // loop, shows them at once instead of an empty form and "Quorlin" first.
  SetForegroundWindow(main_);
}

void WinApp::RunMessageLoop() {
  // The first start's calibration waits until the window and its form are
  // painted, so the owner does not look at an empty screen meanwhile.
  if (settings_ && settings_->cal == 0) {
    if (main_) RedrawWindow(main_, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    if (options_.calibrate) {
      CalibrateWhenMissing(profile_, *settings_, options_.calibrate);
    } else {
      CalibrateWhenMissing(profile_, *settings_);
    }
  }
  MSG msg;
  while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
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
      if (lParam == 0) {
        program_->app.OnCommand(LOWORD(wParam));
        return 0;
      }
      break;
    case WM_CLOSE:
      program_->app.OnMainClose();
      return 0;
    case WM_DESTROY:
      if (hwnd == main_) {
        main_ = nullptr;
        form_ = nullptr;
        PostQuitMessage(0);
      }
      return 0;
    case WM_SETFOCUS:
      if (form_) SetFocus(form_);
      return 0;
    case WM_COPYDATA:
      return TakeHandover(hwnd, reinterpret_cast<const COPYDATASTRUCT*>(lParam)) ? TRUE : FALSE;
    case WM_APP_OPENHANDED:
      OpenHandedFile();
      return 0;
    case WM_APP_PORTNOTICE:
      // From the port's watching thread: the transfer on screen reads now;
      // a device that has gone is let go of.
      serial_.NoticeTaken();
      TellTransferDialog();
      serial_.ReleaseIfGone();
      return 0;
    case WM_DEVICECHANGE:
      PortDeviceChange(serial_, wParam, lParam);
      return TRUE;
    default:
      break;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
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
  title_ = title;
  // Windows programs mark a document with unsaved changes by an asterisk
  // after its name.
  if (main_) SetWindowTextW(main_, WidenPath(changed_ ? title_ + "*" : title_).c_str());
}

void WinApp::ShowChanged(bool changed) {
  if (changed == changed_) return;
  changed_ = changed;
  SetMainTitle(title_);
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
