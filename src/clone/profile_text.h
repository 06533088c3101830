// The profile file as text, read and written by the rules of a Windows
// profile, so that a file typed by hand means what it says: "[Section]"
// lines open a section, "Entry=value" lines give a value, names are
// compared without regard to letter case, lines beginning with ";" are
// comments.  A value is the rest of its line with the blanks around it
// removed, and one pair of matching quotes around it ('"' or "'") removed
// too; nothing else in it is special, so "C:\RADIO" and "My, Radio" stay as
// they are.  The first section and the first entry of a name count.
#pragma once

#include <optional>
#include <string>

#include "clone/profile.h"

// The value of entry in section, or nothing when the text has none.
std::optional<std::string> GetProfileText(const std::string& text, const std::string& section,
                                          const std::string& entry);

// The text with entry set to value: its line replaced where it is, else
// added at the end of the section, else the section added at the end.  Every
// other line is kept as it was.  A value that reading would change (blanks
// at its ends, quotes around it) is written inside quotes; a line break
// ends it, as a profile line cannot hold one.
std::string SetProfileText(const std::string& text, const std::string& section, const std::string& entry,
                           const std::string& value);

// A profile held as text in memory, section "Quorlin".
class TextProfile : public Profile {
 public:
  std::string text;
  std::optional<std::string> Get(const std::string& entry) override {
    return GetProfileText(text, pszProfileSection, entry);
  }
  void Set(const std::string& entry, const std::string& value) override {
    text = SetProfileText(text, pszProfileSection, entry, value);
  }
};
