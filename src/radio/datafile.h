// Radio data (.rdf) and template (.tpl) files: the header of a new document,
// the two checked loaders, and a writer that never leaves a half-written file
// in place of a good one.
#pragma once

#include <cstddef>
#include <string>

#include "ft50.h"
#include "host.h"

// Zeroes the document and writes the header of a new document.
void InitNewDocHeader(FT50DATAFILE* doc);

// The radio name of the header (offset 16), at most its 40 bytes even when
// the file holds no terminator there.
std::string HeaderRadioName(const FT50DATAFILE& doc);

// Both load straight into doc; on failure they show their message through
// host and return 0 (doc is then partly overwritten and must be discarded).
int LoadRdfFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path);
int LoadTplFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path);

enum class WriteResult { Ok, CannotCreate, WriteError };
// Writes the 9184 bytes to a temporary file beside path, flushes it and
// renames it over path.  On failure path is untouched and the temporary file
// is gone.
WriteResult WriteDataFile(const FT50DATAFILE& doc, const std::string& path);
// The same for any bytes (an exported channel list).
WriteResult WriteFileBytes(const void* data, std::size_t size, const std::string& path);
// The message for a failed write, with the path: "Cannot create file:\n%s" or
// "Error writing file:\n%s".
std::string WriteFailureText(WriteResult r, const std::string& path);

// What a save does: rebuilds the common records from the image, writes the
// record, and on failure shows the write message (error caption and icon)
// through host.  1 on success, 0 after the message.
int SaveDataFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path);
