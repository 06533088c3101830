/*
 * Stores settings as entries of one INI file that is read afresh on each access; nothing is cached
 * between calls. Get looks an entry up in the file's text and converts the value for the program.
 * Set edits the current text, writes it to a neighbouring file and renames that over the target,
 * so a failed write leaves the old file in place. Set reports no failure to the caller.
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

namespace {

#ifdef _WIN32
// The program's texts are in the system's code page; the file holds UTF-8,
// as the desktop program writes it.
std::string Convert(const std::string& s, UINT from, UINT to) {
  // A zero length makes MultiByteToWideChar fail, so empty text goes back as it is.
  if (s.empty()) return s;
  // Converts by way of UTF-16, each step called once for the length and once to fill. When a
  // length comes back as zero the text is returned unconverted.
  const int wn = MultiByteToWideChar(from, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  if (wn <= 0) return s;
  std::wstring w(static_cast<std::size_t>(wn), L'\0');
  MultiByteToWideChar(from, 0, s.data(), static_cast<int>(s.size()), w.data(), wn);
  const int n = WideCharToMultiByte(to, 0, w.data(), wn, nullptr, 0, nullptr, nullptr);
  if (n <= 0) return s;
  std::string out(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(to, 0, w.data(), wn, out.data(), n, nullptr, nullptr);
  return out;
}
std::string ToFile(const std::string& s) { return Convert(s, CP_ACP, CP_UTF8); }
std::string FromFile(const std::string& s) { return Convert(s, CP_UTF8, CP_ACP); }
#else
std::string ToFile(const std::string& s) { return s; }
std::string FromFile(const std::string& s) { return s; }
#endif

}  // namespace

FileProfile::FileProfile() : FileProfile(DefaultPath()) {}

FileProfile::FileProfile(std::string path) : path_(std::move(path)) {}

std::string FileProfile::DefaultPath() {
#ifdef _WIN32
  char folder[MAX_PATH] = {};
  std::string base;
  if (SHGetFolderPathA(nullptr, CSIDL_APPDATA, nullptr, SHGFP_TYPE_CURRENT, folder) == S_OK) {
    base = folder;
  } else if (const char* appdata = std::getenv("APPDATA")) {
    base = appdata;
  }
  return base + "\\Quorlin\\quorlin.ini";
#else
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  std::string base;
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

// A file that does not exist reads as empty text, so the first Set starts from nothing. Binary
// mode keeps line endings as they are.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace

std::optional<std::string> FileProfile::Get(const std::string& entry) {
  const std::optional<std::string> found = GetProfileText(ReadText(path_), pszProfileSection, entry);
  if (!found) return std::nullopt;
  return FromFile(*found);
}

void FileProfile::Set(const std::string& entry, const std::string& value) {
  // The file as it is now, so a change another program made meanwhile is
  // kept; every other line stays as it was.
  const std::string text = SetProfileText(ReadText(path_), pszProfileSection, entry, ToFile(value));
  std::error_code ec;
  const fs::path target = FsPath(path_);
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  const fs::path tmp = FsPath(path_ + ".new");
  {
    // The inner block closes the stream before the rename, which Windows refuses for a file still
    // open here.
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out << text;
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
