/*
 * Keeps one section of an INI file as a store of named entries. Nothing is cached: Get and Set
 * each read the whole file again and leave finding or changing the entry to the profile text
 * functions. Set writes the new text to a second file and renames it over the old one, so a failed
 * write leaves the old file in place.
 */
#include "hoststd/file_profile.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <windows.h>
#include <shlobj.h>
#endif

#include "clone/profile_text.h"
#include "radio/pathtext.h"

namespace fs = std::filesystem;

FileProfile::FileProfile() : FileProfile(DefaultPath()) {}

FileProfile::FileProfile(std::string path) : path_(std::move(path)) {}

std::string FileProfile::DefaultPath() {
#ifdef _WIN32
  wchar_t folder[MAX_PATH] = {};
  std::wstring base;
  if (SHGetFolderPathW(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) {
    base = folder;
  } else if (const wchar_t* appdata = _wgetenv(L"APPDATA")) {
    base = appdata;
  }
  return PathText(fs::path(base + L"\\Quorlin\\quorlin.ini"));
#else
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
  // Only an absolute path counts; an empty or relative value falls back to .config under HOME.
  if (xdg != nullptr && *xdg == '/') {
    base = xdg;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : "") + "/.config";
  }
  return base + "/Quorlin/quorlin.ini";
#endif
}

namespace {

// Binary mode keeps the line ends as they are stored; a file that cannot be opened gives empty
// text.
std::string ReadText(const std::string& path) {
  std::ifstream in(FsPath(path), std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> FileProfile::Get(const std::string& entry) {
  return GetProfileText(ReadText(path_), pszProfileSection, entry);
}

void FileProfile::Set(const std::string& entry, const std::string& value) {
  // The file as it is now, so a change another program made meanwhile is
  // kept; every other line stays as it was.
  const std::string text = SetProfileText(ReadText(path_), pszProfileSection, entry, value);
  std::error_code ec;
  const fs::path target = FsPath(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  // In the same folder as the target, so the rename stays within one file system.
  const fs::path tmp = FsPath(path_ + ".new");
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
    // Buffered bytes must go out before the test below, or a full disk could go unnoticed until
    // after it.
    out.flush();
    if (!out) {
      out.close();
      fs::remove(tmp, ec);
      return;
    }
  }
  fs::rename(tmp, target, ec);
  if (ec) fs::remove(tmp, ec);
}
