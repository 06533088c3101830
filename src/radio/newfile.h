// Creating a file that must not exist yet, on every system: the open fails
// (EEXIST in errno) when the name is taken, so no file is ever replaced.
// The C library's "x" open mode does this on POSIX systems, but the Windows
// C library ignores it and would truncate the existing file.
#pragma once

#include <cstdio>
#include <string>

// A binary file opened for writing, or nullptr with errno set.
std::FILE* OpenNewFile(const std::string& path);
