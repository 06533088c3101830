// The one open document: new, open, save, save as, the command-line file,
// the question asked before unsaved changes would be lost, and the settings
// form that shows the document in the main window.  The other commands reach
// the document through here.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "clone/profile.h"
#include "clone/settings.h"
#include "forms/app_host.h"
#include "forms/dlg_main.h"
#include "radio/document.h"

class Documents {
 public:
  Documents(AppHost& host, Profile& profile, Settings& settings)
      : host_(host), profile_(profile), settings_(settings) {}

  DocState& doc() { return doc_; }
  DlgMain* form() { return form_.get(); }
  // The settings form in the main window's view, filled from Doc when a
  // document is made, opened or received; nullptr lets it go.
  void SetForm(FormView* view);

  void SetupNewFile();
  void SetActiveFile();
  int CheckSaveFile();
  void CmFileNew();
  void CmFileOpen();
  int CmFileSave();
  int CmFileSaveAs();
  void OpenCmdLineFile(const std::vector<std::string>& args);
  // ReadMainDlg(Doc) when the form exists.
  void ReadFormBack();

  // What every file chooser of the program starts from: title, filters (the
  // first one selected) and default extension, in the data folder (the
  // user's documents folder while none is set).
  FileDialogSpec FileRequest(const std::string& title, const std::vector<FileFilter>& filters,
                             const std::string& defaultExt) const;
  // Loads the radio data file at path and makes it the document named name,
  // unchanged; needSaveAs makes Save ask for a name.  The failure message
  // is shown and the document left alone when it does not load; 1 on
  // success.
  int OpenAsDocument(const std::string& path, const std::string& name, bool needSaveAs);
  // After a read from the radio: the working copy becomes the document,
  // changed, with its alpha texts rebuilt, and the form shows it.
  void TakeReceivedImage();

 private:
  // The Open and Save As choosers: radio data files, proposing the name
  // chosen last.
  FileDialogSpec RdfFileRequest(const char* title) const;
  // The document is the file at path, named name, with no changes.
  void NameDocument(const std::string& path, const std::string& name, bool needSaveAs);
  // After Open, Save As and the command line: remember the folder of path,
  // writing "DataDir" only when it names another folder (SameFolderName).
  void RememberDataDir(const std::string& dir);

  AppHost& host_;
  Profile& profile_;
  Settings& settings_;
  DocState doc_;
  std::unique_ptr<DlgMain> form_;
};
