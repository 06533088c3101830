// The profile without Qt: section "Quorlin" of the same INI file the desktop
// program keeps through QSettings, read and written in the same layout, so
// either program reads what the other stored.  The command line uses it
// where there is no Qt (Windows).
//
// Values are written the way QSettings writes them (backslashes and quotes
// escaped, a value with a comma, semicolon, equals sign or outer blanks in
// quotes, non-ASCII as UTF-8) and read the way it reads them.  Other
// sections and entries of the file are kept as they are.  Every change is
// written at once, to a new file that then replaces the old one.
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

// The text of an INI value as QSettings reads it (quotes and escapes
// undone; unquoted commas part a list, whose items are joined again with
// commas).  Empty when the value is "@Invalid()".
std::optional<std::string> IniUnescapeValue(const std::string& raw);
// The value as QSettings would write it.
std::string IniEscapeValue(const std::string& value);
