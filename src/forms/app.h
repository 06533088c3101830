// The program without its toolkit: start-up and shut-down, the document
// commands, the main menu's dispatch and the Radio menu's command sequences.
// The Qt program implements AppHost (windows, file choosers, boxes, help) and
// hands the port and clone operations in through PortControl and RadioLink;
// the tests do the same with fakes.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "clone/profile.h"
#include "clone/settings.h"
#include "forms/dlg_main.h"
#include "radio/chanedit.h"
#include "radio/document.h"
#include "radio/host.h"
#include "radio/merge.h"
#include "ui/form.h"

class Printer;
class PrintProgress;

inline constexpr const char* pszMainWindowTitle = "Quorlin";
inline constexpr const char* pszHelpFileName = "quorlin.hlp";
inline constexpr const char* pszStartupErrCaption = "Error";
inline constexpr const char* kMsgCannotRegister = "Cannot register window class";
inline constexpr const char* kMsgCannotCreateWindow = "Cannot create window";
inline constexpr const char* kMsgCannotCreateForm = "Cannot create main dialog";
inline constexpr const char* kMsgFirstRunHint =
    "One of the first things you should do\nis create a template file.\n"
    "Select Help|Contents for instructions.";
inline constexpr const char* kSaveQuestion = "%s has been changed.\nSave file before closing?";
inline constexpr const char* kOpenTitle = "Open Radio File";
inline constexpr const char* kSaveTitle = "Save Radio File";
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
  virtual FormView* CreateMainForm() = 0;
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

class QuorlinApp {
 public:
  QuorlinApp(AppHost& host, Profile& profile, PortControl& port, RadioLink& link)
      : host_(host), profile_(profile), port_(port), link_(link) {}

  // The whole run: start-up, message loop, shut-down.  args are the
  // command-line words after the program name.  0 after a normal run, -1
  // when another copy runs or the windows cannot be made.
  int WinMain(const std::vector<std::string>& args);
  // WinMain in its two halves, for a host that runs the loop itself: StartUp
  // does every step before the message loop and returns 0 when the program
  // runs on, -1 when it must exit with that code; ShutDown does the steps
  // after the loop (the form let go, the port closed) and returns 0.
  int StartUp(const std::vector<std::string>& args);
  int ShutDown();

  // --- main window events ---
  void OnCommand(int id);
  // The close box, File Exit and the form's own close all come here: the
  // save question, then the help window and the main window are closed.
  // Returns false when the user kept the program open.
  bool OnMainClose();
  void OnFormClose() { OnMainClose(); }

  // --- documents ---
  void SetupNewFile();
  void SetActiveFile();
  int CheckSaveFile();
  void CmFileNew();
  void CmFileOpen();
  // File > "Open backup...": the Open chooser in the backup folder; the
  // backup opens as a document that Save asks a name for.
  void CmFileOpenBackup();
  int CmFileSave();
  int CmFileSaveAs();
  void OpenCmdLineFile(const std::vector<std::string>& args);
  // ReadMainDlg(Doc) when the form exists.
  void ReadFormBack();

  // --- Memory menu: the channel list and the VFO and home records ---
  // Each returns the dialog's result, which the menu ignores.
  int EditMemories();
  int EditVfoA144() { return EditVfos(-1); }
  int EditVfoA300() { return EditVfos(-3); }
  int EditVfoA430() { return EditVfos(-4); }
  int EditVfoA800() { return EditVfos(-5); }
  int EditVfoB144() { return EditVfos(-6); }
  int EditVfoB300() { return EditVfos(-8); }
  int EditVfoB430() { return EditVfos(-9); }
  int EditVfoB800() { return EditVfos(-10); }
  int EditVHFCallChannel() { return EditVfos(-11); }
  int EditUHFCallChannel() { return EditVfos(-12); }
  // Runs the editor on the record of selector in a working copy; Doc takes
  // the copy, marked changed, only when a byte differs.  Negative after
  // Cancel, 0 when nothing changed, 1 when Doc changed.
  int EditVfos(int selector);
  // The Memory menu's commands; false for an id that is not one of them.
  bool CmMemory(int id);

  // --- Radio menu ---
  void CmGetData();
  void CmSendData();
  void CmComSetup();
  void CmCreateTemplate();

  // --- Paging and Autodial menus: each edits EdDoc in its dialog and hands
  // it back to Doc on OK when a byte changed ---
  void EditPageOptions();
  void EditCodeMem();
  void EditAutoDial();
  // --- Memory > Merge from... and File > Print ---
  void CmMemMerge();
  void CmFilePrint();
  MergeSettings& mergeSettings() { return mergeSettings_; }

  // --- Memory menu: channel lists (channel_lists.cpp) ---
  void CmMemImport();
  void CmMemExport();

  DocState& doc() { return doc_; }
  // What a new channel starts from; lasts for the run of the program.
  ChannelDefaults& channelDefaults() { return channelDefaults_; }
  Settings& settings() { return settings_; }
  const std::string& helpFile() const { return pszHelpFile; }
  DlgMain* form() { return form_.get(); }

 private:
  // After Open, Save As and the command line: remember the folder of path,
  // writing "DataDir" only when it names another folder (SameFolderName).
  void RememberDataDir(const std::string& dir);
  // Receives into EdDoc with read, then makes it the open document.
  void ReceiveIntoNewDocument(int (RadioLink::*read)(FT50DATA*));
  // Saves the document just read as a backup; a failure is told, not fatal.
  void SaveReadBackup();
  // The review before a write: 1 when the write goes ahead.
  int ReviewWrite();
  // Loads the radio data file at path into EdDoc; shows the failure
  // message.  1 on success.
  int LoadIntoEdDoc(const std::string& path);
  // Writes Doc to path; shows the failure message.  1 on success.
  FileDialogSpec RdfFileRequest(const char* title) const;

  AppHost& host_;
  Profile& profile_;
  PortControl& port_;
  RadioLink& link_;
  DocState doc_;
  ChannelDefaults channelDefaults_;
  Settings settings_;
  std::string pszHelpFile;
  std::unique_ptr<DlgMain> form_;
  // "Use * for E and # for F" of the autodial dialog: on at start, kept for
  // the run of the program, never saved.
  int bStarPound_ = 1;
  MergeSettings mergeSettings_;  // kept from one merge to the next
};

// Path helpers shared by the document commands.
// The separator between folder and name on this system.
#ifdef _WIN32
inline constexpr char kPathSep = '\\';
inline constexpr const char* kPathSeps = "\\/";
#else
inline constexpr char kPathSep = '/';
inline constexpr const char* kPathSeps = "/";
#endif
// The folder part of path (without the separator), empty when none.
std::string PathFolder(const std::string& path);
// The part after the last separator (the whole path when none).
std::string PathName(const std::string& path);
// The help file beside the program: module's folder + "quorlin.hlp", or the
// bare name when the module path is empty or has no separator.
std::string HelpFilePath(const std::string& modulePath);
// The name a command line asks to open, before it is made absolute: the
// first word that is not a switch, with ".rdf" added when it has a folder
// and its last part has no "."; empty when there is none.
std::string CmdLineFileName(const std::vector<std::string>& args);
// ASCII letters compared without regard to case.
// How the file system compares folder names: by exact letters where it
// tells case apart (Linux and other POSIX systems), without regard to case
// where it does not (Windows, and macOS as it is set up by default).
enum class NameCase { Exact, Ignored };
#if defined(_WIN32) || defined(__APPLE__)
inline constexpr NameCase kFolderNameCase = NameCase::Ignored;
#else
inline constexpr NameCase kFolderNameCase = NameCase::Exact;
#endif
// Whether the folder names a and b name one folder under rule.
bool SameFolderName(const std::string& a, const std::string& b, NameCase rule = kFolderNameCase);
