// Paths between the program's texts and the system.  The program holds a
// path as a narrow string in UTF-8 on every system.  On Linux that is what
// the system gives.  On Windows names are UTF-16 and are converted here, at
// the edge, on their way to and from every file call, so a name the
// system's ANSI code page cannot spell (Greek, Cyrillic, Polish or CJK
// letters) still names the same file and never a look-alike.
//
// A Windows name may hold half of a UTF-16 surrogate pair on its own, which
// no UTF-8 text can; such a unit is kept as the three bytes UTF-8 would give
// its number (the rule known as WTF-8), so it comes back unchanged.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path FsPath(const std::string& path);
std::string PathText(const std::filesystem::path& path);

// The conversions themselves, the same on every system (the Win32 functions
// take the UTF-16 form).  A byte that begins no character becomes U+FFFD.
std::u16string PathUtf16(std::string_view path);
std::string PathFromUtf16(std::u16string_view path);

// How many bytes the character at path[at] takes (1 for a byte that begins
// none), so a name is cut between characters, never inside one.
std::size_t PathCharBytes(std::string_view path, std::size_t at);

// std::fopen for a path as the program holds it.
std::FILE* OpenPathFile(const std::string& path, const char* mode);

// A file name as the program's own texts hold it (the title of the printed
// channel list): in Latin-1, a character beyond it, or a byte that is no
// character, as "?".
std::string PathLatin1(const std::string& path);
