#include "cli/cli_files.h"
#include "radio/catalog.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "cli/cli.h"
#include "radio/memchan.h"

#ifdef _WIN32
#include <windows.h>
#endif

std::string CliReasonText(const std::error_code& ec) {
  if (!ec) return Tr("not a regular file");
#ifdef _WIN32
  if (ec.category() == std::system_category()) {
    wchar_t* text = nullptr;
    const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                       FORMAT_MESSAGE_IGNORE_INSERTS,
                                   nullptr, static_cast<DWORD>(ec.value()), 0, reinterpret_cast<LPWSTR>(&text), 0,
                                   nullptr);
    std::string out;
    if (n > 0 && text != nullptr) {
      const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
      out.resize(static_cast<std::size_t>(size > 0 ? size : 0));
      if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), out.data(), size, nullptr, nullptr);
    }
    if (text != nullptr) LocalFree(text);
    while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
    if (!out.empty()) return out;
  }
#endif
  return ec.message();
}

std::string CliByteCount(std::size_t n) {
  std::string digits = std::to_string(n);
  for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, ",");
  return digits + (n == 1 ? " byte" : " bytes");
}

std::string CliLoadFailureText(DataFileKind kind, const DataFileResult& r, const std::string& path) {
  const char* what = kind == DataFileKind::Tpl ? Tr("template file") : Tr("radio data file");
  std::string reason;
  switch (r.status) {
    case DataFileStatus::Ok:
      return {};
    case DataFileStatus::CannotOpen:
      reason = CliReasonText(r.error);
      break;
    case DataFileStatus::NotThisKind:
    case DataFileStatus::BadFormat:
      reason = r.truncated ? std::string(Tr("too short to be a ")) + what + ": " + CliByteCount(r.size)
                           : std::string(Tr("not a ")) + what;
      break;
    case DataFileStatus::OtherRadio:
      reason = std::string(what) + Tr(" for a different radio: ") + r.radioName;
      break;
    case DataFileStatus::BadHeader:
      reason = std::string(what) + Tr(" with an invalid header (its size field is not ") + CliByteCount(DOC_FILE_SIZE) + ")";
      break;
  }
  return path + ": " + reason;
}

std::string CliWriteFailureText(WriteResult r, const std::error_code& why, const std::string& path) {
  const std::string reason = why ? CliReasonText(why) : std::string("failed");
  switch (r) {
    case WriteResult::Ok: return {};
    case WriteResult::CannotCreate: return Tr("cannot create ") + path + ": " + reason;
    case WriteResult::WriteError: return Tr("error writing ") + path + ": " + reason;
    case WriteResult::ReadOnly: return Tr("cannot replace ") + path + ": " + reason;
  }
  return {};
}

void CliError(const std::string& text) {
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
  const bool tpl = ReadFileBytes(path, 4, magic) && magic.size() == 4 && std::memcmp(magic.data(), DOC_MAGIC_TPL, 4) == 0;
  return CliLoad(tpl ? DataFileKind::Tpl : DataFileKind::Rdf, doc, path);
}

bool CliCanRead(const std::string& path) {
  std::vector<unsigned char> none;
  std::error_code why;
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
  SyncMemCommon(doc);
  return CliWriteBytes(doc->bytes(), DOC_FILE_SIZE, path);
}
