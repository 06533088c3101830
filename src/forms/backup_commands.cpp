// The backups of the documents read from a radio and the review before a
// write: the application's side of both.
#include <ctime>

#include "forms/app.h"
#include "forms/dlg_review_write.h"
#include "forms/write_review.h"
#include "radio/backups.h"
#include "radio/datafile.h"

inline constexpr const char* kOpenBackupTitle = "Open Backup";

void QuorlinApp::SaveReadBackup() {
  if (settings_.backupDir.empty()) return;
  const BackupResult r = SaveBackup(doc_.Doc, settings_.backupDir, std::time(nullptr));
  if (!r.ok) host_.ShowMessage(BackupFailureText(r), MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
}

void QuorlinApp::CmFileOpenBackup() {
  if (!CheckSaveFile()) return;
  FileDialogSpec request;
  request.title = kOpenBackupTitle;
  request.filters = RdfFilter();
  request.startDir = settings_.backupDir;
  request.defaultExt = kRdfExt;
  request.mustExist = true;
  FileChoice choice;
  if (!host_.ChooseOpenFile(request, choice)) return;
  if (!LoadIntoEdDoc(choice.path)) return;
  doc_.Doc = doc_.EdDoc;
  doc_.pszDocName = choice.name;
  doc_.pszDocPath = choice.path;
  doc_.bDocDirty = 0;
  // Save asks for a name, so a backup is never written over, and the
  // backup folder does not become the data folder.
  doc_.bDocNeedSaveAs = 1;
  SetActiveFile();
}

int QuorlinApp::ReviewWrite() {
  if (settings_.backupDir.empty()) return 1;
  const std::optional<std::string> on = profile_.Get(pszIniReviewWrite);
  if (on && !on->empty() && (*on)[0] == '0') return 1;
  WriteReview review = BuildWriteReview(doc_.EdDoc, settings_);
  DlgReviewWrite dlg(std::move(review.summary), std::move(review.lines));
  if (host_.RunDialog(dlg, DialogKind::ReviewWrite) != 0) return 0;
  if (dlg.DontShowAgain()) profile_.Set(pszIniReviewWrite, "0");
  return 1;
}
