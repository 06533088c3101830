/*
 * Keeps backups of documents read from the radio, opens them again and shows a review before a
 * write. An empty settings_.backupDir turns off both the saving and the review.
 */
#include "forms/backup_commands.h"
#include "radio/catalog.h"

#include <ctime>

#include "forms/dlg_review_write.h"
#include "forms/write_review.h"
#include "radio/backups.h"
#include "radio/datafile.h"

inline constexpr const char* kOpenBackupTitle = N_("Open Backup");

void BackupCommands::SaveReadBackup() {
  if (settings_.backupDir.empty()) return;
  const BackupResult r = SaveBackup(documents_.doc().Doc, settings_.backupDir, std::time(nullptr));
  if (!r.ok) host_.ShowMessage(BackupFailureText(r), MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
}

void BackupCommands::CmFileOpenBackup() {
  if (!documents_.CheckSaveFile()) return;
  FileDialogSpec request = documents_.FileRequest(kOpenBackupTitle, RdfFilter(), kRdfExt);
  // Replaces the start folder that FileRequest put in the request.
  request.startDir = settings_.backupDir;
  request.mustExist = true;
  FileChoice choice;
  if (!host_.ChooseOpenFile(request, choice)) return;
  // Save asks for a name, so a backup is never written over, and the
  // backup folder does not become the data folder.
  documents_.OpenAsDocument(choice.path, choice.name, true);
}

int BackupCommands::ReviewWrite() {
  if (settings_.backupDir.empty()) return 1;
  const std::optional<std::string> on = profile_.Get(pszIniReviewWrite);
  // Only a stored value that begins with 0 skips the review; a missing or empty one leaves it on.
  if (on && !on->empty() && (*on)[0] == '0') return 1;
  WriteReview review = BuildWriteReview(documents_.doc().EdDoc, settings_);
  DlgReviewWrite dlg(std::move(review.summary), std::move(review.lines));
  // A non-zero result stops the write, and the "don't show again" choice is then not stored.
  if (host_.RunDialog(dlg, DialogKind::ReviewWrite) != 0) return 0;
  if (dlg.DontShowAgain()) profile_.Set(pszIniReviewWrite, "0");
  return 1;
}
