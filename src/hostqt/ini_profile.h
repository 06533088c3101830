// The program's profile on the desktop: section "Quorlin" of an INI file in
// the user's configuration folder (XDG_CONFIG_HOME or ~/.config on Linux,
// %APPDATA% on Windows), "Quorlin/quorlin.ini".  Every change is written to
// disk at once.
#pragma once

#include <QSettings>
#include <QString>
#include <memory>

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
  std::unique_ptr<QSettings> settings_;
};

// The folder paths are built in while "DataDir" is still empty: the user's
// documents folder, or the home folder when there is none.
std::string HostFallbackDataDir();
