#include "radio/sysreason.h"

#ifdef _WIN32
#include <windows.h>

#include <cerrno>

namespace {

// The system error a Windows file call reports for the failure the C
// library calls by its errno; 0 when there is none.
DWORD SystemCodeOf(int err) {
  switch (err) {
    case EACCES:
    case EISDIR:  // the system refuses to open a folder as a file
    case EPERM: return ERROR_ACCESS_DENIED;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case EEXIST: return ERROR_FILE_EXISTS;
    case ENOSPC: return ERROR_DISK_FULL;
    case EROFS: return ERROR_WRITE_PROTECT;
    case EMFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENAMETOOLONG: return ERROR_FILENAME_EXCED_RANGE;
    case EBUSY: return ERROR_BUSY;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    default: return 0;
  }
}

// The system's message for code in UTF-8, without its line end; empty when
// the system has none.
std::string SystemMessage(DWORD code) {
  wchar_t* text = nullptr;
  const DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
  std::string out;
  if (n > 0 && text != nullptr) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), nullptr, 0, nullptr, nullptr);
    out.resize(static_cast<std::size_t>(size > 0 ? size : 0));
    if (size > 0) WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(n), out.data(), size, nullptr, nullptr);
  }
  if (text != nullptr) LocalFree(text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
  return out;
}

}  // namespace

std::string SystemReasonText(const std::error_code& ec) {
  DWORD code = 0;
  if (ec.category() == std::system_category()) code = static_cast<DWORD>(ec.value());
  if (ec.category() == std::generic_category()) code = SystemCodeOf(ec.value());
  if (code != 0) {
    const std::string text = SystemMessage(code);
    if (!text.empty()) return text;
  }
  return ec.message();
}

#else

std::string SystemReasonText(const std::error_code& ec) { return ec.message(); }

#endif
