// What the program needs around it: the host's windows, file choosers,
// boxes and help (AppHost), the serial port as the main window uses it
// (PortControl) and the clone transfers (RadioLink).  The Qt program and
// the Windows program implement them; the tests do the same with fakes.
#pragma once

#include "radio/catalog.h"

#include <string>
#include <vector>

#include "clone/settings.h"
#include "radio/ft50.h"
#include "radio/host.h"
#include "ui/form.h"

class Clipboard;
class Printer;
class PrintProgress;

inline constexpr const char* pszMainWindowTitle = "Quorlin";
inline constexpr const char* pszHelpFileName = "quorlin.hlp";
// The installed help document, named for what it is: PREFIX/share/quorlin/quorlin.html.
inline constexpr const char* pszInstalledHelpFileName = N_("quorlin.html");
// Shown, followed by the help file's path, when it cannot be read.
inline constexpr const char* kMsgHelpFileUnreadable = N_("The help file could not be opened:\n");
inline constexpr const char* pszStartupErrCaption = N_("Error");
inline constexpr const char* kMsgCannotRegister = N_("Cannot register window class");
inline constexpr const char* kMsgCannotCreateWindow = N_("Cannot create window");
inline constexpr const char* kMsgCannotCreateForm = N_("Cannot create main dialog");
inline constexpr const char* kMsgFirstRunHint =
    N_("One of the first things you should do\nis create a template file.\n"
    "Select Help|Contents for instructions.");
inline constexpr const char* kSaveQuestion = N_("%s has been changed.\nSave file before closing?");
inline constexpr const char* kOpenTitle = N_("Open Radio File");
inline constexpr const char* kSaveTitle = N_("Save Radio File");
inline constexpr const char* kRdfExt = "rdf";
// The port settings every open of the clone port uses.
inline constexpr const char* kPortSettings = "9600,N,8,2";

// One filter of a file chooser: its description and its pattern.
struct FileFilter {
  std::string text;
  std::string pattern;
};
// "Radio Files (*.rdf)" then "All files (*.*)".
const std::vector<FileFilter>& RdfFilter();
// "Channel lists (*.csv)" then "All files (*.*)".
const std::vector<FileFilter>& CsvFilter();

// What a file chooser shows.
struct FileDialogSpec {
  std::string title;
  std::vector<FileFilter> filters;  // the first one is selected
  std::string startDir;
  std::string defaultExt;   // added when the typed name has none
  std::string initialName;  // pre-filled name
  bool mustExist = false;        // Open: path and file must exist
  bool confirmOverwrite = false; // Save As: ask before replacing a file
};
struct FileChooserRequest;
// The file chooser a transfer dialog asks for (the write's template
// chooser), with its one filter.
FileDialogSpec ChooserDialogSpec(const FileChooserRequest& request);
// What the user chose: the full path and its file name.
struct FileChoice {
  std::string path;
  std::string name;
};

class AppHost : public MessageHost, public DialogRunner {
 public:
  // --- start-up steps, in the order QuorlinApp::WinMain calls them ---
  // Another copy running: bring its window (or its active dialog) to the
  // front and return true.
  virtual bool BringRunningInstanceForward() = 0;
  // Full path of the running program, empty when unknown.
  virtual std::string ModuleFileName() = 0;
  // Reads the profile into settings (LoadIniFile).
  virtual void LoadIniFile(Settings& settings) = 0;
  virtual bool RegisterMainClass() = 0;
  virtual bool CreateMainWindow() = 0;
  // Builds the settings form inside the main window, fitted to it; returns
  // its view, or nullptr when it cannot be made.  The host keeps ownership.
  // What the user does on the form (its notices) and the form's timers go
  // to events.
  virtual FormView* CreateMainForm(Form& events) = 0;
  // Shows the form and then the main window.
  virtual void ShowMainWindow() = 0;
  // Runs until the main window is destroyed.
  virtual void RunMessageLoop() = 0;

  // --- the running program ---
  virtual void SetMainTitle(const std::string& title) = 0;
  virtual bool ChooseOpenFile(const FileDialogSpec& request, FileChoice& choice) = 0;
  virtual bool ChooseSaveFile(const FileDialogSpec& request, FileChoice& choice) = 0;
  // Asks for the main window to close (File Exit): the host's close handling
  // then calls QuorlinApp::OnMainClose.
  virtual void PostMainClose() = 0;
  // Destroys the main window and ends the message loop.
  virtual void DestroyMainWindow() = 0;
  virtual void HelpContext(const std::string& helpFile, int context) = 0;
  virtual void HelpContents(const std::string& helpFile) = 0;
  virtual void HelpSearch(const std::string& helpFile) = 0;
  virtual void HelpHowToUse() = 0;
  virtual void CloseHelp() = 0;
  // The folder relative command-line names are taken from.
  virtual std::string CurrentDirectory() = 0;
  // File Print: the platform's printer and the "Printing" window over the
  // main window; nullptr where the host cannot print.
  virtual Printer* GetPrinter() { return nullptr; }
  virtual PrintProgress* GetPrintProgress() { return nullptr; }
  // Edit > Undo and Redo: their texts ("Undo Channel list changes") and
  // whether there is a step to undo or redo, after every command.
  virtual void ShowUndoState(const std::string& /*undoText*/, bool /*canUndo*/,
                             const std::string& /*redoText*/, bool /*canRedo*/) {}
  // The document has changes not yet saved (true) or is the one on disk:
  // the main window's title shows the platform's mark for it.  Told after
  // every command and every change on the settings form.
  virtual void ShowChanged(bool /*changed*/) {}
  // File: the menu texts of the files opened last ("&1 /path/club.rdf"),
  // the latest first, at most four.
  virtual void ShowRecentFiles(const std::vector<std::string>& /*menuTexts*/) {}
  // The system clipboard, nullptr where the host has none.
  virtual Clipboard* GetClipboard() { return nullptr; }
};

// The serial port as the main window uses it.
class PortControl {
 public:
  virtual ~PortControl() = default;
  virtual bool IsPortOpen() = 0;
  // Opens the configured port; reports its own failure; 1 when open.
  virtual int OpenPort() = 0;
  // Runs the port dialog; returns non-zero when a port is open afterwards.
  virtual int SetupPort() = 0;
  virtual void ClosePort() = 0;
};

// The clone transfers, each a modal dialog on the image given.  Each returns
// 1 on success and 0 otherwise, having told the user why.
class RadioLink {
 public:
  virtual ~RadioLink() = default;
  virtual int ReadFT50(FT50DATA* image) = 0;
  virtual int WriteFT50(FT50DATA* image) = 0;
  virtual int CreateTemplate(FT50DATA* image) = 0;
};
