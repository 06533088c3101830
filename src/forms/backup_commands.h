// The backups of the documents read from a radio and the review before a
// write: the application's side of both.
#pragma once

#include "clone/profile.h"
#include "clone/settings.h"
#include "forms/app_host.h"
#include "forms/documents.h"

class BackupCommands {
 public:
  BackupCommands(AppHost& host, Profile& profile, Settings& settings, Documents& documents)
      : host_(host), profile_(profile), settings_(settings), documents_(documents) {}

  // Saves the document just read as a backup; a failure is told, not fatal.
  void SaveReadBackup();
  // File > "Open backup...": the Open chooser in the backup folder; the
  // backup opens as a document that Save asks a name for.
  void CmFileOpenBackup();
  // The review before a write of EdDoc: 1 when the write goes ahead.
  int ReviewWrite();

 private:
  AppHost& host_;
  Profile& profile_;
  Settings& settings_;
  Documents& documents_;
};
