// The Windows user's interface language and the program's own file, for the
// choice of the program's language (forms/language.h).
#pragma once

#include <string>

// "de", "fr", "es", "it", "ja", or "en" for any other language.
std::string WindowsUiLanguage();
// The running program's file, as the narrow C functions take paths.
std::string WindowsModuleFile();
