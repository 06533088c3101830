#include "radio/datafile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

#include "radio/memchan.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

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

std::string HeaderRadioName(const FT50DATAFILE& doc) {
  const char* name = doc.RadioName();
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(DOC_RADIO_NAME_SIZE) && name[n] != '\0') ++n;
  return std::string(name, n);
}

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
    "Not a radio data file:\n%s",
    "Radio data file for different radio:\n%s",
    "Radio data file has invalid header",
    "Radio data file has invalid format",
};
constexpr LoaderTexts kTplTexts = {
    DOC_MAGIC_TPL,
    "Not a template file:\n%s",
    "Template file for different radio:\n%s",
    "Template file has invalid header",
    "Template file has invalid format",
};

std::string WithArg(const char* fmt, const std::string& arg) {
  std::string out = fmt;
  const auto at = out.find("%s");
  if (at != std::string::npos) out.replace(at, 2, arg);
  return out;
}

int Fail(MessageHost& host, std::FILE* f, const std::string& text) {
  if (f != nullptr) std::fclose(f);
  host.ShowMessage(text, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  return 0;
}

int LoadDataFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path, const LoaderTexts& t) {
  // Only regular files are loaded: a folder opens for reading on some
  // systems, and a terminal, pipe or other device would wait for input that
  // may never come (a serial port named where a file was meant, say).
  std::error_code ec;
  const fs::file_status st = fs::status(path, ec);
  if (!ec && fs::exists(st) && !fs::is_regular_file(st)) {
    return Fail(host, nullptr, WithArg("Cannot open file:\n%s", path));
  }
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (f == nullptr) return Fail(host, nullptr, WithArg("Cannot open file:\n%s", path));

  // Header first, then exactly the rest of the record: never more than the
  // record holds, whatever the file's length.
  if (std::fread(doc->header, 1, DOC_HEADER_SIZE, f) != static_cast<std::size_t>(DOC_HEADER_SIZE) ||
      std::memcmp(doc->header + FT50DATAFILE::HDR_MAGIC, t.magic, 4) != 0) {
    return Fail(host, f, WithArg(t.notThisKind, path));
  }
  if (std::memcmp(doc->header + FT50DATAFILE::HDR_TAG, DOC_RADIO_TAG, 4) != 0) {
    return Fail(host, f, WithArg(t.otherRadio, HeaderRadioName(*doc)));
  }
  if (doc->GetU32(FT50DATAFILE::HDR_SIZE) != static_cast<std::uint32_t>(DOC_FILE_SIZE)) {
    return Fail(host, f, t.badHeader);
  }
  constexpr std::size_t kBody = DOC_FILE_SIZE - DOC_HEADER_SIZE;
  if (std::fread(doc->bytes() + DOC_HEADER_SIZE, 1, kBody, f) != kBody) {
    return Fail(host, f, t.badFormat);
  }
  std::fclose(f);
  return 1;
}

}  // namespace

int LoadRdfFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path) {
  return LoadDataFile(host, doc, path, kRdfTexts);
}

int LoadTplFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path) {
  return LoadDataFile(host, doc, path, kTplTexts);
}

namespace {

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
  for (int attempt = 0; attempt < 16; ++attempt) {
    char name[32];
    std::snprintf(name, sizeof name, ".quorlin-%08x.tmp", static_cast<unsigned>(rd()));
    tmp = target.parent_path() / name;
    std::FILE* f = std::fopen(tmp.string().c_str(), "wbx");
    if (f != nullptr) return f;
    if (errno != EEXIST) return nullptr;
  }
  return nullptr;
}

}  // namespace

WriteResult WriteDataFile(const FT50DATAFILE& doc, const std::string& path) {
  return WriteFileBytes(doc.bytes(), DOC_FILE_SIZE, path);
}

WriteResult WriteFileBytes(const void* data, std::size_t size, const std::string& path) {
  std::error_code ec;
  fs::path target = path;
  // Saving through a symbolic link updates the file it points to and keeps
  // the link.
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  fs::path tmp;
  std::FILE* f = CreateTemporary(target, tmp);
  if (f == nullptr) return WriteResult::CannotCreate;

  const bool written = size == 0 || std::fwrite(data, 1, size, f) == size;
  const bool flushed = written && FlushToDisk(f);
  const bool closed = std::fclose(f) == 0;
  if (!written || !flushed || !closed) {
    fs::remove(tmp, ec);
    return WriteResult::WriteError;
  }
  // A file being replaced keeps its permissions.
  const fs::file_status old = fs::status(target, ec);
  if (!ec && fs::is_regular_file(old)) fs::permissions(tmp, old.permissions(), ec);
  fs::rename(tmp, target, ec);
  if (ec) {
    fs::remove(tmp, ec);
    return WriteResult::CannotCreate;
  }
  return WriteResult::Ok;
}

std::string WriteFailureText(WriteResult r, const std::string& path) {
  switch (r) {
    case WriteResult::CannotCreate: return WithArg("Cannot create file:\n%s", path);
    case WriteResult::WriteError: return WithArg("Error writing file:\n%s", path);
    case WriteResult::Ok: break;
  }
  return {};
}

int SaveDataFile(MessageHost& host, FT50DATAFILE* doc, const std::string& path) {
  SyncMemCommon(doc);
  const WriteResult r = WriteDataFile(*doc, path);
  if (r == WriteResult::Ok) return 1;
  host.ShowMessage(WriteFailureText(r, path), MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
  return 0;
}
