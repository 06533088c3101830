// The settings the program keeps between runs, as they are in memory.  They
// are loaded once at start-up from the profile and each is written back to
// the profile at the moment it changes.
#pragma once

#include <string>

struct Settings {
  short ComPort = 0;             // "Com": 0 = no port, 1..9 = the numbered items
  std::string ComDevice;         // "ComDevice": device path of the chosen port
  std::string pszDataDir;        // "DataDir": folder of the last file opened or saved
  std::string pszTemplateFile;   // "TemplateFile": full path of the chosen template
  int bUseTemplate = 1;          // "UseTemplate"
  long cal = 0;                  // "Calibrate": delay loop iterations per millisecond

  // Where paths are built when "DataDir" is still empty: the user's documents
  // folder (the home folder when there is none).  Set by the host at start-up;
  // never written to the profile.
  std::string fallbackDataDir;

  // The folder every image read from a radio is backed up in, set by the
  // host at start-up; empty: no backups and no review before a write.
  std::string backupDir;

  // The folder new documents and templates are placed in.
  const std::string& EffectiveDataDir() const {
    return pszDataDir.empty() ? fallbackDataDir : pszDataDir;
  }
};
