// The one open document: new, open, save, save as, the command-line file and
// the question asked before unsaved changes would be lost.
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "forms/app.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/text.h"

namespace fs = std::filesystem;

const std::vector<FileFilter>& RdfFilter() {
  static const std::vector<FileFilter> filter = {{"Radio Files (*.rdf)", "*.rdf"},
                                                 {"All files (*.*)", "*.*"}};
  return filter;
}

std::string PathFolder(const std::string& path) {
  const size_t sep = path.find_last_of(kPathSeps);
  return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

std::string PathName(const std::string& path) {
  const size_t sep = path.find_last_of(kPathSeps);
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string HelpFilePath(const std::string& modulePath) {
  const size_t sep = modulePath.find_last_of(kPathSeps);
  if (modulePath.empty() || sep == std::string::npos) return pszHelpFileName;
  return modulePath.substr(0, sep + 1) + pszHelpFileName;
}

bool SameFolderName(const std::string& a, const std::string& b, NameCase rule) {
  return rule == NameCase::Exact ? a == b : SameTextIgnoringCase(a, b);
}

std::string CmdLineFileName(const std::vector<std::string>& args) {
  for (const std::string& word : args) {
    if (word.empty() || word[0] == '-') continue;  // a switch
    std::string name = word;
    const size_t sep = name.find_last_of(kPathSeps);
    if (sep != std::string::npos && name.find('.', sep + 1) == std::string::npos)
      name += ".rdf";
    return name;
  }
  return {};
}

int QuorlinApp::LoadIntoEdDoc(const std::string& path) {
  return LoadRdfFile(host_, &doc_.EdDoc, path);
}

void QuorlinApp::ReadFormBack() {
  if (form_) form_->ReadMainDlg(doc_);
}

void QuorlinApp::SetupNewFile() {
  InitNewDocHeader(&doc_.Doc);
  SetFactory(&doc_.Doc.image);
  doc_.pszDocName = NEW_DOC_NAME;
  doc_.pszDocPath = settings_.EffectiveDataDir() + kPathSep + NEW_DOC_NAME;
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = 1;
  SetActiveFile();
}

void QuorlinApp::SetActiveFile() {
  if (form_) form_->FillMainDlg(&doc_.Doc);
  host_.SetMainTitle(std::string(pszMainWindowTitle) + " - " + doc_.pszDocName);
}

int QuorlinApp::CheckSaveFile() {
  ReadFormBack();
  if (!doc_.bDocDirty) return 1;
  const std::string text = doc_.pszDocName + " has been changed.\nSave file before closing?";
  switch (host_.ShowMessage(text, MsgBoxCaption, MsgIcon::Question, MsgButtons::YesNoCancel)) {
    case MsgAnswer::Yes: return CmFileSave();
    case MsgAnswer::No: return 1;
    default: return 0;
  }
}

void QuorlinApp::CmFileNew() {
  if (CheckSaveFile()) SetupNewFile();
}

void QuorlinApp::CmFileOpen() {
  if (!CheckSaveFile()) return;
  FileDialogSpec request = RdfFileRequest(kOpenTitle);
  request.mustExist = true;
  FileChoice choice;
  doc_.fileDlgPath.clear();
  if (!host_.ChooseOpenFile(request, choice)) return;
  doc_.fileDlgPath = choice.path;
  doc_.fileDlgName = choice.name;

  if (!LoadIntoEdDoc(choice.path)) return;
  doc_.Doc = doc_.EdDoc;
  doc_.pszDocName = choice.name;
  doc_.pszDocPath = choice.path;
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = 0;
  SetActiveFile();
  RememberDataDir(PathFolder(choice.path));
}

// The Open and Save As choosers: radio data files, starting in the data
// folder, proposing the name chosen last.
FileDialogSpec QuorlinApp::RdfFileRequest(const char* title) const {
  FileDialogSpec request;
  request.title = title;
  request.filters = RdfFilter();
  request.startDir = settings_.pszDataDir;
  request.defaultExt = kRdfExt;
  request.initialName = doc_.fileDlgName;
  return request;
}

int QuorlinApp::CmFileSave() {
  ReadFormBack();
  if (doc_.bDocNeedSaveAs) return CmFileSaveAs();
  if (!SaveDataFile(host_, &doc_.Doc, doc_.pszDocPath)) return 0;
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = 0;
  return 1;
}

int QuorlinApp::CmFileSaveAs() {
  ReadFormBack();
  SyncMemCommon(&doc_.Doc);
  FileDialogSpec request = RdfFileRequest(kSaveTitle);
  request.confirmOverwrite = true;
  FileChoice choice;
  if (!host_.ChooseSaveFile(request, choice)) return 0;
  doc_.fileDlgPath = choice.path;
  doc_.fileDlgName = choice.name;

  if (!SaveDataFile(host_, &doc_.Doc, choice.path)) return 0;
  doc_.pszDocName = choice.name;
  doc_.pszDocPath = choice.path;
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = 0;
  SetActiveFile();
  RememberDataDir(PathFolder(choice.path));
  return 1;
}

void QuorlinApp::OpenCmdLineFile(const std::vector<std::string>& args) {
  const std::string name = CmdLineFileName(args);
  if (name.empty()) return;
  std::string full;
  try {
    fs::path p(name);
    if (p.is_relative()) p = fs::path(host_.CurrentDirectory()) / p;
    full = p.lexically_normal().string();
  } catch (const std::exception&) {
    return;
  }
  if (full.empty()) return;

  if (!LoadIntoEdDoc(full)) return;
  doc_.Doc = doc_.EdDoc;
  doc_.pszDocPath = full;
  doc_.pszDocName = PathName(full);
  doc_.bDocDirty = 0;
  doc_.bDocNeedSaveAs = 0;
  SetActiveFile();
  if (full.find_first_of(kPathSeps) != std::string::npos) RememberDataDir(PathFolder(full));
}

void QuorlinApp::RememberDataDir(const std::string& dir) {
  if (!SameFolderName(dir, settings_.pszDataDir)) profile_.Set(pszIniEntryDataDir, dir);
  settings_.pszDataDir = dir;
}
