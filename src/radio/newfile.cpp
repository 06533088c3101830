/*
 * Opens with an exclusive create, so the check for an existing name and the creation are one step,
 * then wraps the descriptor in a stdio stream.
 */
#include "radio/newfile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "radio/pathtext.h"

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

std::FILE* OpenNewFile(const std::string& path) {
#ifdef _WIN32
  const int fd = _wopen(FsPath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
  if (fd < 0) return nullptr;
  std::FILE* f = _fdopen(fd, "wb");
  if (!f) _close(fd);
#else
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return nullptr;
  std::FILE* f = ::fdopen(fd, "wb");
  // A failed fdopen does not take over the descriptor, so it is closed here.
  if (!f) ::close(fd);
#endif
  return f;
}
