// The command line's file errors: one line on standard error that begins
// with the program's name, names the file and gives the system's reason,
// the way the other tools of a terminal say it ("quorlin-cli: x.rdf: No such
// file or directory").  The desktop program keeps its own message boxes.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>

#include "radio/datafile.h"

// The system's words for ec: the C library's on POSIX, the system's own
// message on Windows.
std::string CliReasonText(const std::error_code& ec);

// "1 byte", "1,499 bytes".
std::string CliByteCount(std::size_t n);

// "PATH: reason" for a file that did not load as kind.
std::string CliLoadFailureText(DataFileKind kind, const DataFileResult& r, const std::string& path);
// "cannot create PATH: reason", "error writing PATH: reason", "cannot replace
// PATH: reason".
std::string CliWriteFailureText(WriteResult r, const std::error_code& why, const std::string& path);

// Prints "quorlin-cli: TEXT" on standard error.
void CliError(const std::string& text);

// Loads path as kind into doc; on failure prints why and returns false,
// leaving doc as it was.
bool CliLoad(DataFileKind kind, FT50DATAFILE* doc, const std::string& path);
// A template when the file begins with the magic "TPL", else a radio data
// file.
bool CliLoadEither(FT50DATAFILE* doc, const std::string& path);
// Whether path is a file that can be read; prints why not.
bool CliCanRead(const std::string& path);

// What a save does (the common records rebuilt, then the record written
// whole), and a write of any bytes; on failure prints why and returns false.
bool CliSave(FT50DATAFILE* doc, const std::string& path);
bool CliWriteBytes(const void* data, std::size_t size, const std::string& path);

// "-" names standard input or output where a command reads or writes a
// file's text.
inline constexpr const char* kCliStdStream = "-";
// Writes the bytes to standard output for "-", else as CliWriteBytes does.
bool CliWriteOut(const void* data, std::size_t size, const std::string& path);
// Whether path could be written now (CheckFileWritable); prints why not, in
// the words the write would use.
bool CliCanWrite(const std::string& path);
