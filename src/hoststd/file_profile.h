// The profile without Qt: section "Quorlin" of the same INI file the desktop
// program keeps, read and written by the same rules of a Windows profile
// (clone/profile_text.h), so either program reads what the other stored and
// an entry typed by hand reads as it stands.  The command line uses it where
// there is no Qt (Windows).  Other sections and entries of the file are kept
// as they are; every change is written at once, to a new file that then
// replaces the old one.  Its paths are UTF-8 in the file, as the program
// holds them on every system.
#pragma once

#include <optional>
#include <string>

#include "clone/profile.h"

class FileProfile : public Profile {
 public:
  // The user's profile (DefaultPath()).
  FileProfile();
  // A profile kept in the given file.
  explicit FileProfile(std::string path);

  std::optional<std::string> Get(const std::string& entry) override;
  void Set(const std::string& entry, const std::string& value) override;

  const std::string& FilePath() const { return path_; }
  // Where the user's profile lives: %APPDATA%\Quorlin\quorlin.ini on
  // Windows, $XDG_CONFIG_HOME/Quorlin/quorlin.ini (~/.config when unset)
  // elsewhere.
  static std::string DefaultPath();

 private:
  std::string path_;
};
