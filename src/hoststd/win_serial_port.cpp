#include "hoststd/win_serial_port.h"

#include <windows.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

#include "radio/text.h"

namespace {

HANDLE H(void* h) { return static_cast<HANDLE>(h); }

// The receive errors of the line: break, framing, overrun, queue overflow,
// parity.
constexpr DWORD kLineErrors = CE_BREAK | CE_FRAME | CE_OVERRUN | CE_RXOVER | CE_RXPARITY;

BYTE ToParity(char p) {
  switch (p) {
    case 'E': return EVENPARITY;
    case 'O': return ODDPARITY;
    case 'M': return MARKPARITY;
    case 'S': return SPACEPARITY;
    default: return NOPARITY;
  }
}

// Whether a failed call's error says the device itself has gone (an
// adapter unplugged, the far end of a pseudo-terminal closed).  Any other
// failure (a read cut short, a busy driver) is no data, not a lost line.
bool DeviceGone(DWORD error) {
  switch (error) {
    case ERROR_INVALID_HANDLE:
    case ERROR_BAD_COMMAND:           // what USB adapters answer once unplugged
    case ERROR_GEN_FAILURE:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEV_NOT_EXIST:
    case ERROR_FILE_NOT_FOUND:
    case ERROR_ACCESS_DENIED:         // some drivers, after the device left
    case ERROR_NOT_READY:             // Wine: the pseudo-terminal's far end closed
    case ERROR_BROKEN_PIPE:
      return true;
    default:
      return false;
  }
}

bool IsPortName(const std::string& device) {
  if (device.size() < 4) return false;
  for (int k = 0; k < 3; ++k) {
    if (UpperAscii(device[k]) != "COM"[k]) return false;
  }
  for (std::size_t k = 3; k < device.size(); ++k) {
    if (!std::isdigit(static_cast<unsigned char>(device[k]))) return false;
  }
  return true;
}

// What the system's name of a port ("COM5") stands for now (a device such
// as "\Device\Serial4", or under Wine the Unix device); empty when the
// name is gone.
std::string DosDeviceTarget(const std::string& device) {
  if (!IsPortName(device)) return {};
  char target[512];
  return QueryDosDeviceA(device.c_str(), target, sizeof target) != 0 ? std::string(target) : std::string();
}

}  // namespace

std::string SystemErrorText(unsigned long code) {
  char* text = nullptr;
  const DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                     FORMAT_MESSAGE_IGNORE_INSERTS,
                                 nullptr, code, 0, reinterpret_cast<LPSTR>(&text), 0, nullptr);
  std::string out;
  if (n > 0 && text != nullptr) out.assign(text, n);
  if (text != nullptr) LocalFree(text);
  while (!out.empty() && (out.back() == '\n' || out.back() == '\r' || out.back() == ' ')) out.pop_back();
  if (out.empty()) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "Error %lu.", code);
    out = buf;
  }
  return out;
}

std::string WinSerialPort::FileName(const std::string& device) {
  return IsPortName(device) ? "\\\\.\\" + device : device;
}

WinSerialPort::~WinSerialPort() {
  StopWatch();
  Close();
}

std::vector<PortInfo> WinSerialPort::ListPorts() {
  // The system's register of serial ports, which each port's driver fills
  // in (its device, such as "\Device\Serial0", and the port's name); then
  // the DOS device names, which hold ports some drivers do not register;
  // then, for the dialog's nine ports, the port itself (Wine knows a port
  // mapped while it runs only by opening it).
  std::vector<std::string> found(256);
  HKEY key = nullptr;
  if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, "HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) == ERROR_SUCCESS) {
    for (DWORD i = 0;; ++i) {
      char name[256];
      char data[64];
      DWORD nameLen = sizeof name;
      DWORD dataLen = sizeof data - 1;
      DWORD type = 0;
      const LONG r = RegEnumValueA(key, i, name, &nameLen, nullptr, &type, reinterpret_cast<BYTE*>(data), &dataLen);
      if (r == ERROR_NO_MORE_ITEMS) break;
      if (r != ERROR_SUCCESS || type != REG_SZ) continue;
      data[dataLen] = '\0';
      const std::string port(data);
      if (!IsPortName(port)) continue;
      const int n = std::atoi(port.c_str() + 3);
      if (n >= 1 && n <= 255 && found[n].empty()) found[n] = name;
    }
    RegCloseKey(key);
  }
  std::vector<PortInfo> out;
  char target[512];
  for (int n = 1; n <= 255; ++n) {
    const std::string name = "COM" + std::to_string(n);
    if (found[n].empty() && QueryDosDeviceA(name.c_str(), target, sizeof target) != 0) found[n] = target;
    bool opened = false;
    if (found[n].empty() && n < PORT_ITEMS) {
      HANDLE h = CreateFileA(FileName(name).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0,
                             nullptr);
      const DWORD e = h == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
      if (h != INVALID_HANDLE_VALUE) CloseHandle(h);
      // Held by another program is there too.
      opened = e == ERROR_SUCCESS || e == ERROR_ACCESS_DENIED || e == ERROR_SHARING_VIOLATION;
    }
    // A port known only by opening it has nothing more to say.
    if (!found[n].empty() || opened) out.push_back({name, found[n]});
  }
  return out;
}

PortOpenResult WinSerialPort::Open(const std::string& device, const LineSettings& line) {
  if (IsOpen()) return PortOpenResult::AlreadyOpen;
  openError_.clear();
  HANDLE h = CreateFileA(FileName(device).c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    const DWORD e = GetLastError();
    openError_ = SystemErrorText(e);
    switch (e) {
      // A port is opened for one program at a time: "Access is denied." is
      // another program holding it.
      case ERROR_ACCESS_DENIED:
      case ERROR_SHARING_VIOLATION: return PortOpenResult::InUse;
      case ERROR_FILE_NOT_FOUND:
      case ERROR_PATH_NOT_FOUND:
      case ERROR_INVALID_NAME:
      case ERROR_BAD_PATHNAME: return PortOpenResult::NoSuchDevice;
      default: return PortOpenResult::Other;
    }
  }

  SetupComm(h, 4096, 4096);
  DCB dcb{};
  dcb.DCBlength = sizeof dcb;
  bool ok = GetCommState(h, &dcb) != 0;
  if (ok) {
    dcb.BaudRate = static_cast<DWORD>(line.baud);
    dcb.ByteSize = static_cast<BYTE>(line.dataBits);
    dcb.Parity = ToParity(line.parity);
    dcb.StopBits = line.stopBits == 2 ? TWOSTOPBITS : ONESTOPBIT;
    dcb.fBinary = TRUE;
    dcb.fParity = dcb.Parity != NOPARITY;
    // No flow control of any kind; both control lines up while open.
    dcb.fOutxCtsFlow = FALSE;
    dcb.fOutxDsrFlow = FALSE;
    dcb.fDsrSensitivity = FALSE;
    dcb.fOutX = FALSE;
    dcb.fInX = FALSE;
    dcb.fDtrControl = DTR_CONTROL_ENABLE;
    dcb.fRtsControl = RTS_CONTROL_ENABLE;
    dcb.fNull = FALSE;
    dcb.fErrorChar = FALSE;
    // A line error must not stop later reads: it is reported by TakeError.
    dcb.fAbortOnError = FALSE;
    ok = SetCommState(h, &dcb) != 0;
  }
  if (ok) {
    // Reads return at once with what has arrived; a write that cannot leave
    // gives up after a while instead of hanging the program.
    COMMTIMEOUTS t{};
    t.ReadIntervalTimeout = MAXDWORD;
    t.ReadTotalTimeoutMultiplier = 0;
    t.ReadTotalTimeoutConstant = 0;
    t.WriteTotalTimeoutMultiplier = 10;
    t.WriteTotalTimeoutConstant = 1000;
    ok = SetCommTimeouts(h, &t) != 0;
  }
  if (!ok) {
    // Not a serial port (or one that refuses the line settings).
    openError_ = SystemErrorText(GetLastError());
    CloseHandle(h);
    return PortOpenResult::Other;
  }
  // A pseudo-terminal mapped to a port (Wine) has no control lines: the
  // system says it does not support them, which is not an error here.
  const bool dtr = EscapeCommFunction(h, SETDTR) != 0 || GetLastError() != ERROR_NOT_SUPPORTED;
  const bool rts = EscapeCommFunction(h, SETRTS) != 0 || GetLastError() != ERROR_NOT_SUPPORTED;
  controlLines_ = dtr && rts;
  PurgeComm(h, PURGE_RXABORT | PURGE_RXCLEAR | PURGE_TXABORT | PURGE_TXCLEAR);
  DWORD errors = 0;
  ClearCommError(h, &errors, nullptr);
  handle_ = h;
  device_ = device;
  target_ = DosDeviceTarget(device);
  receiveError_ = false;
  lineGone_ = false;
  goneToReport_ = false;
  StartWatch();
  return PortOpenResult::Ok;
}

void WinSerialPort::Close() {
  StopWatch();
  if (!IsOpen()) return;
  EscapeCommFunction(H(handle_), CLRRTS);
  EscapeCommFunction(H(handle_), CLRDTR);
  CloseHandle(H(handle_));
  notify_ = false;
  handle_ = nullptr;
  device_.clear();
  target_.clear();
}

void WinSerialPort::Flush(Queue queue) {
  if (!IsOpen()) return;
  if (queue == Transmit) {
    // A line without control lines is a pseudo-terminal (Wine maps one to a
    // port): a written byte is with the far end already, and what the system
    // still holds is the far end's unread input.  Discarding it would lose
    // bytes that were sent, the checksum at the end of a write among them.
    if (!controlLines_) return;
    PurgeComm(H(handle_), PURGE_TXABORT | PURGE_TXCLEAR);
  } else {
    PurgeComm(H(handle_), PURGE_RXABORT | PURGE_RXCLEAR);
  }
}

int WinSerialPort::Read(unsigned char* buffer, int count) {
  ReleaseIfGone();
  if (!IsOpen() || count <= 0) return -1;
  DWORD got = 0;
  if (!ReadFile(H(handle_), buffer, static_cast<DWORD>(count), &got, nullptr)) {
    if (DeviceGone(GetLastError())) LineWentAway();
    ReleaseIfGone();
    return IsOpen() ? 0 : -1;
  }
  if (got > 0) return static_cast<int>(got);
  // Nothing came: a look at the line's state tells whether it is still
  // there, and keeps a line error for TakeError.
  LookAtLine();
  ReleaseIfGone();
  return IsOpen() ? 0 : -1;
}

bool WinSerialPort::LookAtLine() {
  if (!IsOpen() || lineGone_) return false;
  DWORD errors = 0;
  COMSTAT stat{};
  if (!ClearCommError(H(handle_), &errors, &stat)) {
    if (DeviceGone(GetLastError())) LineWentAway();
    return false;
  }
  if ((errors & kLineErrors) != 0) receiveError_ = true;
  return stat.cbInQue > 0;
}

bool WinSerialPort::DeviceStillThere() {
  // A port's name that no longer names the device opened: the device was
  // removed (and maybe another one came under its name).  Where the system
  // does not say what the name stands for (Wine), nothing is known here.
  if (!lineGone_ && !target_.empty() && DosDeviceTarget(device_) != target_) LineWentAway();
  return !lineGone_;
}

void WinSerialPort::LineWentAway() {
  if (lineGone_.exchange(true)) return;
  goneToReport_ = true;
}

void WinSerialPort::DeviceRemoved(const std::string& device) {
  if (!IsOpen() || device_.empty()) return;
  // The system names the port as it was opened ("COM5"), with or without
  // the device namespace's prefix.
  if (ToUpperAscii(FileName(device)) != ToUpperAscii(FileName(device_))) return;
  LineWentAway();
  ReleaseIfGone();
}

void WinSerialPort::ReleaseIfGone() {
  if (!lineGone_ || !IsOpen()) return;
  // The handle of a device that has gone is of no more use: let it go, so
  // the next transfer asks for a port again.
  StopWatch();
  CloseHandle(H(handle_));
  handle_ = nullptr;
  notify_ = false;
  device_.clear();
  target_.clear();
}

int WinSerialPort::Write(const unsigned char* buffer, int count) {
  if (!IsOpen() || count <= 0) return 0;
  DWORD put = 0;
  if (!WriteFile(H(handle_), buffer, static_cast<DWORD>(count), &put, nullptr)) return 0;
  return static_cast<int>(put);
}

bool WinSerialPort::TakeError() {
  bool e = receiveError_.exchange(false) || goneToReport_.exchange(false);
  if (IsOpen() && !lineGone_) {
    DWORD errors = 0;
    COMSTAT stat{};
    if (ClearCommError(H(handle_), &errors, &stat)) {
      e = e || (errors & kLineErrors) != 0;
    } else if (DeviceGone(GetLastError())) {
      LineWentAway();
      e = true;
    }
  }
  ReleaseIfGone();
  return e;
}

void WinSerialPort::Drain() {
  // Returns once every byte written has left the driver's queue.
  if (IsOpen()) FlushFileBuffers(H(handle_));
}

bool WinSerialPort::EnableNotify(bool on) {
  // The dialogs poll the port from their loop: notices need no event here.
  if (on && DeviceStillThere()) LookAtLine();
  ReleaseIfGone();
  const bool ok = !on || (IsOpen() && !lineGone_);
  notify_ = on && ok;
  StartWatch();
  return ok;
}

void WinSerialPort::SetNoticeHandler(std::function<void()> handler) {
  StopWatch();
  noticeHandler_ = std::move(handler);
  StartWatch();
}

void WinSerialPort::StartWatch() {
  if (!noticeHandler_ || watching_ || !IsOpen()) return;
  watching_ = true;
  noticePending_ = false;
  watcher_ = std::thread([this] {
    // While a transfer listens, every millisecond; between transfers only
    // whether the device is still there, now and then.
    for (unsigned tick = 0; watching_; ++tick) {
      if (!notify_ && tick % 50 == 0) DeviceStillThere();
      if (!noticePending_ && (notify_ || tick % 50 == 0) && NoticeDue()) {
        noticePending_ = true;
        noticeHandler_();
      }
      Sleep(1);
    }
  });
}

void WinSerialPort::StopWatch() {
  watching_ = false;
  if (watcher_.joinable()) watcher_.join();
}

bool WinSerialPort::NoticeDue() {
  if (!IsOpen()) return false;
  if (lineGone_) return true;
  const bool waiting = LookAtLine();
  return lineGone_ || (notify_ && waiting);
}
