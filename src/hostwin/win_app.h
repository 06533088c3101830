// The desktop program's host on Win32: the main window with the settings
// form as its child dialog, the menu and accelerators, the single instance,
// the file choosers, message boxes, help in the user's browser, printing,
// and the modal dialogs of the forms, around the same application object the
// Qt program runs.
#pragma once

#include "hostwin/win32.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "forms/clone_dialog.h"
#include "forms/app.h"
#include "forms/program.h"
#include "hostwin/win_clipboard.h"
#include "hostwin/win_dialogs.h"
#include "hostwin/win_form_view.h"

class WinPrinter;
class WinPrintingWindow;
class WinSerialPort;

struct WinAppOptions {
  // Words of the command line after the program name.
  std::vector<std::string> args;
  // A device to use as the port whatever the profile says (--port=COMn).
  std::string portOverride;
  // Tells copies apart for the single-instance check (the profile's path).
  std::string instanceKey;
  // A fresh port driver for each port the port dialog's "Find the radio..."
  // listens on; without one the button is disabled.
  std::function<std::unique_ptr<PortDriver>()> listeningDriver;
  // Measures the delay loop when the profile has no count; empty: the
  // machine's own calibration.  It runs once the main window is painted.
  std::function<unsigned long()> calibrate;
};

// The main window's class, which a second start looks for.
inline constexpr const wchar_t* kMainClass = L"FT50MainWin";

// Private messages of the main window.
constexpr UINT WM_APP_OPENHANDED = WM_APP + 0x31;
constexpr UINT WM_APP_PORTNOTICE = WM_APP + 0x32;

class WinApp : public AppHost, public CloneHost {
 public:
  WinApp(HINSTANCE instance, Profile& profile, WinSerialPort& serial, MsClock& clock, WinAppOptions options);
  ~WinApp() override;

  // Start-up, message loop, shut-down; the program's exit code.
  int Run();

  QuorlinApp& app() { return program_->app; }
  HWND MainWindow() const { return main_; }
  HWND MainForm() const { return form_; }

  // --- AppHost ---
  bool BringRunningInstanceForward() override;
  std::string ModuleFileName() override;
  void LoadIniFile(Settings& settings) override;
  bool RegisterMainClass() override;
  bool CreateMainWindow() override;
  FormView* CreateMainForm(Form& events) override;
  void ShowMainWindow() override;
  void RunMessageLoop() override;
  void SetMainTitle(const std::string& title) override;
  void ShowChanged(bool changed) override;
  bool ChooseOpenFile(const FileDialogSpec& request, FileChoice& choice) override;
  bool ChooseSaveFile(const FileDialogSpec& request, FileChoice& choice) override;
  void PostMainClose() override;
  void DestroyMainWindow() override;
  void HelpContext(const std::string& helpFile, int context) override;
  void HelpContents(const std::string& helpFile) override;
  void HelpSearch(const std::string& helpFile) override;
  void HelpHowToUse() override;
  void CloseHelp() override {}
  std::string CurrentDirectory() override;
  Printer* GetPrinter() override;
  PrintProgress* GetPrintProgress() override;
  void ShowUndoState(const std::string& undoText, bool canUndo, const std::string& redoText, bool canRedo) override;
  void ShowRecentFiles(const std::vector<std::string>& menuTexts) override;
  Clipboard* GetClipboard() override { return &clipboard_; }

  // --- MessageHost: boxes owned by the main window, or by the dialog it
  // shows ---
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;
  // --- DialogRunner ---
  int RunDialog(Form& form, DialogKind kind) override;
  // --- CloneHost ---
  bool ChooseTemplateFile(const FileChooserRequest& request, std::string& path) override;

  // The main window's procedure, through the window's pointer to its host.
  LRESULT MainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

 private:
  // The window that owns boxes and dialogs now: the main window, or the
  // dialog in front of it.
  HWND Owner() const;
  void OpenHelpAnchor(const std::string& helpFile, const std::string& anchor);
  bool ChooseFile(const FileDialogSpec& request, FileChoice& choice, bool save, HWND owner);
  void FitMainWindowToForm();
  // A second start's WM_COPYDATA: its folder and words, kept to be opened
  // once it has gone; false for data that is not a handover.
  bool TakeHandover(HWND hwnd, const COPYDATASTRUCT* cds);
  // A second start handed its command line over: open its file.
  void OpenHandedFile();

  HINSTANCE instance_;
  Profile& profile_;
  WinSerialPort& serial_;
  WinAppOptions options_;
  WinDialogServices services_;
  WinClipboard clipboard_;
  std::unique_ptr<QuorlinProgram> program_;
  HANDLE instanceMutex_ = nullptr;
  HWND main_ = nullptr;
  HWND form_ = nullptr;
  HACCEL accel_ = nullptr;
  std::unique_ptr<WinFormView> formView_;
  std::unique_ptr<WinPrinter> printer_;
  std::unique_ptr<WinPrintingWindow> printing_;
  // The folder and words a second start handed over, until opened.
  std::string handedDir_;
  std::vector<std::string> handedArgs_;
  std::string currentDirOverride_;
  // The title as the document names it, and whether it shows the changed
  // mark after it.
  std::string title_;
  bool changed_ = false;
  // The application's settings, from the profile's loading on.
  Settings* settings_ = nullptr;
};

// The main window's menu built from the program's menu table, for a build
// whose resources carry none.
HMENU BuildMainMenu();

// Every text of a menu loaded from the resources (in English) replaced by
// its translation in the program's catalog, submenus included.
void TranslateMenu(HMENU menu);

// Each command's first key after its text in the menu bar, as menus show them.
void ShowMenuKeys(HMENU bar);

// The main window's keys, built from the program's table of them.
HACCEL BuildMainAccelerators();
// One key of that table as an accelerator ("Ctrl+Shift+Z"); false for a
// key it cannot name.
bool AcceleratorOf(const char* keys, int command, ACCEL& out);
// The key a menu item shows after a tab ("Ctrl+Z"), empty when none.
std::string MenuKeyText(int command);

// Edit's Undo and Redo items of the menu bar: "&Undo Channel list
// changes\tCtrl+Z", enabled or grayed.
void ShowUndoItems(HMENU bar, const std::string& undoText, bool canUndo, const std::string& redoText, bool canRedo);
// File's items of the files opened last (menuTexts, at most four) between
// two separators; without any, neither the items nor their separator.
void ShowRecentItems(HMENU bar, const std::vector<std::string>& menuTexts);

// The file URL of path with its fragment: "file:///C:/dir/quorlin.html#ctx-102".
std::wstring HelpFileUrl(const std::wstring& path, const std::string& anchor);
