/*
 * Runs the program from start to exit and turns main-menu ids into calls on the parts that do the
 * work. WinMain goes through StartUp, the host's message loop and ShutDown; while the loop runs,
 * events come in through OnCommand, OpenHandedFile and OnMainClose. Apart from undo and redo, a
 * command runs between history_.Begin and history_.End, so that its changes form one undo step.
 * NoteRecent then compares the document with its state before the command to keep File's list
 * current.
 */
#include "forms/app.h"

#include "forms/language.h"

#include "forms/dlg_about.h"
#include "forms/menu.h"

int QuorlinApp::WinMain(const std::vector<std::string>& args) {
  if (StartUp(args) != 0) return -1;
  host_.RunMessageLoop();
  return ShutDown();
}

int QuorlinApp::StartUp(const std::vector<std::string>& args) {
  // Comes first, so that a second copy leaves with -1 before it loads settings, makes a window or
  // opens the port.
  if (host_.BringRunningInstanceForward()) return -1;

  pszHelpFile = HelpFilePath(host_.ModuleFileName());
  host_.LoadIniFile(settings_);

  if (!host_.RegisterMainClass()) {
    host_.ShowMessage(kMsgCannotRegister, pszStartupErrCaption, MsgIcon::None, MsgButtons::Ok);
    return -1;
  }
  if (!host_.CreateMainWindow()) {
    host_.ShowMessage(kMsgCannotCreateWindow, pszStartupErrCaption, MsgIcon::None, MsgButtons::Ok);
    return -1;
  }
  FormView* view = host_.CreateMainForm(formEvents_);
  if (view == nullptr) {
    host_.ShowMessage(kMsgCannotCreateForm, pszStartupErrCaption, MsgIcon::None, MsgButtons::Ok);
    return -1;
  }
  documents_.SetForm(view);
  editors_.SetClipboard(host_.GetClipboard());
  recent_.Load(profile_);
  host_.ShowRecentFiles({});
  host_.ShowMainWindow();

  // The result is not needed: OpenPort reports its own failure, and the program runs on without a
  // port.
  port_.OpenPort();
  documents_.SetupNewFile();
  documents_.OpenCmdLineFile(args);
  // Generation 0 and an empty path stand for "no document before", so a file opened from the
  // command line counts as new. The call also fills the menu that was shown empty above.
  NoteRecent(0, {});
  history_.Start();
  if (settings_.bUseTemplate && settings_.pszTemplateFile.empty()) {
    host_.ShowMessage(kMsgFirstRunHint, MsgBoxCaption, MsgIcon::None, MsgButtons::Ok);
  }
  return 0;
}

int QuorlinApp::ShutDown() {
  // The form went with the main window.
  documents_.SetForm(nullptr);
  port_.ClosePort();
  return 0;
}

bool QuorlinApp::OnMainClose() {
  if (!documents_.CheckSaveFile()) return false;
  host_.CloseHelp();
  // This also ends the message loop, which lets WinMain go on to ShutDown.
  host_.DestroyMainWindow();
  return true;
}

void QuorlinApp::OnCommand(int id) {
  // Commands of later versions are shown disabled; should one arrive anyway
  // it does nothing.
  if (!IsCommandBuilt(id)) return;
  // Undo and redo return before Begin, so they are not recorded as steps themselves.
  if (id == CM_EDITUNDO) return history_.CmEditUndo();
  if (id == CM_EDITREDO) return history_.CmEditRedo();
  const bool save = id == CM_FILESAVE || id == CM_FILESAVEAS;
  // A save reads the form back itself; done here, its change is a step.
  if (ReadsFormFirst(id) || save) history_.ReadFormBack();
  const unsigned generation = doc().docGeneration;
  // A copy, not a reference: the command may change pszDocPath, and NoteRecent needs the old
  // value.
  const std::string path = doc().pszDocPath;
  // Whatever the command changes in Doc is one step of the undo history.
  history_.Begin();
  // CM_FILERECENT1 gives k = 0 and CM_FILERECENT4 gives k = 3. The switch below still runs for
  // these ids; its default hands them to CmMemory, which returns false for an id that is not its
  // own.
  if (id >= CM_FILERECENT1 && id <= CM_FILERECENT4) OpenRecent(id - CM_FILERECENT1);
  if (id >= CM_LANGUAGE_SYSTEM && id <= CM_LANGUAGE_LAST) CmLanguage(id);
  switch (id) {
    case CM_FILENEW: documents_.CmFileNew(); break;
    case CM_FILEOPEN: documents_.CmFileOpen(); break;
    case CM_FILEOPENBACKUP: backups_.CmFileOpenBackup(); break;
    case CM_FILESAVE: documents_.CmFileSave(); break;
    case CM_FILESAVEAS: documents_.CmFileSaveAs(); break;
    case CM_EXIT: host_.PostMainClose(); break;
    case CM_GETDATA: radio_.CmGetData(); break;
    case CM_SENDDATA: radio_.CmSendData(); break;
    case CM_COMSETUP: radio_.CmComSetup(); break;
    case CM_CREATETEMPLATE: radio_.CmCreateTemplate(); break;
    case CM_CODEMEM: editors_.EditCodeMem(); break;
    case CM_PAGEOPTIONS: editors_.EditPageOptions(); break;
    case CM_AUTODIAL: editors_.EditAutoDial(); break;
    case CM_MEMIMPORT: mergePrint_.CmMemImport(); break;
    case CM_MEMEXPORT: mergePrint_.CmMemExport(); break;
    case CM_MEMMERGE: mergePrint_.CmMemMerge(); break;
    case CM_FILEPRINT: mergePrint_.CmFilePrint(); break;
    case CM_HELPCONTENTS: host_.HelpContents(pszHelpFile); break;
    case CM_HELPSEARCH: host_.HelpSearch(pszHelpFile); break;
    case CM_HELPHOWTO: host_.HelpHowToUse(); break;
    case CM_ABOUT: {
      DlgAbout about;
      host_.RunDialog(about, DialogKind::About);
      break;
    }
    default: editors_.CmMemory(id); break;
  }
  // The step is named after the command has run, so mergedFrom() is read as the command left it.
  history_.End(save ? std::string() : UndoStepName(id, mergePrint_.mergedFrom()));
  NoteRecent(generation, path);
}

void QuorlinApp::CmLanguage(int id) {
  // An empty entry leaves the choice to the system.
  const std::string code =
      id == CM_LANGUAGE_SYSTEM ? std::string() : ProgramLanguages()[static_cast<std::size_t>(id - CM_LANGUAGE_FIRST)].code;
  profile_.Set(pszIniLanguage, code);
  host_.ShowMessage(Tr(kMsgLanguageAtNextStart), MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
}

void QuorlinApp::OpenHandedFile(const std::vector<std::string>& args) {
  const unsigned generation = doc().docGeneration;
  const std::string path = doc().pszDocPath;
  // One step, as a menu command: the form read back by the save question is
  // its change, and the file opened starts a new history.
  history_.Begin();
  // When the save question is cancelled nothing opens, but End below still closes the step.
  if (documents_.CheckSaveFile()) documents_.OpenCmdLineFile(args);
  history_.End(kUndoSettings);
  NoteRecent(generation, path);
}

void QuorlinApp::OpenRecent(int k) {
  // The menu ids allow k up to 3 while the list may be shorter: with two paths, k = 2 is ignored.
  if (k < 0 || static_cast<std::size_t>(k) >= recent_.Paths().size()) return;
  // Copied, because Remove below changes the list this text comes from.
  const std::string path = recent_.Paths()[static_cast<std::size_t>(k)];
  if (!documents_.CheckSaveFile()) return;
  // A file that is gone or no radio file any more leaves the list.
  if (!documents_.OpenAsDocument(path, PathName(path), false)) {
    recent_.Remove(profile_, path);
    NoteRecent(0, {});
  }
}

void QuorlinApp::NoteRecent(unsigned generationBefore, const std::string& pathBefore) {
  const DocState& d = doc();
  // A change of either value is enough: Save As from a.rdf to b.rdf counts by its path alone. A
  // document that still needs a name is kept out of the list.
  if (!d.bDocNeedSaveAs && (d.docGeneration != generationBefore || d.pszDocPath != pathBefore)) {
    recent_.Add(profile_, d.pszDocPath);
  }
  // Rebuilt even when nothing was added, since OpenRecent may have removed an entry.
  std::vector<std::string> texts;
  for (std::size_t k = 0; k < recent_.Paths().size(); ++k) texts.push_back(recent_.MenuText(k));
  host_.ShowRecentFiles(texts);
}
