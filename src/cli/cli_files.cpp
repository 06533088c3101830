/*
 * Wraps reading and writing of files for the commands: a result status becomes one line of text,
 * printed through CliError, and the caller gets a bool. After false the reason has already been
 * printed, so the caller need not report it again. The functions that only build text print
 * nothing.
 */
#include "cli/cli_files.h"
#include "radio/catalog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "cli/cli.h"
#include "radio/memchan.h"
#include "radio/sysreason.h"

std::string CliReasonText(const std::error_code& ec) {
  // A zero code holds no system reason, so it gets this wording; callers that mean something else
  // must test the code first.
  if (!ec) return Tr("not a regular file");
  return SystemReasonText(ec);
}

std::string CliByteCount(std::size_t n) {
  std::string digits = std::to_string(n);
  // Works from the right, so positions still to come do not shift: "1234567" becomes "1234,567",
  // then "1,234,567". Three digits or fewer get no comma.
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  // n picks the plural form, while the text shows the grouped digits.
  return Fill(TrN("%s byte", "%s bytes", static_cast<unsigned long>(n)), {digits});
}

// Returns an empty string for Ok, without the path in front.
std::string CliLoadFailureText(DataFileKind kind, const DataFileResult& r, const std::string& path) {
  const bool tpl = kind == DataFileKind::Tpl;
  std::string reason;
  switch (r.status) {
    case DataFileStatus::Ok:
      return {};
    case DataFileStatus::CannotOpen:
      reason = CliReasonText(r.error);
      break;
    case DataFileStatus::NotThisKind:
    // Both statuses share a text; what matters is whether the file was too short, in which case
    // its actual size is given.
    case DataFileStatus::BadFormat:
      // TRANSLATORS: %s is the file's size, as "1,234 bytes".
      reason = r.truncated ? Fill(tpl ? Tr("too short to be a template file: %s") : Tr("too short to be a radio data file: %s"),
                                  {CliByteCount(r.size)})
                           : std::string(tpl ? Tr("not a template file") : Tr("not a radio data file"));
      break;
    case DataFileStatus::OtherRadio:
      // TRANSLATORS: %s is the radio's name the file holds.
      reason = Fill(tpl ? Tr("template file for a different radio: %s") : Tr("radio data file for a different radio: %s"),
                    {r.radioName});
      break;
    case DataFileStatus::BadHeader:
      // TRANSLATORS: %s is the size the field must give, as "1,234 bytes".
      reason = Fill(tpl ? Tr("template file with an invalid header (its size field is not %s)")
                        : Tr("radio data file with an invalid header (its size field is not %s)"),
                    {CliByteCount(DOC_FILE_SIZE)});
      break;
  }
  return path + ": " + reason;
}

std::string CliWriteFailureText(WriteResult r, const std::error_code& why, const std::string& path) {
  // A zero code is caught here, since CliReasonText would call it "not a regular file".
  const std::string reason = why ? CliReasonText(why) : std::string(Tr("failed"));
  switch (r) {
    case WriteResult::Ok: return {};
    // TRANSLATORS: the file's path, then the system's reason.
    case WriteResult::CannotCreate: return Fill(Tr("cannot create %s: %s"), {path, reason});
    // TRANSLATORS: the file's path, then the system's reason.
    case WriteResult::WriteError: return Fill(Tr("error writing %s: %s"), {path, reason});
    // TRANSLATORS: the file's path, then the system's reason.
    case WriteResult::ReadOnly: return Fill(Tr("cannot replace %s: %s"), {path, reason});
  }
  return {};
}

void CliError(const std::string& text) {
  // Pushes out buffered normal output first, so that the error appears after it when both go to
  // the same place.
  std::fflush(stdout);
  std::fprintf(stderr, "%s: %s\n", CLI_PROGRAM, text.c_str());
  std::fflush(stderr);
}

bool CliLoad(DataFileKind kind, FT50DATAFILE* doc, const std::string& path) {
  const DataFileResult r = ReadDataFile(kind, path, doc);
  if (r.Ok()) return true;
  CliError(CliLoadFailureText(kind, r, path));
  return false;
}

bool CliLoadEither(FT50DATAFILE* doc, const std::string& path) {
  std::vector<unsigned char> magic;
  // A file that cannot be read or has fewer than four bytes is passed on as a radio data file, and
  // CliLoad then reports the trouble.
  const bool tpl = ReadFileBytes(path, 4, magic) && magic.size() == 4 && std::memcmp(magic.data(), DOC_MAGIC_TPL, 4) == 0;
  return CliLoad(tpl ? DataFileKind::Tpl : DataFileKind::Rdf, doc, path);
}

bool CliCanRead(const std::string& path) {
  std::vector<unsigned char> none;
  std::error_code why;
  // Asks for zero bytes: only the success and the reason are of interest.
  if (ReadFileBytes(path, 0, none, &why)) return true;
  CliError(path + ": " + CliReasonText(why));
  return false;
}

bool CliWriteBytes(const void* data, std::size_t size, const std::string& path) {
  std::error_code why;
  const WriteResult r = WriteFileBytes(data, size, path, &why);
  if (r == WriteResult::Ok) return true;
  CliError(CliWriteFailureText(r, why, path));
  return false;
}

bool CliSave(FT50DATAFILE* doc, const std::string& path) {
  // Changes doc itself, even if the write then fails.
  SyncMemCommon(doc);
  return CliWriteBytes(doc->bytes(), DOC_FILE_SIZE, path);
}

bool CliWriteOut(const void* data, std::size_t size, const std::string& path) {
  if (path != kCliStdStream) return CliWriteBytes(data, size, path);
#ifdef _WIN32
  // The bytes as they are: no carriage return put before each line end.
  std::fflush(stdout);
  // Text printed earlier is flushed before the switch, so it still goes out in the old mode. The
  // mode is not set back afterwards.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  // Cleared so that an error left by an earlier call is not reported as the reason for this one.
  errno = 0;
  // With size 0 data is not touched. The flush is part of the test because a buffered write may
  // fail only when it reaches the device, as on a full disk.
  const bool ok = (size == 0 || std::fwrite(data, 1, size, stdout) == size) && std::fflush(stdout) == 0;
  if (ok) return true;
  // The library may fail without setting errno; EIO then stands in, as a zero code would read "not
  // a regular file".
  const int err = errno != 0 ? errno : EIO;
  CliError("error writing standard output: " + CliReasonText(std::error_code(err, std::generic_category())));
  return false;
}

// Answers for this moment only; the later write can still fail and must be checked too.
bool CliCanWrite(const std::string& path) {
  std::error_code why;
  const WriteResult r = CheckFileWritable(path, &why);
  if (r == WriteResult::Ok) return true;
  CliError(CliWriteFailureText(r, why, path));
  return false;
}
