/*
 * Offers a terminal device as a byte port that does not wait for data or room. Open prepares the
 * line and notes whether it is a pseudo-terminal, which decides what Flush may discard. Read and
 * Write move what is possible at once and leave retrying to the caller.
 */
#include "sim/tty_port.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ft50sim {

TtyCommPort::~TtyCommPort() { Close(); }

bool TtyCommPort::Open(const std::string& device, std::string* error) {
  // An earlier device is given up first, so a failed Open leaves the port closed.
  Close();
  const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  termios t{};
  if (tcgetattr(fd, &t) == 0) {
    cfmakeraw(&t);
    cfsetispeed(&t, B9600);
    cfsetospeed(&t, B9600);
    t.c_cflag |= CLOCAL | CREAD | CSTOPB;
    t.c_cflag &= ~CRTSCTS;
    t.c_iflag &= ~(IXON | IXOFF | IXANY);
    t.c_cc[VMIN] = 0;
    t.c_cc[VTIME] = 0;
    tcsetattr(fd, TCSANOW, &t);
  }
  fd_ = fd;
  char name[128] = {};
  // The name comes from the descriptor, not from the path given: "/dev/pts/4" matches,
  // "/dev/ttyS0" does not.
  pty_ = ttyname_r(fd, name, sizeof name) == 0 && std::strncmp(name, "/dev/pts/", 9) == 0;
  return true;
}

void TtyCommPort::Close() {
  if (fd_ >= 0) close(fd_);
  fd_ = -1;
}

void TtyCommPort::Flush(Queue queue) {
  if (fd_ < 0) return;
  // On a pseudo-terminal a written byte is on the line already: what the
  // system still holds is the far end's unread input, and discarding it
  // would lose bytes that were sent.
  if (queue == Transmit && pty_) return;
  tcflush(fd_, queue == Transmit ? TCOFLUSH : TCIFLUSH);
}

int TtyCommPort::Read(unsigned char* buffer, int count) {
  if (fd_ < 0 || count <= 0) return -1;
  const ssize_t n = read(fd_, buffer, static_cast<size_t>(count));
  // No data and a failed read both give 0; -1 is kept for a closed port or an empty buffer.
  return n > 0 ? static_cast<int>(n) : 0;
}

int TtyCommPort::Write(const unsigned char* buffer, int count) {
  if (fd_ < 0 || count <= 0) return 0;
  const ssize_t n = write(fd_, buffer, static_cast<size_t>(count));
  return n > 0 ? static_cast<int>(n) : 0;
}

bool TtyCommPort::TakeError() { return false; }

void TtyCommPort::Drain() {
  if (fd_ >= 0) tcdrain(fd_);
}

bool TtyCommPort::EnableNotify(bool) { return fd_ >= 0; }

}  // namespace ft50sim
