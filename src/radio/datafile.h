// Radio data (.rdf) and template (.tpl) files: the header of a new document,
// the two checked loaders, and a writer that never leaves a half-written file
// in place of a good one.
#pragma once

#include <cstddef>
#include <string>
#include <system_error>
#include <vector>

#include "ft50.h"
#include "host.h"

// Zeroes the document and writes the header of a new document.
void InitNewDocHeader(FT50DATAFILE* doc);

// The radio name of the header (offset 16), at most its 40 bytes even when
// the file holds no terminator there.
std::string HeaderRadioName(const FT50DATAFILE& doc);

// Loading is split in two: a parser that looks at a file's bytes and
// returns what it found, and the text a failure is shown with.  The loaders
// below join the two; other readers of outside bytes use the parser alone.

// The two kinds of file the loaders read: radio data files (magic "RDF") and
// templates (magic "TPL").
enum class DataFileKind { Rdf, Tpl };

// What a load found, in the order the checks are made.
enum class DataFileStatus {
  Ok,
  CannotOpen,   // missing, unreadable, or not a regular file
  NotThisKind,  // shorter than the header, or the magic of another kind
  OtherRadio,   // the radio tag is not "FT50"
  BadHeader,    // the size field is not 9184
  BadFormat,    // the body is shorter than the record
};

struct DataFileResult {
  DataFileStatus status = DataFileStatus::Ok;
  // The header's radio name (offset 16, at most 40 bytes), for OtherRadio.
  std::string radioName;
  // For CannotOpen: the system's reason (is_a_directory for a folder; empty
  // for another kind of file that is not a regular one).
  std::error_code error;
  // The bytes the file held, as far as they were read (at most 9184).
  std::size_t size = 0;
  // The bytes are the start of a file of the kind that ends too soon: the
  // magic matches as far as it goes, but the header or the body is cut.
  bool truncated = false;
  bool Ok() const { return status == DataFileStatus::Ok; }
};

// Checks size bytes at data as a file of kind.  On success the record (the
// first 9184 bytes; anything after them is ignored) is copied into doc; on
// failure doc is not touched.  Never reads past data + size.
DataFileResult ParseDataFile(DataFileKind kind, const unsigned char* data, std::size_t size, FT50DATAFILE* doc);

// Reads at most maxBytes from the start of the regular file at path into
// out.  false when the file cannot be opened: missing, unreadable, or not a
// regular file (a folder, a pipe or a device would wait for input that may
// never come).  A read error ends the bytes where it happened.  why, when
// given, gets the system's reason for a file that cannot be opened.
bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& out,
                   std::error_code* why = nullptr);

// The system's reason for the file operation that just failed (errno, and
// on Windows the system's own error where the C library kept one).
std::error_code LastFileError();

// Reads the file at path and parses it as kind.
DataFileResult ReadDataFile(DataFileKind kind, const std::string& path, FT50DATAFILE* doc);

// The message a failed load is shown with; empty for Ok.  path is the file
// as the user named it.
std::string DataFileResultText(DataFileKind kind, const DataFileResult& result, const std::string& path);

// Both load into doc; on failure they show their message through host (error
// caption and icon, OK) and return 0, leaving doc as it was.
int LoadRdfFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path);
int LoadTplFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path);

enum class WriteResult { Ok, CannotCreate, WriteError, ReadOnly };
// Writes the 9184 bytes to a temporary file beside path, flushes it and
// renames it over path.  On failure path is untouched and the temporary file
// is gone; why, when given, gets the system's reason.
WriteResult WriteDataFile(const FT50DATAFILE& doc, const std::string& path, std::error_code* why = nullptr);
// The same for any bytes (an exported channel list).  A device or a pipe
// (anything that exists and is neither a regular file nor a folder) is
// written into instead, and never replaced.
WriteResult WriteFileBytes(const void* data, std::size_t size, const std::string& path,
                           std::error_code* why = nullptr);
// Whether a write to path would be refused, found out before there is
// anything to write (a read from the radio): the same result and reason the
// write would give for a folder, a read-only file or a folder that takes no
// new file.  Leaves nothing behind.
WriteResult CheckFileWritable(const std::string& path, std::error_code* why = nullptr);
// The message for a failed write, with the path: "Cannot create file:\n%s" or
// "Error writing file:\n%s".
std::string WriteFailureText(WriteResult r, const std::string& path);

// What a save does: rebuilds the common records from the image, writes the
// record, and on failure shows the write message (error caption and icon)
// through host.  1 on success, 0 after the message.
int SaveDataFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path);
