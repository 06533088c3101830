// Backups of every image read from a radio: one radio data file per read in
// a folder of the program's own, named by the date and time of the read, at
// most BACKUP_KEEP of them.  Only files named as a backup is named are ever
// counted or removed, so a file the user put into the folder is left alone.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "ft50.h"

constexpr int BACKUP_KEEP = 50;

// "2026-12-24_153012.rdf" for the first backup of a second, then
// "2026-12-24_153012-2.rdf", "-3" and so on.  t is local time.
std::string BackupFileName(const std::tm& t, int sequence);

// The backups in folder, oldest first, as full paths.  A missing folder has
// none.
std::vector<std::string> ListBackups(const std::string& folder);

struct BackupResult {
  bool ok = false;
  std::string path;   // the new backup (or the one that could not be made)
  std::string error;  // why it failed
};

// Saves doc, with its common records rebuilt as a save does, as a new
// backup in folder (made when missing) named by now, never replacing a
// file; then removes the oldest backups beyond keep.  A failure leaves no
// partial file behind.
BackupResult SaveBackup(const FT50DATAFILE& doc, const std::string& folder, std::time_t now,
                        int keep = BACKUP_KEEP);

// The message for a backup that failed: the read itself went well.
std::string BackupFailureText(const BackupResult& r);
