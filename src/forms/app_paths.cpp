#include "forms/app_paths.h"

#include <cctype>

#include "forms/app_host.h"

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
  return modulePath.substr(0, sep + 1) + pszHelpFileName;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

bool SameFolderName(const std::string& a, const std::string& b, NameCase rule) {
  return rule == NameCase::Exact ? a == b : SameTextIgnoringCase(a, b);
}

std::string CmdLineFileName(const std::vector<std::string>& args) {
  for (const std::string& word : args) {
    if (word.empty() || word[0] == '-') continue;  // a switch
    std::string name = word;
    const size_t sep = name.find_last_of(kPathSeps);
    if (sep != std::string::npos && name.find('.', sep + 1) == std::string::npos)
      name += ".rdf";
    return name;
  }
  return {};
}
