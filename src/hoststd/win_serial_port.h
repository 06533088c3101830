// The serial port on Windows: the Win32 communications functions behind the
// clone link's port contract and the port module's driver interface.
//
// The port is opened for plain (not overlapped) input and output with read
// timeouts that make every read return at once with what has arrived, so
// the clone dialogs can poll it from their loop.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "clone/port.h"
#include "clone/serial.h"

class WinSerialPort : public PortDriver, public CommPort {
 public:
  WinSerialPort() = default;
  ~WinSerialPort() override;
  WinSerialPort(const WinSerialPort&) = delete;
  WinSerialPort& operator=(const WinSerialPort&) = delete;

  // PortDriver.  A device is "COMn" or "\\.\COMn" (any other name is passed
  // to CreateFile unchanged).
  PortOpenResult Open(const std::string& device, const LineSettings& line) override;
  void Close() override;
  CommPort& Port() override { return *this; }
  std::vector<PortInfo> ListPorts() override;
  std::string OpenErrorText() const override { return openError_; }

  // CommPort
  bool IsOpen() const override { return handle_ != nullptr; }
  void Flush(Queue queue) override;
  int Read(unsigned char* buffer, int count) override;
  int Write(const unsigned char* buffer, int count) override;
  bool TakeError() override;
  void Drain() override;
  bool EnableNotify(bool on) override;
  bool LineGone() const override { return lineGone_; }

  // Whether a notice is due: bytes wait in the driver's queue while
  // notices are on, or the device has gone (whether notices are on or not).
  // A line error found on the way is kept for TakeError.  Safe on the
  // watching thread.
  bool NoticeDue();
  // The desktop program hears of bytes at once: with a handler set, a
  // thread of the port watches the line while it is open (closely while
  // notices are on) and calls the handler (on that thread) when a notice is
  // due, not again until NoticeTaken.
  void SetNoticeHandler(std::function<void()> handler);
  void NoticeTaken() { noticePending_ = false; }
  // On the program's own thread: a device that has gone is let go of, so
  // IsOpen says false and the next transfer asks for a port.
  void ReleaseIfGone();
  // The system says the device (a name as opened: "COM5") was removed.
  void DeviceRemoved(const std::string& device);

  // The name CreateFile is given for a device: "COM12" becomes "\\.\COM12",
  // which every port number needs above 9 and all accept.
  static std::string FileName(const std::string& device);

 private:
  void* handle_ = nullptr;  // HANDLE
  bool controlLines_ = false;  // RTS and DTR are there (a pseudo-terminal has none)
  void StartWatch();
  void StopWatch();
  // Asks the driver about the line: true when bytes wait; notes a line
  // error, and a device that has gone.
  bool LookAtLine();
  void LineWentAway();
  // False once the port's name no longer stands for the device opened.
  bool DeviceStillThere();
  std::string device_;
  std::string target_;  // what the port's name stood for when opened

  // Also read and set by the watching thread.
  std::atomic<bool> receiveError_{false};
  std::atomic<bool> lineGone_{false};
  std::atomic<bool> goneToReport_{false};  // TakeError has yet to say so
  std::atomic<bool> notify_{false};
  std::function<void()> noticeHandler_;
  std::thread watcher_;
  std::atomic<bool> watching_{false};
  std::atomic<bool> noticePending_{false};
  std::string openError_;
};

// The system's text for an error code, without its line end ("Access is
// denied.").
std::string SystemErrorText(unsigned long code);
