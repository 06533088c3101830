/*
 * Splits the system's wide command line into UTF-8 words without the program's name; a failed
 * split gives an empty list.
 */
#include "hoststd/win_args.h"

#include <windows.h>
#include <shellapi.h>

#include <filesystem>

#include "radio/pathtext.h"

std::vector<std::string> WinCommandLineWords() {
  std::vector<std::string> words;
  int argc = 0;
  if (LPWSTR* argv = CommandLineToArgvW(GetCommandLineW(), &argc)) {
    for (int i = 1; i < argc; ++i) words.push_back(PathText(std::filesystem::path(argv[i])));
    LocalFree(argv);
  }
  return words;
}
