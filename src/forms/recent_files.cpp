/*
 * Keeps a list of paths in memory and mirrors it to one profile entry. Load replaces the list from
 * the profile, while Add and Remove change it and write it back whole through Store. Load
 * therefore comes first, or the first change overwrites what was saved.
 */
#include "forms/recent_files.h"

#include <algorithm>

#include "clone/profile.h"

void RecentFiles::Load(Profile& profile) {
  paths_.clear();
  const std::string text = profile.Get(pszIniRecentFiles).value_or("");
  std::size_t start = 0;
  // After the last part start is text.size() + 1, which ends the loop. A trailing separator leaves
  // start equal to the size, where substr still gives an empty part. "a||b|a" loads as a, b.
  while (start <= text.size() && paths_.size() < kRecentFiles) {
    std::size_t end = text.find('|', start);
    if (end == std::string::npos) end = text.size();
    std::string path = text.substr(start, end - start);
    if (!path.empty() && std::find(paths_.begin(), paths_.end(), path) == paths_.end()) {
      paths_.push_back(std::move(path));
    }
    start = end + 1;
  }
}

void RecentFiles::Add(Profile& profile, const std::string& path) {
  if (path.empty() || path.find('|') != std::string::npos) return;
  if (!paths_.empty() && paths_.front() == path) return;
  std::erase(paths_, path);
  paths_.insert(paths_.begin(), path);
  if (paths_.size() > kRecentFiles) paths_.resize(kRecentFiles);
  Store(profile);
}

void RecentFiles::Remove(Profile& profile, const std::string& path) {
  if (std::erase(paths_, path) > 0) Store(profile);
}

std::string RecentFiles::MenuText(std::size_t k) const {
  if (k >= paths_.size()) return {};
  // An "&" in a path would be read as a mnemonic: doubled, it shows as one.
  std::string shown;
  for (char c : paths_[k]) shown += c == '&' ? std::string("&&") : std::string(1, c);
  return "&" + std::to_string(k + 1) + " " + shown;
}

void RecentFiles::Store(Profile& profile) {
  std::string text;
  for (const std::string& p : paths_) text += (text.empty() ? "" : "|") + p;
  profile.Set(pszIniRecentFiles, text);
}
