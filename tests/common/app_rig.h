// The application object on fakes: a host that records every call in order
// and answers boxes and file choosers by script, a profile in a map, a port
// and a radio link whose results a test sets, and the rig that wires them.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "common/memory_view.h"
#include "forms/app.h"
#include "map_profile.h"

inline const char* DialogKindName(DialogKind kind) {
  switch (kind) {
    case DialogKind::About: return "About";
    case DialogKind::SetupPort: return "SetupPort";
    case DialogKind::ReadFT50: return "ReadFT50";
    case DialogKind::WriteFT50: return "WriteFT50";
    case DialogKind::WriteFT50Done: return "WriteFT50Done";
    case DialogKind::CreateTemplate: return "CreateTemplate";
    case DialogKind::PageOptions: return "PageOptions";
    case DialogKind::PageCodes: return "PageCodes";
    case DialogKind::AutoDial: return "AutoDial";
    case DialogKind::ListMemory: return "ListMemory";
    case DialogKind::EditMemory: return "EditMemory";
    case DialogKind::ImportChannels: return "ImportChannels";
    default: return "other";
  }
}

class FakeAppHost : public AppHost {
 public:
  std::vector<std::string> log;
  ScriptedMessages messages;
  MemoryFormView form;
  QuorlinApp* app = nullptr;

  bool otherInstance = false;
  std::string moduleFile = "/opt/quorlin/bin/quorlin";
  bool registerOk = true, windowOk = true, formOk = true;
  std::function<void(Settings&)> loadIni = [](Settings& s) { s.fallbackDataDir = "/home/ham"; };
  // Run inside the message loop (the user's actions); nullptr: none.
  std::function<void()> whileRunning;
  std::string cwd = "/home/ham/work";
  std::string title;

  // File choosers: the next answers (nothing queued = the user cancels) and
  // what they were asked.
  std::deque<FileChoice> choices;
  std::vector<FileDialogSpec> openSpecs, saveSpecs;
  bool destroyed = false;

  bool BringRunningInstanceForward() override { return Note("BringRunningInstanceForward"), otherInstance; }
  std::string ModuleFileName() override { return Note("ModuleFileName"), moduleFile; }
  void LoadIniFile(Settings& s) override {
    Note("LoadIniFile");
    loadIni(s);
  }
  bool RegisterMainClass() override { return Note("RegisterMainClass"), registerOk; }
  bool CreateMainWindow() override { return Note("CreateMainWindow"), windowOk; }
  FormView* CreateMainForm(Form& events) override {
    Note("CreateMainForm");
    if (!formOk) return nullptr;
    form.Listen(events);
    return &form;
  }
  void ShowMainWindow() override { Note("ShowMainWindow"); }
  void RunMessageLoop() override {
    Note("RunMessageLoop");
    if (whileRunning) whileRunning();
  }
  void SetMainTitle(const std::string& t) override {
    title = t;
    Note("SetMainTitle " + t);
  }
  bool ChooseOpenFile(const FileDialogSpec& request, FileChoice& choice) override {
    openSpecs.push_back(request);
    return Take(choice);
  }
  bool ChooseSaveFile(const FileDialogSpec& request, FileChoice& choice) override {
    saveSpecs.push_back(request);
    return Take(choice);
  }
  void PostMainClose() override {
    Note("PostMainClose");
    if (app) app->OnMainClose();
  }
  void DestroyMainWindow() override {
    destroyed = true;
    Note("DestroyMainWindow");
  }
  void HelpContext(const std::string& f, int c) override { Note("HelpContext " + f + " " + std::to_string(c)); }
  void HelpContents(const std::string& f) override { Note("HelpContents " + f); }
  void HelpSearch(const std::string& f) override { Note("HelpSearch " + f); }
  void HelpHowToUse() override { Note("HelpHowToUse"); }
  void CloseHelp() override { Note("CloseHelp"); }
  // Dialogs: recorded; run by runDialog when a test sets it, else ended at
  // once with -1 (the user cancelled).
  std::function<int(Form&, DialogKind)> runDialog;
  int RunDialog(Form& f, DialogKind kind) override {
    Note(std::string("RunDialog ") + DialogKindName(kind));
    return runDialog ? runDialog(f, kind) : -1;
  }
  std::string CurrentDirectory() override { return cwd; }
  // What Edit > Undo and Redo and the File menu's last files show now.
  std::string undoText, redoText;
  bool canUndo = false, canRedo = false;
  std::vector<std::string> recentFiles;
  void ShowUndoState(const std::string& u, bool cu, const std::string& r, bool cr) override {
    undoText = u;
    canUndo = cu;
    redoText = r;
    canRedo = cr;
  }
  void ShowRecentFiles(const std::vector<std::string>& texts) override { recentFiles = texts; }
  // The title's changed mark.
  bool changedMark = false;
  void ShowChanged(bool changed) override { changedMark = changed; }
  MsgAnswer ShowMessage(const std::string& t, const std::string& c, MsgIcon i, MsgButtons b) override {
    Note("Message " + t);
    return messages.ShowMessage(t, c, i, b);
  }

 private:
  void Note(const std::string& s) { log.push_back(s); }
  bool Take(FileChoice& choice) {
    if (choices.empty()) return false;
    choice = choices.front();
    choices.pop_front();
    return true;
  }
};

class FakePort : public PortControl {
 public:
  std::vector<std::string>* log = nullptr;
  bool open = true;
  int setupResult = 1;  // what the port dialog leaves: open or not
  int setups = 0;
  bool IsPortOpen() override { return open; }
  int OpenPort() override {
    if (log) log->push_back("OpenPort");
    return open ? 1 : 0;
  }
  int SetupPort() override {
    ++setups;
    if (log) log->push_back("SetupPort");
    open = setupResult != 0;
    return setupResult;
  }
  void ClosePort() override {
    if (log) log->push_back("ClosePort");
  }
};

class FakeLink : public RadioLink {
 public:
  int result = 1;
  std::vector<std::string> calls;
  // What the radio sends: applied to the image on a successful read.
  std::function<void(FT50DATA*)> radio;
  // What a saved template does to the document beyond the read.
  std::function<void()> onTemplateSaved;
  FT50DATA sent{};

  int ReadFT50(FT50DATA* image) override {
    calls.push_back("ReadFT50");
    if (result && radio) radio(image);
    return result;
  }
  int WriteFT50(FT50DATA* image) override {
    calls.push_back("WriteFT50");
    sent = *image;
    return result;
  }
  int CreateTemplate(FT50DATA* image) override {
    calls.push_back("CreateTemplate");
    if (result && radio) radio(image);
    if (result && onTemplateSaved) onTemplateSaved();
    return result;
  }
};

// A fresh application on fresh fakes: the port logs into the host's log,
// and Exit reaches the application's close handling.
struct AppRig {
  AppRig() {
    port.log = &host.log;
    host.app = &app;
  }
  AppRig(const AppRig&) = delete;
  AppRig& operator=(const AppRig&) = delete;

  FakeAppHost host;
  MapProfile profile;
  FakePort port;
  FakeLink link;
  QuorlinApp app{host, profile, port, link};
};
