#include "radio/datafile.h"
#include "radio/catalog.h"
#include "radio/utf8text.h"

#include <cerrno>
#include <cstdio>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>
#include <utility>

#include "radio/newfile.h"
#include "radio/pathtext.h"
#include "radio/sysreason.h"

#include "radio/memchan.h"

#ifdef _WIN32
#include <io.h>
#include <stdlib.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

// The memset has to come first: the radio name is copied without its terminator, and the zeros
// already behind it end the text. It also clears the image, so this must not be called on a
// document whose channels are still wanted.
void InitNewDocHeader(FT50DATAFILE* doc) {
  std::memset(doc, 0, sizeof *doc);
  std::memcpy(doc->header + FT50DATAFILE::HDR_MAGIC, DOC_MAGIC_RDF, 4);
  std::memcpy(doc->header + FT50DATAFILE::HDR_TAG, DOC_RADIO_TAG, 4);
  doc->SetU32(FT50DATAFILE::HDR_VERSION, DOC_VERSION);
  doc->SetU32(FT50DATAFILE::HDR_SIZE, DOC_FILE_SIZE);
  std::memcpy(doc->header + FT50DATAFILE::HDR_RADIO_NAME, DOC_RADIO_NAME, std::strlen(DOC_RADIO_NAME));
  doc->SetU16(FT50DATAFILE::HDR_NUM_CHANS, FT50_MAX_MEM_CHANS);
  doc->SetU16(FT50DATAFILE::HDR_COMMON_SIZE, DOC_COMMON_SIZE);
  doc->SetU16(FT50DATAFILE::HDR_ALPHA_SIZE, DOC_ALPHA_SIZE);
  doc->SetU16(FT50DATAFILE::HDR_COMMENT_SIZE, DOC_COMMENT_SIZE);
  doc->SetU32(FT50DATAFILE::HDR_COMMON_OFS, DOC_COMMON_OFS);
  doc->SetU32(FT50DATAFILE::HDR_ALPHA_OFS, DOC_ALPHA_OFS);
  doc->SetU32(FT50DATAFILE::HDR_COMMENTS_OFS, DOC_COMMENTS_OFS);
  doc->SetU32(FT50DATAFILE::HDR_IMAGE_OFS, DOC_IMAGE_OFS);
}

namespace {

// The radio name field of a header: at most its 40 bytes, even when the file
// holds no terminator there.
std::string RadioNameField(const unsigned char* header) {
  const char* name = reinterpret_cast<const char*>(header + FT50DATAFILE::HDR_RADIO_NAME);
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(DOC_RADIO_NAME_SIZE) && name[n] != '\0') ++n;
  return std::string(name, n);
}

}  // namespace

std::string HeaderRadioName(const FT50DATAFILE& doc) { return RadioNameField(doc.header); }

namespace {

// The texts of one kind of file; the two loaders differ only in these.
struct LoaderTexts {
  const char* magic;
  const char* notThisKind;
  const char* otherRadio;
  const char* badHeader;
  const char* badFormat;
};

constexpr LoaderTexts kRdfTexts = {
    DOC_MAGIC_RDF,
    N_("Not a radio data file:\n%s"),
    N_("Radio data file for different radio:\n%s"),
    N_("Radio data file has invalid header"),
    N_("Radio data file has invalid format"),
};
constexpr LoaderTexts kTplTexts = {
    DOC_MAGIC_TPL,
    N_("Not a template file:\n%s"),
    N_("Template file for different radio:\n%s"),
    N_("Template file has invalid header"),
    N_("Template file has invalid format"),
};

const LoaderTexts& TextsOf(DataFileKind kind) { return kind == DataFileKind::Tpl ? kTplTexts : kRdfTexts; }

// The translated text with arg in place of its "%s".
std::string WithArg(const char* fmt, const std::string& arg) {
  std::string out = Tr(fmt);
  const auto at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, arg);
  return out;
}

// Least significant byte first, whatever the host's byte order: E0 23 00 00 gives 0xE0 + 0x23 *
// 256 = 9184. Each byte is widened before its shift, because a plain byte would become a signed
// int and p[3] << 24 could reach the sign bit.
std::uint32_t U32At(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

DataFileResult Failure(DataFileStatus status, std::string radioName = {}) {
  DataFileResult r;
  r.status = status;
  r.radioName = std::move(radioName);
  return r;
}

int Load(MessageHost& host, DataFileKind kind, FT50DATAFILE* doc, const std::string& path) {
  const DataFileResult r = ReadDataFile(kind, path, doc);
  if (r.Ok()) return 1;
  host.ShowMessage(DataFileResultText(kind, r, path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  return 0;
}

}  // namespace

DataFileResult ParseDataFile(DataFileKind kind, const unsigned char* data, std::size_t size, FT50DATAFILE* doc) {
  const LoaderTexts& t = TextsOf(kind);
  // The length test comes first and short-circuits, so the magic, tag and size fields are read
  // only when a whole header is there. Input that is too short is still compared as far as it
  // goes: the two bytes "RD" count as a truncated radio data file, while "TP" does not.
  if (size < static_cast<std::size_t>(DOC_HEADER_SIZE) ||
      std::memcmp(data + FT50DATAFILE::HDR_MAGIC, t.magic, 4) != 0) {
    DataFileResult r = Failure(DataFileStatus::NotThisKind);
    r.size = size;
    // The magic with its terminator, as far as the bytes go.
    r.truncated = size < static_cast<std::size_t>(DOC_HEADER_SIZE) && std::memcmp(data, t.magic, std::min<std::size_t>(size, 4)) == 0;
    return r;
  }
  if (std::memcmp(data + FT50DATAFILE::HDR_TAG, DOC_RADIO_TAG, 4) != 0) {
    return Failure(DataFileStatus::OtherRadio, RadioNameField(data));
  }
  // This is the size the header claims, not the length of the input; the input's own length is
  // tested next, before the copy relies on it.
  if (U32At(data + FT50DATAFILE::HDR_SIZE) != static_cast<std::uint32_t>(DOC_FILE_SIZE)) {
    return Failure(DataFileStatus::BadHeader);
  }
  if (size < static_cast<std::size_t>(DOC_FILE_SIZE)) {
    DataFileResult r = Failure(DataFileStatus::BadFormat);
    r.size = size;
    r.truncated = true;
    return r;
  }
  std::memcpy(doc->bytes(), data, DOC_FILE_SIZE);
  return {};
}

namespace {
// Successful calls need not reset these variables, so an old value could pass for the reason of a
// later failure. Both are cleared because LastFileError prefers _doserrno, and a stale one there
// would hide a fresh errno.
void ClearFileError() {
#ifdef _WIN32
  _doserrno = 0;
#endif
  errno = 0;
}
}  // namespace

std::error_code LastFileError() {
#ifdef _WIN32
  // The C library keeps the system's own error beside its errno.
  if (_doserrno != 0) return std::error_code(static_cast<int>(_doserrno), std::system_category());
#endif
  return std::error_code(errno, std::generic_category());
}

bool ReadFileBytes(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& out,
                   std::error_code* why) {
  out.clear();
  std::error_code ec;
  const fs::file_status st = fs::status(FsPath(path), ec);
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
    if (why != nullptr) {
      *why = fs::is_directory(st) ? std::make_error_code(std::errc::is_a_directory) : std::error_code();
    }
    return false;
  }
  ClearFileError();
  std::FILE* f = OpenPathFile(path, "rb");
  if (f == nullptr) {
    if (why != nullptr) *why = LastFileError();
    return false;
  }
  // Never more than asked for, whatever the file's length.
  out.resize(maxBytes);
  std::size_t got = 0;
  while (got < maxBytes) {
    const std::size_t n = std::fread(out.data() + got, 1, maxBytes - got, f);
    if (n == 0) break;
    got += n;
  }
  out.resize(got);
  std::fclose(f);
  return true;
}

DataFileResult ReadDataFile(DataFileKind kind, const std::string& path, FT50DATAFILE* doc) {
  std::vector<unsigned char> bytes;
  std::error_code why;
  if (!ReadFileBytes(path, DOC_FILE_SIZE, bytes, &why)) {
    DataFileResult r = Failure(DataFileStatus::CannotOpen);
    r.error = why;
    return r;
  }
  return ParseDataFile(kind, bytes.data(), bytes.size(), doc);
}

std::string DataFileResultText(DataFileKind kind, const DataFileResult& result, const std::string& path) {
  const LoaderTexts& t = TextsOf(kind);
  switch (result.status) {
    case DataFileStatus::Ok: break;
    case DataFileStatus::CannotOpen: return WithArg("Cannot open file:\n%s", path);
    case DataFileStatus::NotThisKind: return WithArg(t.notThisKind, path);
    case DataFileStatus::OtherRadio: return WithArg(t.otherRadio, Latin1ToUtf8(result.radioName));
    case DataFileStatus::BadHeader: return t.badHeader;
    case DataFileStatus::BadFormat: return t.badFormat;
  }
  return {};
}

int LoadRdfFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path) {
  return Load(host, DataFileKind::Rdf, doc, path);
}

int LoadTplFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path) {
  return Load(host, DataFileKind::Tpl, doc, path);
}

namespace {

// The order matters: fflush hands the C library's buffer to the system, and only then can the
// second call force those bytes to the disk. WriteFileBytes needs both before its rename, or a
// crash could leave the final name on incomplete data.
bool FlushToDisk(std::FILE* f) {
  if (std::fflush(f) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(f)) == 0;
#else
  return fsync(fileno(f)) == 0;
#endif
}

// A short name in the target's folder that no other file has, created
// exclusively so an existing file is never reused.  It is kept short so that
// a target whose own name is near the system's limit can still be saved.
std::FILE* CreateTemporary(const fs::path& target, fs::path& tmp) {
  std::random_device rd;
  // Only a name collision is worth another random name; any other error, such as a missing folder,
  // would repeat, so it ends the loop at once. On a null return errno still describes the last
  // attempt, and WriteFileBytes reads it from there.
  for (int attempt = 0; attempt < 16; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".quorlin-%08x.tmp", static_cast<unsigned>(rd()));
    tmp = target.parent_path() / name;
    std::FILE* f = OpenNewFile(PathText(tmp));
    if (f != nullptr) return f;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

}  // namespace

WriteResult WriteDataFile(const FT50DATAFILE& doc, const std::string& path, std::error_code* why) {
  return WriteFileBytes(doc.bytes(), DOC_FILE_SIZE, path, why);
}

namespace {

// Whether the user may write the existing file at p.  A file with no
// write permission for anyone was made read-only on purpose, also when the
// user is one the system would let write it anyway.
bool MayWrite(const fs::path& p) {
  std::error_code ec;
  const fs::perms perms = fs::status(p, ec).permissions();
  constexpr fs::perms kWrite = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
  if (ec || (perms & kWrite) == fs::perms::none) return false;
#ifdef _WIN32
  return true;
#else
  // The mode bits alone don't tell whose they are: a file of another user with mode 0644 has a
  // write bit, yet this user may not write it. access settles that for the current user.
  return access(p.c_str(), W_OK) == 0;
#endif
}

// A device or a pipe named as the file (/dev/null, /dev/stdout, a FIFO) is
// written into as it is: a file renamed over it would take its place.
WriteResult WriteInto(const void* data, std::size_t size, const fs::path& target, std::error_code& reason) {
  ClearFileError();
  std::FILE* f = OpenPathFile(PathText(target), "wb");
  if (f == nullptr) {
    reason = LastFileError();
    return WriteResult::CannotCreate;
  }
  ClearFileError();
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  const bool flushed = written && std::fflush(f) == 0;
  if (!written || !flushed) reason = LastFileError();
  const bool closed = std::fclose(f) == 0;
  if (!closed && !reason) reason = LastFileError();
  return written && flushed && closed ? WriteResult::Ok : WriteResult::WriteError;
}

// The file a write of path goes to: saving through a symbolic link updates
// the file it points to and keeps the link.
fs::path WriteTarget(const std::string& path) {
  fs::path target = FsPath(path);
  std::error_code ec;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  return target;
}

}  // namespace

WriteResult WriteFileBytes(const void* data, std::size_t size, const std::string& path, std::error_code* why) {
  std::error_code ignored;
  std::error_code& reason = why != nullptr ? *why : ignored;
  reason.clear();
  std::error_code ec;
  const fs::path target = WriteTarget(path);
  const fs::file_status st = fs::status(target, ec);
  if (!ec && fs::exists(st) && !fs::is_regular_file(st) && !fs::is_directory(st)) {
    return WriteInto(data, size, target, reason);
  }
  // A file the user made read-only is not replaced behind their back.
  if (fs::is_regular_file(st) && !MayWrite(target)) {
    reason = std::make_error_code(std::errc::permission_denied);
    return WriteResult::ReadOnly;
  }
  fs::path tmp;
  ClearFileError();
  std::FILE* f = CreateTemporary(target, tmp);
  if (f == nullptr) {
    reason = LastFileError();
    return WriteResult::CannotCreate;
  }

  ClearFileError();
  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  const bool flushed = written && FlushToDisk(f);
  if (!written || !flushed) reason = LastFileError();
  const bool closed = std::fclose(f) == 0;
  if (!written || !flushed || !closed) {
    if (!reason) reason = LastFileError();
    fs::remove(tmp, ec);
    return WriteResult::WriteError;
  }
  // A file being replaced keeps its permissions.
  const fs::file_status old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(tmp, old.permissions(), ec);
  fs::rename(tmp, target, ec);
  if (ec) {
    reason = ec;
    fs::remove(tmp, ec);
    return WriteResult::CannotCreate;
  }
  return WriteResult::Ok;
}

WriteResult CheckFileWritable(const std::string& path, std::error_code* why) {
  std::error_code ignored;
  std::error_code& reason = why != nullptr ? *why : ignored;
  reason.clear();
  std::error_code ec;
  const fs::path target = WriteTarget(path);
  const fs::file_status st = fs::status(target, ec);
  if (fs::is_directory(st)) {
    reason = std::make_error_code(std::errc::is_a_directory);
    return WriteResult::CannotCreate;
  }
  // A device or a pipe is opened only when there is something to write.
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) return WriteResult::Ok;
  if (fs::is_regular_file(st) && !MayWrite(target)) {
    reason = std::make_error_code(std::errc::permission_denied);
    return WriteResult::ReadOnly;
  }
  // The folder takes a new file: the temporary one a save begins with.
  fs::path tmp;
  ClearFileError();
  std::FILE* f = CreateTemporary(target, tmp);
  if (f == nullptr) {
    reason = LastFileError();
    return WriteResult::CannotCreate;
  }
  std::fclose(f);
  fs::remove(tmp, ec);
  return WriteResult::Ok;
}

std::string WriteFailureText(WriteResult r, const std::string& path) {
  switch (r) {
    case WriteResult::CannotCreate: return WithArg("Cannot create file:\n%s", path);
    case WriteResult::WriteError: return WithArg("Error writing file:\n%s", path);
    case WriteResult::ReadOnly:
      return WithArg("Cannot create file:\n%s", path) + "\n" +
             SystemReasonText(std::make_error_code(std::errc::permission_denied));
    case WriteResult::Ok: break;
  }
  return {};
}

// The common records are rebuilt before writing because WriteDataFile stores the document's bytes
// as they stand. The document therefore keeps the rebuilt records even when the write fails.
int SaveDataFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path) {
  SyncMemCommon(doc);
  const WriteResult r = WriteDataFile(*doc, path);
  if (r == WriteResult::Ok) return 1;
  host.ShowMessage(WriteFailureText(r, path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  return 0;
}
