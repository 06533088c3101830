/*
 * Asks Windows for the user's interface language and the path of the running executable.
 */
#include "hoststd/win_language.h"

#include <windows.h>

#include <filesystem>

#include "radio/pathtext.h"

std::string WindowsUiLanguage() {
  // The primary id drops the region, so Swiss and Austrian German both give "de".
  switch (PRIMARYLANGID(GetUserDefaultUILanguage())) {
    case LANG_GERMAN: return "de";
    case LANG_FRENCH: return "fr";
    case LANG_SPANISH: return "es";
    case LANG_ITALIAN: return "it";
    case LANG_JAPANESE: return "ja";
    default: return "en";
  }
}

std::string WindowsModuleFile() {
  std::wstring path(32768, L'\0');
  const DWORD n = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  // Cuts the buffer to the length written; a failed call returns 0 and leaves an empty path.
  path.resize(n);
  return PathText(std::filesystem::path(path));
}
