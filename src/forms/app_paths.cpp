/*
 * Takes paths apart and builds file names as plain text; only HelpFilePath looks at the disk, to
 * choose between two places for the help file.
 */
#include "forms/app_paths.h"

#include <filesystem>
#include <system_error>

#include "forms/app_host.h"
#include "radio/pathtext.h"
#include "radio/text.h"

std::string PathFolder(const std::string& path) {
  const size_t sep = path.find_last_of(kPathSeps);
  return sep == std::string::npos ? std::string() : path.substr(0, sep);
}

std::string PathName(const std::string& path) {
  const size_t sep = path.find_last_of(kPathSeps);
  return sep == std::string::npos ? path : path.substr(sep + 1);
}

std::string HelpFilePath(const std::string& modulePath) {
  const size_t sep = modulePath.find_last_of(kPathSeps);
  if (modulePath.empty() || sep == std::string::npos) return pszHelpFileName;
  // For /opt/bin/quorlin this is /opt/bin/quorlin.hlp, and shared below becomes
  // /opt/share/quorlin/quorlin.html.
  const std::string beside = modulePath.substr(0, sep + 1) + pszHelpFileName;
  // An installed program, PREFIX/bin/quorlin, has its help file in
  // PREFIX/share/quorlin; in the build tree and in a Windows folder it lies
  // beside the program.
  const std::string bin = modulePath.substr(0, sep);
  const size_t up = bin.find_last_of(kPathSeps);
  if (up == std::string::npos) return beside;
  const char s = modulePath[sep];
  const std::string shared = bin.substr(0, up + 1) + "share" + s + "quorlin" + s + pszInstalledHelpFileName;
  std::error_code ec;
  // With ec a failed check counts as "not there" instead of throwing. The path beside the program
  // is returned even when neither file exists.
  if (!std::filesystem::exists(FsPath(beside), ec) && std::filesystem::is_regular_file(FsPath(shared), ec)) return shared;
  return beside;
}

bool SameFolderName(const std::string& a, const std::string& b, NameCase rule) {
  return rule == NameCase::Exact ? a == b : SameTextIgnoringCase(a, b);
}

std::string CmdLineFileName(const std::vector<std::string>& args) {
  for (const std::string& word : args) {
    if (word.empty() || word[0] == '-') continue;  // a switch
    std::string name = word;
    const size_t sep = name.find_last_of(kPathSeps);
    // The search starts after the separator, so a dot in a folder name does not count:
    // /data.d/club becomes /data.d/club.rdf, while a bare club stays as it is.
    if (sep != std::string::npos && name.find('.', sep + 1) == std::string::npos)
      name += ".rdf";
    return name;
  }
  return {};
}
