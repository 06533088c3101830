// The files opened last, for the File menu: at most four, the latest
// first, kept in the profile under "RecentFiles" as one text of paths
// separated by "|" (a character no Windows path holds; a path that holds it
// elsewhere is not remembered).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

class Profile;

inline constexpr const char* pszIniRecentFiles = "RecentFiles";
inline constexpr std::size_t kRecentFiles = 4;

class RecentFiles {
 public:
  // Reads the list from the profile; empty parts and repeats are dropped.
  void Load(Profile& profile);
  // path becomes the first entry (moved up when it is there already) and
  // the profile is written when the list changed.
  void Add(Profile& profile, const std::string& path);
  // Takes path off the list (a file that could not be opened any more).
  void Remove(Profile& profile, const std::string& path);
  const std::vector<std::string>& Paths() const { return paths_; }
  // The menu text of entry k (0-based): "&1 " and the path.
  std::string MenuText(std::size_t k) const;

 private:
  void Store(Profile& profile);
  std::vector<std::string> paths_;
};
