// Paths between the program's texts and std::filesystem.  The program holds
// a path as a narrow string in the system's own encoding: UTF-8 on Linux,
// the ANSI code page on Windows, which the C library's fopen and the Windows
// host's file dialogs and command line use.  std::filesystem on Windows reads
// a narrow string by another rule and gives it back in UTF-8, so a folder
// named "Données" would come back as a folder that does not exist; every
// conversion between the two goes through these.
#pragma once

#include <filesystem>
#include <string>

std::filesystem::path FsPath(const std::string& path);
std::string PathText(const std::filesystem::path& path);
// A file name as the program's own texts hold it (the title of the printed
// channel list): in Latin-1, a character beyond it, or a byte that is no
// character in the system's encoding, as "?".
std::string PathLatin1(const std::string& path);
