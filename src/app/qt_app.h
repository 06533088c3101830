// The desktop program's host: the Qt side of every service the application
// object asks for (windows, boxes, file choosers, help, single instance,
// the modal clone and port dialogs).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QObject>
#include <QPointer>

#include "app/qt_clipboard.h"
#include "forms/clone_dialog.h"
#include "clone/serial.h"
#include "forms/app.h"

class HelpWindow;
class QtDialogPrinter;
class QtPrintingWindow;
class MainWindow;
class QuorlinProgram;
class SingleInstance;
class SimLauncher;
class SimulatedRadio;
class SimulatedPortControl;
class SimulatedCloneHost;

struct QtAppOptions {
  // Words of the command line after the program name.
  std::vector<std::string> args;
  // A device to use as the port whatever the profile says (--port=PATH).
  std::string portOverride;
  // Tells copies apart for the single-instance check (the profile's path).
  std::string instanceKey;
  // Full path of the program; empty: the running executable.
  std::string moduleFile;
  // Loads the profile into the settings (the program's LoadIniFile).
  std::function<void(Profile&, Settings&)> loadIni;
  // Runs once the main window is on screen with the document in it, before
  // the message loop: the first start's calibration, which would otherwise
  // keep the window from showing.
  std::function<void(Profile&, Settings&)> whenShown;
  // Runs the message loop; empty: QApplication::exec.
  std::function<void()> runLoop;
  // The simulated radio program (--sim); empty: a real radio.
  std::string simProgram;
  // Where the simulated radio keeps the last image it received.
  std::string simSaveFile;
  // A driver of its own for each port "Find the radio..." listens on;
  // empty: the port dialog cannot listen.
  std::function<std::unique_ptr<PortDriver>()> listeningDriver;
};

class QtApp : public QObject, public AppHost, public CloneHost {
  Q_OBJECT
 public:
  QtApp(Profile& profile, PortDriver& driver, MsClock& clock, QtAppOptions options);
  ~QtApp() override;

  // Start-up, message loop, shut-down; the program's exit code.
  int Run();

  QuorlinApp& app();
  PortState& portState();
  MainWindow* mainWindow() const;
  HelpWindow* helpWindow() const;

  // The port's notice that bytes arrived goes to the transfer dialog on
  // screen.
  void PortNotify(unsigned bits);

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
  bool ChooseOpenFile(const FileDialogSpec& dialog, FileChoice& choice) override;
  bool ChooseSaveFile(const FileDialogSpec& dialog, FileChoice& choice) override;
  void PostMainClose() override;
  void DestroyMainWindow() override;
  void HelpContext(const std::string& helpFile, int context) override;
  void HelpContents(const std::string& helpFile) override;
  void HelpSearch(const std::string& helpFile) override;
  void HelpHowToUse() override;
  void CloseHelp() override;
  std::string CurrentDirectory() override;
  Printer* GetPrinter() override;
  PrintProgress* GetPrintProgress() override;
  void ShowUndoState(const std::string& undoText, bool canUndo, const std::string& redoText,
                     bool canRedo) override;
  void ShowRecentFiles(const std::vector<std::string>& menuTexts) override;
  Clipboard* GetClipboard() override { return &clipboard_; }

  // --- MessageHost (boxes owned by the main window) ---
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override;

  // --- DialogRunner (every dialog, owned by the main window) ---
  int RunDialog(Form& form, DialogKind kind) override;

  // --- CloneHost ---
  bool ChooseTemplateFile(const FileChooserRequest& request, std::string& path) override;

 private:
  HelpWindow* Help(const std::string& helpFile);

  Profile& profile_;
  PortDriver& driver_;
  QtAppOptions options_;
  // The simulated radio (--sim) outlives the program that uses it.
  std::unique_ptr<SimLauncher> sim_;
  std::unique_ptr<SimulatedRadio> simRadio_;
  std::unique_ptr<SimulatedPortControl> simPort_;
  std::unique_ptr<SimulatedCloneHost> simHost_;
  std::unique_ptr<QuorlinProgram> program_;
  std::unique_ptr<SingleInstance> single_;
  QPointer<MainWindow> window_;
  QPointer<HelpWindow> help_;
  std::unique_ptr<QtDialogPrinter> printer_;
  std::unique_ptr<QtPrintingWindow> printing_;
  QtClipboard clipboard_;
  // The application's settings, from the profile's loading on.
  Settings* settings_ = nullptr;
};
