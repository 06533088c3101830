// The small dialogs: About, the port dialog and the file choosers.
#pragma once

#include <string>

#include "app/form_dialog.h"

class DlgAbout;
class DlgSetupPort;
struct FileDialogSpec;
struct FileChoice;
class QComboBox;

class QtDlgAbout : public FormDialog {
  Q_OBJECT
 public:
  explicit QtDlgAbout(QWidget* owner);
  ~QtDlgAbout() override;

 protected:
  void OnButton(int id) override;
  void OnCloseRequest() override;

 private:
  DlgAbout* form_;
};

// "Setup Port": the Serial Port list and OK / Cancel around a port form.
class QtDlgSetupPort : public FormDialog {
  Q_OBJECT
 public:
  explicit QtDlgSetupPort(QWidget* owner);
  // Binds the form and runs the dialog; returns its result.
  int Run(DlgSetupPort& form);
  QComboBox* List() const { return list_; }

 protected:
  void OnOpen() override;
  void OnButton(int id) override;
  void OnCloseRequest() override;

 private:
  DlgSetupPort* form_ = nullptr;
  QComboBox* list_;
};

// The file choosers, with the title, filters, start folder, default
// extension and checks asked for.  True with choice filled in when the user
// chose a file.
bool RunOpenFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice);
bool RunSaveFileDialog(QWidget* owner, const FileDialogSpec& request, FileChoice& choice);
