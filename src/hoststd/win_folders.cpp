/*
 * Finds the Windows folders for documents and for backups, asking the shell first and the
 * environment after that.
 */
#include "hoststd/win_folders.h"

#include <windows.h>
#include <shlobj.h>

#include <cstdlib>

namespace {
bool IsFolder(const std::string& path) {
  const DWORD a = GetFileAttributesA(path.c_str());
  return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY) != 0;
}
}  // namespace

std::string HostFallbackDataDir() {
  char folder[MAX_PATH] = {};
  // The shell can name a folder that is missing, for instance on a drive not connected, so its
  // answers are tested before use.
  if (SHGetFolderPathA(nullptr, CSIDL_PERSONAL, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK && IsFolder(folder))
    return folder;
  if (SHGetFolderPathA(nullptr, CSIDL_PROFILE, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK && IsFolder(folder))
    return folder;
  const char* profile = std::getenv("USERPROFILE");
  return profile != nullptr ? profile : "";
}

std::string HostBackupDir() {
  char folder[MAX_PATH] = {};
  std::string base;
  if (SHGetFolderPathA(nullptr, CSIDL_LOCAL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) {
    base = folder;
  } else if (const char* local = std::getenv("LOCALAPPDATA")) {
    base = local;
  }
  // Without a base the result is empty rather than a path from the drive's root.
  return base.empty() ? std::string() : base + "\\Quorlin\\backups";
}
