#include "app/qt_app.h"

#include <cstdio>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTimer>
#include <QWindow>

#include "app/accessible_combo.h"
#include "app/dialog_table.h"
#include "app/qt_message_box.h"
#include "app/dialogs.h"
#include "app/help_window.h"
#include "app/main_form.h"
#include "app/main_window.h"
#include "app/qt_form_dialog.h"
#include "app/qt_printing.h"
#include "app/sim_host.h"
#include "app/sim_launcher.h"
#include "app/single_instance.h"
#include "forms/menu.h"
#include "forms/program.h"

// The simulated radio's parts are made before the program, because the program takes the clone
// host and the port wrapper when it is built. Without a simulator this object is the clone host
// and the wrapper stays empty.
QtApp::QtApp(Profile& profile, PortDriver& driver, MsClock& clock, QtAppOptions options)
    : profile_(profile), driver_(driver), options_(std::move(options)) {
  InstallAccessibleComboBoxes();
  PortWrapper wrapPort;
  CloneHost* cloneHost = this;
  if (!options_.simProgram.empty()) {
    // With --sim the port and the transfers go through the simulated radio.
    sim_ = std::make_unique<SimLauncher>(QString::fromStdString(options_.simProgram),
                                         QString::fromStdString(options_.simSaveFile));
    simRadio_ = std::make_unique<SimulatedRadio>(*sim_, static_cast<AppHost&>(*this));
    simHost_ = std::make_unique<SimulatedCloneHost>(*this, *simRadio_);
    cloneHost = simHost_.get();
    // The wrapper is a function because the port it wraps is handed to it by its caller. The
    // wrapped port is kept in a member declared before program_, so it is destroyed after the
    // program.
    wrapPort = [this](PortControl& port) -> PortControl& {
      simPort_ = std::make_unique<SimulatedPortControl>(port, *simRadio_);
      return *simPort_;
    };
  }
  program_ = std::make_unique<QuorlinProgram>(*this, profile_, driver_, *cloneHost, clock, wrapPort,
                                              PortFinding{options_.listeningDriver, &clock, nullptr});
  program_->portState.portOverride = options_.portOverride;
  // Needs the program's port state, so it can only come after program_ is made.
  if (simRadio_) simRadio_->Attach(program_->portState);
  single_ = std::make_unique<SingleInstance>(QString::fromStdString(options_.instanceKey));
}

// The windows go first, while program_ is still alive: their handlers call into it, and members
// are destroyed only after this body.
QtApp::~QtApp() {
  delete help_.data();
  delete window_.data();
}

MainWindow* QtApp::mainWindow() const { return window_.data(); }
HelpWindow* QtApp::helpWindow() const { return help_.data(); }

QuorlinApp& QtApp::app() { return program_->app; }
PortState& QtApp::portState() { return program_->portState; }

int QtApp::Run() {
  if (sim_) {
    // The port opened at start-up is the simulated radio's.
    QString error;
    // The device name replaces any port override from the options. If the start fails, the error
    // is printed and the program still runs with the override it had.
    const QString device = sim_->Start(SimLauncher::Send, &error);
    if (device.isEmpty()) {
      std::fprintf(stderr, "quorlin: the simulated radio could not be started: %s\n",
                   error.toLocal8Bit().constData());
    } else {
      program_->portState.portOverride = device.toStdString();
    }
  }
  const int rc = program_->app.WinMain(options_.args);
  if (sim_) sim_->Stop();
  return rc;
}

// Bits are dropped when no dialog is active, when the active one has already ended, or when its
// form is not a clone dialog.
void QtApp::PortNotify(unsigned bits) {
  QtFormDialog* d = QtFormDialog::Active();
  if (!d || d->view().Ended()) return;
  if (auto* transfer = dynamic_cast<CloneDialog*>(&d->form())) transfer->OnCommNotify(bits);
}

// ---------------------------------------------------------------- start-up

bool QtApp::BringRunningInstanceForward() {
  // True means that another copy is running. If listening fails and still no other copy is found,
  // the answer is false and this copy goes on without listening. The callback reads window_ when
  // it is called, so listening may begin before the window exists.
  if (single_->OtherRunning()) return true;
  // A copy that started at the same moment and got the socket first wins.
  if (!single_->Listen([this] { BringToFront(window_); })) return single_->OtherRunning();
  return false;
}

std::string QtApp::ModuleFileName() {
  if (!options_.moduleFile.empty()) return options_.moduleFile;
  return QDir::toNativeSeparators(QCoreApplication::applicationFilePath()).toStdString();
}

void QtApp::LoadIniFile(Settings& settings) {
  settings_ = &settings;
  if (options_.loadIni) options_.loadIni(profile_, settings);
}

bool QtApp::RegisterMainClass() { return true; }

bool QtApp::CreateMainWindow() {
  window_ = new MainWindow;
  window_->SetCommandHandler([this](int id) { program_->app.OnCommand(id); });
  window_->SetCloseHandler([this] { program_->app.OnMainClose(); });
  return true;
}

FormView* QtApp::CreateMainForm(Form& events) {
  if (!window_) return nullptr;
  MainForm* form = window_->CreateForm();
  form->view().SetHelpHandler([this](int context) { HelpContext(program_->app.helpFile(), context); });
  form->view().notify = [&events](int id, Notice notice) { events.OnNotify(id, notice); };
  form->view().timer = [&events](int id) { events.OnTimer(id); };
  return &form->view();
}

void QtApp::ShowMainWindow() {
  window_->form()->show();
  window_->show();
  window_->activateWindow();
  // The boxes of the start (the first-run hint, a command-line file that
  // does not load) are centred over the main window, so it must have been
  // placed on the screen before they open: wait a moment for the window
  // system to show it.
  if (QWindow* handle = window_->windowHandle()) {
    QElapsedTimer waited;
    waited.start();
    // Waits at most two seconds, in slices of up to 20 ms, so a window that is never exposed
    // cannot hang the start. User input is left in the queue meanwhile.
    while (!handle->isExposed() && waited.elapsed() < 2000) {
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 20);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

void QtApp::RunMessageLoop() {
  if (options_.whenShown && settings_) {
    // The window is painted now, so the work does not hold up its first look.
    if (window_) window_->repaint();
    options_.whenShown(profile_, *settings_);
  }
  if (options_.runLoop) {
    options_.runLoop();
  } else {
    QApplication::exec();
  }
}

// ---------------------------------------------------------------- running

void QtApp::ShowUndoState(const std::string& undoText, bool canUndo, const std::string& redoText,
                          bool canRedo) {
  if (window_) window_->ShowUndoState(undoText, canUndo, redoText, canRedo);
}

void QtApp::ShowRecentFiles(const std::vector<std::string>& menuTexts) {
  if (window_) window_->ShowRecentFiles(menuTexts);
}

void QtApp::SetMainTitle(const std::string& title) {
  // The window's changed mark stands in place of "[*]"; a "[*]" of the
  // file's own name is written twice, which Qt shows as it is.
  QString text = QString::fromStdString(title);
  text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
  if (window_) window_->setWindowTitle(text + QStringLiteral("[*]"));
}

void QtApp::ShowChanged(bool changed) {
  if (window_) window_->setWindowModified(changed);
}

bool QtApp::ChooseOpenFile(const FileDialogSpec& dialog, FileChoice& choice) {
  return RunOpenFileDialog(window_, dialog, choice);
}

bool QtApp::ChooseSaveFile(const FileDialogSpec& dialog, FileChoice& choice) {
  return RunSaveFileDialog(window_, dialog, choice);
}

void QtApp::PostMainClose() {
  // Exit behaves as the close box: the window's close handling runs once
  // the menu has gone.
  if (window_) QTimer::singleShot(0, window_.data(), [w = window_] {
    if (w) w->close();
  });
}

void QtApp::DestroyMainWindow() {
  if (window_) window_->Destroy();
  QCoreApplication::quit();
}

HelpWindow* QtApp::Help(const std::string& helpFile) {
  // The file name counts only when the window is made; while it exists, later calls reuse it
  // whatever name they pass.
  if (!help_) help_ = new HelpWindow(QString::fromStdString(helpFile));
  return help_;
}

void QtApp::HelpContext(const std::string& helpFile, int context) { Help(helpFile)->ShowContext(context); }

void QtApp::HelpContents(const std::string& helpFile) { Help(helpFile)->ShowContents(); }

void QtApp::HelpSearch(const std::string& helpFile) { Help(helpFile)->ShowSearch(); }

void QtApp::HelpHowToUse() { Help(program_->app.helpFile())->ShowHowToUse(); }

void QtApp::CloseHelp() {
  if (help_) help_->close();
}

std::string QtApp::CurrentDirectory() { return QDir::currentPath().toStdString(); }

MsgAnswer QtApp::ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                             MsgButtons buttons) {
  return ShowQtMessage(window_, text, caption, icon, buttons);
}

// ---------------------------------------------------------------- printing

// A new printer for each job, so one job's choices do not linger.
Printer* QtApp::GetPrinter() {
  // Replacing the printer deletes the previous one, so a pointer from an earlier call must not be
  // used after this.
  printer_ = std::make_unique<QtDialogPrinter>(window_);
  return printer_.get();
}

PrintProgress* QtApp::GetPrintProgress() {
  printing_ = std::make_unique<QtPrintingWindow>(window_);
  return printing_.get();
}

// ---------------------------------------------------------------- dialogs

int QtApp::RunDialog(Form& form, DialogKind kind) {
  // A dialog asks for help by context number alone; the help file's name is added here, when help
  // is asked for.
  return RunQtDialog(window_, form, kind,
                     [this](int context) { HelpContext(program_->app.helpFile(), context); });
}

bool QtApp::ChooseTemplateFile(const FileChooserRequest& request, std::string& path) {
  const FileDialogSpec dialog = ChooserDialogSpec(request);
  FileChoice choice;
  // The chooser is owned by the dialog on screen (the write dialog).
  QWidget* owner = QApplication::activeModalWidget();
  // On cancel, path is left as it was.
  if (!RunOpenFileDialog(owner ? owner : window_.data(), dialog, choice)) return false;
  path = choice.path;
  return true;
}
