/*
 * Finds the user's folders by asking the shell first and the environment only when that yields
 * nothing usable.
 */
#include "hoststd/win_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdlib>
#include <filesystem>

#include "radio/pathtext.h"

namespace {

// The value for a failed call has every bit set, so the directory bit alone would take a missing
// path for a folder.
bool IsFolder(const wchar_t* path) {
  const DWORD a = GetFileAttributesW(path);
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::string Text(const std::wstring& path) { return PathText(std::filesystem::path(path)); }

}  // namespace

std::string HostFallbackDataDir() {
  wchar_t folder[MAX_PATH] = {};
  if (SHGetFolderPathW(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK && IsFolder(folder))
    return Text(folder);
  if (SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK && IsFolder(folder))
    return Text(folder);
  // The last resort is taken as it stands, without the folder check.
  const wchar_t* profile = _wgetenv(L"USERPROFILE");
  return profile != nullptr ? Text(profile) : "";
}

std::string HostBackupDir() {
  wchar_t folder[MAX_PATH] = {};
  std::wstring base;
  if (SHGetFolderPathW(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) {
    base = folder;
  } else if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA")) {
    base = local;
  }
  // Without a base the result would be a path from the current drive's root.
  return base.empty() ? std::string() : Text(base + L"\\Quorlin\\backups");
}
