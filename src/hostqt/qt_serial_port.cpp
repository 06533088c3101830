#include "hostqt/qt_serial_port.h"

#include <QFileInfo>
#include <QSerialPortInfo>

#include "clone/wire.h"

#ifndef _WIN32
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#endif
#if defined(__linux__)
#include <linux/serial.h>
#include <sys/ioctl.h>
#endif

namespace {

QSerialPort::Parity ToParity(char p) {
  switch (p) {
    case 'E': return QSerialPort::EvenParity;
    case 'O': return QSerialPort::OddParity;
    case 'M': return QSerialPort::MarkParity;
    case 'S': return QSerialPort::SpaceParity;
    default: return QSerialPort::NoParity;
  }
}

#ifndef _WIN32
// Whether the device exists but this user may not open it for reading and
// writing.
bool AccessDenied(const std::string& device) {
  return ::access(device.c_str(), F_OK) == 0 && ::access(device.c_str(), R_OK | W_OK) != 0 &&
         (errno == EACCES || errno == EPERM);
}
#endif

// Whether the far end of the line has hung up: a pseudo-terminal whose other
// side was closed reports a read error on every try, not a resource error.
bool HungUp(int fd) {
#ifdef _WIN32
  (void)fd;
  return false;
#else
  if (fd < 0) return false;
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, 0) > 0 && (p.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
#endif
}

// The driver's counts of receive errors (framing, parity, overrun, break,
// buffer overrun), where the device keeps them: serial ports do, a
// pseudo-terminal does not.
LineErrorCounts ReadLineErrorCounts(int fd) {
  LineErrorCounts c;
#if defined(__linux__)
  serial_icounter_struct ic{};
  if (fd >= 0 && ::ioctl(fd, TIOCGICOUNT, &ic) == 0) {
    c.known = true;
    c.total = static_cast<unsigned long>(ic.frame) + ic.overrun + ic.parity + ic.brk + ic.buf_overrun;
  }
#else
  (void)fd;
#endif
  return c;
}

bool IsPseudoTerminal(int fd) {
#ifdef _WIN32
  (void)fd;
  return false;
#else
  char name[128] = {};
  return fd >= 0 && ::ttyname_r(fd, name, sizeof name) == 0 && std::strncmp(name, "/dev/pts/", 9) == 0;
#endif
}

}  // namespace

std::vector<PortInfo> ListSerialPorts() {
  std::vector<PortInfo> out;
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
    out.push_back({info.systemLocation().toStdString(), info.description().toStdString()});
  return out;
}

QtSerialPort::QtSerialPort(QObject* parent) : QObject(parent) {
  connect(&port_, &QSerialPort::readyRead, this, &QtSerialPort::OnReadyRead);
  connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialPort::OnError);
}

QtSerialPort::~QtSerialPort() { Close(); }

std::vector<PortInfo> QtSerialPort::ListPorts() { return ListSerialPorts(); }

PortOpenResult QtSerialPort::Open(const std::string& device, const LineSettings& line) {
  if (port_.isOpen()) return PortOpenResult::AlreadyOpen;
#ifndef _WIN32
  if (!QFileInfo::exists(QString::fromStdString(device))) return PortOpenResult::NoSuchDevice;
#endif
  port_.setPortName(QString::fromStdString(device));
  port_.setBaudRate(line.baud);
  port_.setDataBits(static_cast<QSerialPort::DataBits>(line.dataBits));
  port_.setParity(ToParity(line.parity));
  port_.setStopBits(line.stopBits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop);
  port_.setFlowControl(QSerialPort::NoFlowControl);
  openError_ = QSerialPort::NoError;
  if (!port_.open(QIODevice::ReadWrite)) {
    const QSerialPort::SerialPortError e = openError_ != QSerialPort::NoError ? openError_ : port_.error();
    port_.clearError();
    switch (e) {
      case QSerialPort::DeviceNotFoundError: return PortOpenResult::NoSuchDevice;
      case QSerialPort::PermissionError:
#ifndef _WIN32
        // Qt reports a port held by another program (busy or locked) and a
        // refused access alike; the file's permissions tell them apart.
        if (AccessDenied(device)) return PortOpenResult::NoPermission;
#endif
        return PortOpenResult::InUse;
      default: return PortOpenResult::Other;
    }
  }
  // Both control lines up while the port is open.  A pseudo-terminal has no
  // control lines; that is not an error here.
  port_.setDataTerminalReady(true);
  port_.setRequestToSend(true);
  port_.clearError();
  device_ = device;
  pty_ = IsPseudoTerminal(port_.handle());
  counts_ = ReadLineErrorCounts(port_.handle());
  lineGone_ = false;
  goneTaken_ = false;
  notify_ = false;
  return PortOpenResult::Ok;
}

void QtSerialPort::Close() {
  if (!port_.isOpen()) return;
  notify_ = false;
  port_.setRequestToSend(false);
  port_.setDataTerminalReady(false);
  port_.close();
  port_.clearError();
  device_.clear();
}

// A device that has gone away, while no transfer was watching it, no longer
// counts as open, so the next transfer asks for the port; a pseudo-terminal's
// far end closed, or the device node removed, is gone even when another
// device has come under the same name since.
bool QtSerialPort::IsOpen() const { return port_.isOpen() && !lineGone_ && !LineIsGone(); }

void QtSerialPort::Flush(Queue queue) {
  if (!port_.isOpen()) return;
  // On a pseudo-terminal a written byte is on the line already: what the
  // system still holds is the far end's unread input, and discarding it
  // would lose bytes that were sent (the checksum byte at the end of a
  // write, say).
  if (queue == Transmit && pty_) return;
  port_.clear(queue == Transmit ? QSerialPort::Output : QSerialPort::Input);
}

void QtSerialPort::PushOut() {
  if (port_.bytesToWrite() > 0) port_.flush();
}

int QtSerialPort::Read(unsigned char* buffer, int count) {
  if (!port_.isOpen() || count <= 0) return -1;
  busy_ = true;
  PushOut();
  // Takes in whatever the system has received, without waiting.
  if (port_.bytesAvailable() < count) port_.waitForReadyRead(0);
  busy_ = false;
  const qint64 n = port_.read(reinterpret_cast<char*>(buffer), count);
  NotifyIfWaiting();
  return n > 0 ? static_cast<int>(n) : 0;
}

int QtSerialPort::Write(const unsigned char* buffer, int count) {
  if (!port_.isOpen() || count <= 0) return 0;
  const qint64 n = port_.write(reinterpret_cast<const char*>(buffer), count);
  busy_ = true;
  PushOut();
  busy_ = false;
  return n > 0 ? static_cast<int>(n) : 0;
}

void QtSerialPort::Drain() {
  if (!port_.isOpen()) return;
  busy_ = true;
  while (port_.bytesToWrite() > 0) {
    if (!port_.waitForBytesWritten(1000)) break;
  }
  busy_ = false;
#ifndef _WIN32
  // Until the last byte has left the system's queue too, so discarding the
  // transmit queue afterwards drops nothing.
  if (port_.handle() >= 0) ::tcdrain(port_.handle());
#endif
}

bool QtSerialPort::EnableNotify(bool on) {
  // A device that has gone away cannot report anything any more; it may
  // have gone while nothing was reading it.
  if (on && port_.isOpen() && !lineGone_ && HungUp(port_.handle())) LineWentAway();
  notify_ = on && port_.isOpen() && !lineGone_;
  return !on || notify_;
}

void QtSerialPort::OnReadyRead() {
  // Inside Read or Drain the caller is at the port already; a notice now
  // would run the dialog's receive step inside itself.
  if (notify_ && !busy_) emit notify(CN_RECEIVE);
}

void QtSerialPort::NotifyIfWaiting() {
  if (!notify_ || notifyQueued_ || port_.bytesAvailable() <= 0) return;
  notifyQueued_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        notifyQueued_ = false;
        if (notify_ && port_.isOpen() && port_.bytesAvailable() > 0) emit notify(CN_RECEIVE);
      },
      Qt::QueuedConnection);
}

void QtSerialPort::LineWentAway() {
  lineGone_ = true;
  // A device that has gone keeps reporting itself readable: release it (once
  // the event at hand has been handled) or the program would spin on it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (lineGone_ && port_.isOpen()) port_.close();
      },
      Qt::QueuedConnection);
}

void QtSerialPort::OnError(QSerialPort::SerialPortError error) {
  if (!port_.isOpen()) {
    // A failed open: Open reads the reason.
    if (error != QSerialPort::NoError) openError_ = error;
    return;
  }
  if (error == QSerialPort::NoError) return;
  port_.clearError();
  if (error != QSerialPort::ReadError && error != QSerialPort::ResourceError) return;
  // Qt's read notice can arrive for bytes that a read has already taken.
  // Its own read then finds nothing, and Qt reports whatever error code an
  // unrelated call left behind.  So Qt's word is not taken: the line has
  // gone only when the system says so, and receive errors are the driver's
  // counts (TakeError).
  if (LineIsGone()) {
    if (!lineGone_) LineWentAway();
    if (notify_ && !busy_) emit notify(CN_EVENT);
    return;
  }
  // On what it took for a vanished device Qt stopped watching for bytes:
  // watch again.
  if (error == QSerialPort::ResourceError) port_.setReadBufferSize(port_.readBufferSize());
}

bool QtSerialPort::LineIsGone() const {
  if (!port_.isOpen()) return false;
  if (HungUp(port_.handle())) return true;
#ifndef _WIN32
  // An adapter unplugged takes its device node with it.
  if (!device_.empty() && ::access(device_.c_str(), F_OK) != 0 && errno == ENOENT) return true;
#endif
  return false;
}

bool QtSerialPort::TakeError() {
  if (!lineGone_ && LineIsGone()) LineWentAway();
  bool e = lineGone_ && !goneTaken_;
  goneTaken_ = goneTaken_ || lineGone_;
  const LineErrorCounts now = ReadLineErrorCounts(port_.isOpen() ? port_.handle() : -1);
  if (now.known && counts_.known && now.total != counts_.total) e = true;
  if (now.known) counts_ = now;
  return e;
}
