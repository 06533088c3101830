// Paths and names as the document commands and the command line use them.
#pragma once

#include <string>
#include <vector>

// The separator between folder and name on this system.
#ifdef _WIN32
inline constexpr char kPathSep = '\\';
inline constexpr const char* kPathSeps = "\\/";
#else
inline constexpr char kPathSep = '/';
inline constexpr const char* kPathSeps = "/";
#endif
// The folder part of path (without the separator), empty when none.
std::string PathFolder(const std::string& path);
// The part after the last separator (the whole path when none).
std::string PathName(const std::string& path);
// The help file beside the program: module's folder + "quorlin.hlp", or the
// bare name when the module path is empty or has no separator.  When there is
// none beside it but an installed one, "quorlin.html" in the folder
// share/quorlin next to the program's folder (PREFIX/bin and
// PREFIX/share/quorlin), that one.
std::string HelpFilePath(const std::string& modulePath);
// The name a command line asks to open, before it is made absolute: the
// first word that is not a switch, with ".rdf" added when it has a folder
// and its last part has no "."; empty when there is none.
std::string CmdLineFileName(const std::vector<std::string>& args);
// How the file system compares folder names: by exact letters where it
// tells case apart (Linux and other POSIX systems), without regard to case
// where it does not (Windows, and macOS as it is set up by default).
enum class NameCase { Exact, Ignored };
#if defined(_WIN32) || defined(__APPLE__)
inline constexpr NameCase kFolderNameCase = NameCase::Ignored;
#else
inline constexpr NameCase kFolderNameCase = NameCase::Exact;
#endif
// Whether the folder names a and b name one folder under rule.
bool SameFolderName(const std::string& a, const std::string& b, NameCase rule = kFolderNameCase);
