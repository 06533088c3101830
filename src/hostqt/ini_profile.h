// The program's profile on the desktop: section "Quorlin" of an INI file in
// the user's configuration folder (XDG_CONFIG_HOME or ~/.config on Linux,
// %APPDATA% on Windows), "Quorlin/quorlin.ini".  The file is read and
// written by the rules of a Windows profile (clone/profile_text.h), so an
// entry typed by hand reads as it stands.  Every change is written to disk
// at once, replacing the file only once the new one is complete.
#pragma once

#include <QString>

#include "clone/profile.h"

class IniProfile : public Profile {
 public:
  // The user's profile.
  IniProfile();
  // A profile kept in the given file (tests, --profile).
  explicit IniProfile(const QString& path);

  std::optional<std::string> Get(const std::string& entry) override;
  void Set(const std::string& entry, const std::string& value) override;

  QString FilePath() const;
  // Where the user's profile lives.
  static QString DefaultPath();

 private:
  // The file's text as it is now (empty when it cannot be read).
  std::string ReadFile() const;
  QString path_;
};

// The folder paths are built in while "DataDir" is still empty: the user's
// documents folder, or the home folder when there is none.
std::string HostFallbackDataDir();
