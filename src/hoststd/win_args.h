// The words of this start's command line on Windows, without Qt.
#pragma once

#include <string>
#include <vector>

// The words after the program's name, from the system's UTF-16 command line
// (never the ANSI code page's copy that main's argv holds), in the program's
// UTF-8, split as Windows programs split them.
std::vector<std::string> WinCommandLineWords();
