/*
 * Carries the open document between disk, the settings form and a read from the radio. A file is
 * loaded into the working copy EdDoc first and copied to Doc once it has loaded, so a failed load
 * leaves the document as it was. New and Open first go through CheckSaveFile, which may save or
 * call the command off. Both saves read the form back before writing, since an edit may so far
 * exist on the form alone. Code that replaces the content of Doc also raises docGeneration.
 */
#include "forms/documents.h"
#include "radio/catalog.h"

#include <filesystem>
#include <system_error>

#include "forms/app_paths.h"
#include "forms/clone_dialog.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/pathtext.h"

namespace fs = std::filesystem;

FileDialogSpec ChooserDialogSpec(const FileChooserRequest& request) {
  FileDialogSpec dialog;
  dialog.title = request.title;
  dialog.filters = {{request.filterName, request.pattern}};
  dialog.startDir = request.startDir;
  dialog.defaultExt = request.defaultExt;
  dialog.mustExist = request.mustExist;
  return dialog;
}

const std::vector<FileFilter>& RdfFilter() {
  static const std::vector<FileFilter> filter = {{N_("Radio Files (*.rdf)"), "*.rdf"},
                                                 {N_("All files (*.*)"), "*.*"}};
  return filter;
}

// FillMainDlg is not called here: SetActiveFile does that for a document made or opened later, and
// skips it while there is no form.
void Documents::SetForm(FormView* view) {
  if (view == nullptr) {
    form_.reset();
    return;
  }
  form_ = std::make_unique<DlgMain>(*view);
  form_->OnInit();
}

void Documents::ReadFormBack() {
  if (form_) form_->ReadMainDlg(doc_);
}

void Documents::SetupNewFile() {
  InitNewDocHeader(&doc_.Doc);
  SetFactory(&doc_.Doc.image);
  doc_.pszDocName = NEW_DOC_NAME;
  doc_.pszDocPath = settings_.EffectiveDataDir() + kPathSep + NEW_DOC_NAME;
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = 1;
  // EditHistory::End compares this number with the one it took in Begin; a difference makes it
  // start a new history instead of recording a step.
  ++doc_.docGeneration;
  SetActiveFile();
}

void Documents::SetActiveFile() {
  if (form_) form_->FillMainDlg(&doc_.Doc);
  host_.SetMainTitle(std::string(pszMainWindowTitle) + " - " + doc_.pszDocName);
}

// Returns 1 when the caller may replace the document. Reading the form first lets a pending edit
// set bDocDirty. Yes hands on the result of CmFileSave, so a cancelled Save As or a failed write
// gives 0 and the document stays, just as Cancel does.
int Documents::CheckSaveFile() {
  ReadFormBack();
  if (!doc_.bDocDirty) return 1;
  const std::string text = WithName(Tr(kSaveQuestion), doc_.pszDocName);
  switch (host_.ShowMessage(text, MsgBoxCaption, MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes: return CmFileSave();
    case MsgAnswer::No: return 1;
    default: return 0;
  }
}

void Documents::CmFileNew() {
  if (CheckSaveFile()) SetupNewFile();
}

FileDialogSpec Documents::FileRequest(const std::string& title, const std::vector<FileFilter>& filters,
                                      const std::string& defaultExt) const {
  FileDialogSpec request;
  request.title = title;
  request.filters = filters;
  // One start folder for every chooser: the folder of the radio files the
  // user opened or saved last, or the documents folder, where new
  // documents and templates go, until there is one.
  request.startDir = settings_.EffectiveDataDir();
  request.defaultExt = defaultExt;
  return request;
}

FileDialogSpec Documents::RdfFileRequest(const char* title) const {
  FileDialogSpec request = FileRequest(title, RdfFilter(), kRdfExt);
  request.initialName = doc_.fileDlgName;
  return request;
}

// Leaves docGeneration alone, because Save As comes through here with the same content and its
// undo history has to go on. OpenAsDocument, which does change the content, raises the number
// itself.
void Documents::NameDocument(const std::string& path, const std::string& name, bool needSaveAs) {
  doc_.pszDocName = name;
  doc_.pszDocPath = path;
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = needSaveAs ? 1 : 0;
  SetActiveFile();
}

int Documents::OpenAsDocument(const std::string& path, const std::string& name, bool needSaveAs) {
  if (!LoadRdfFile(host_, &doc_.EdDoc, path)) return 0;
  doc_.Doc = doc_.EdDoc;
  ++doc_.docGeneration;
  NameDocument(path, name, needSaveAs);
  return 1;
}

// EdDoc must hold the received data by now. Name and path stay as they were, so the title needs no
// update, and the alpha texts are rebuilt before the form reads them.
void Documents::TakeReceivedImage() {
  doc_.Doc = doc_.EdDoc;
  doc_.bDocDirty = 1;
  ++doc_.docGeneration;
  RebuildAlphaTexts(&doc_.Doc);
  if (form_) form_->FillMainDlg(&doc_.Doc);
}

void Documents::CmFileOpen() {
  if (!CheckSaveFile()) return;
  FileDialogSpec request = RdfFileRequest(kOpenTitle);
  request.mustExist = true;
  FileChoice choice;
  // Cleared before the chooser runs, so that it is empty after a cancel; fileDlgName keeps the
  // last name to propose.
  doc_.fileDlgPath.clear();
  if (!host_.ChooseOpenFile(request, choice)) return;
  doc_.fileDlgPath = choice.path;
  doc_.fileDlgName = choice.name;

  if (!OpenAsDocument(choice.path, choice.name, false)) return;
  // Reached after a successful load, so a file that fails to load does not move the start folder.
  RememberDataDir(PathFolder(choice.path));
}

int Documents::CmFileSave() {
  ReadFormBack();
  if (doc_.bDocNeedSaveAs) return CmFileSaveAs();
  // A failed write returns before the flags are cleared, so the document still counts as changed
  // and CheckSaveFile asks again.
  if (!SaveDataFile(host_, &doc_.Doc, doc_.pszDocPath)) return 0;
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = 0;
  return 1;
}

int Documents::CmFileSaveAs() {
  ReadFormBack();
  SyncMemCommon(&doc_.Doc);
  FileDialogSpec request = RdfFileRequest(kSaveTitle);
  request.confirmOverwrite = true;
  FileChoice choice;
  if (!host_.ChooseSaveFile(request, choice)) return 0;
  doc_.fileDlgPath = choice.path;
  doc_.fileDlgName = choice.name;

  // If the write fails, the document keeps its old name, path and flags, but fileDlgName already
  // holds the new choice, which the next chooser proposes.
  if (!SaveDataFile(host_, &doc_.Doc, choice.path)) return 0;
  NameDocument(choice.path, choice.name, false);
  RememberDataDir(PathFolder(choice.path));
  return 1;
}

void Documents::OpenCmdLineFile(const std::vector<std::string>& args) {
  const std::string name = CmdLineFileName(args);
  if (name.empty()) return;
  std::string full;
  try {
    fs::path p = FsPath(name);
    if (p.is_relative()) p = FsPath(host_.CurrentDirectory()) / p;
    // Works on the text of the path alone: "../a.rdf" started from /home/user becomes /home/a.rdf.
    // A path that cannot be converted throws, and the command line is then ignored.
    full = PathText(p.lexically_normal());
  } catch (const std::exception&) {
    return;
  }
  if (full.empty()) return;

  if (!OpenAsDocument(full, PathName(full), false)) return;
  if (full.find_first_of(kPathSeps) != std::string::npos) RememberDataDir(PathFolder(full));
}

void Documents::RememberDataDir(const std::string& dir) {
  // The comparison must come before the assignment below; after it, dir would be compared with
  // itself and the profile would not be written.
  if (!SameFolderName(dir, settings_.pszDataDir)) profile_.Set(pszIniEntryDataDir, dir);
  settings_.pszDataDir = dir;
}
