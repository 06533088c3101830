// The serial port on the desktop: QSerialPort behind the clone link's port
// contract and the port module's driver interface.
//
// Reads never wait: each takes what the operating system has already
// received.  Writes go straight on to the operating system, so the port
// works inside an event loop (the GUI) and without one (the command line).
#pragma once

#include <QObject>
#include <QSerialPort>

#include "clone/port.h"
#include "clone/serial.h"

// How many receive errors the driver has counted so far (known: the device
// keeps counts).
struct LineErrorCounts {
  bool known = false;
  unsigned long total = 0;
};

class QtSerialPort : public QObject, public PortDriver, public CommPort {
  Q_OBJECT

 public:
  explicit QtSerialPort(QObject* parent = nullptr);
  ~QtSerialPort() override;

  // PortDriver
  PortOpenResult Open(const std::string& device, const LineSettings& line) override;
  void Close() override;
  CommPort& Port() override { return *this; }
  std::vector<PortInfo> ListPorts() override;

  // CommPort
  bool IsOpen() const override;
  void Flush(Queue queue) override;
  int Read(unsigned char* buffer, int count) override;
  int Write(const unsigned char* buffer, int count) override;
  bool TakeError() override;
  void Drain() override;
  bool EnableNotify(bool on) override;
  bool LineGone() const override { return lineGone_ || LineIsGone(); }

  // The device open now (empty while closed).
  const std::string& Device() const { return device_; }

 signals:
  // While notices are on: bytes may have arrived (CN_RECEIVE) or the line
  // reported a receive error (CN_EVENT).
  void notify(unsigned bits);

 private:
  void OnReadyRead();
  void OnError(QSerialPort::SerialPortError error);
  void LineWentAway();
  // Whether the system says the device has gone: the far end hung up, or
  // the device node was removed.
  bool LineIsGone() const;
  void PushOut();
  // Asks for another receive step, through the event loop, while read
  // bytes are still waiting.
  void NotifyIfWaiting();

  QSerialPort port_;
  std::string device_;
  bool notify_ = false;
  LineErrorCounts counts_;       // as last seen by TakeError
  bool lineGone_ = false;
  bool goneTaken_ = false;       // TakeError has reported the line gone
  QSerialPort::SerialPortError openError_ = QSerialPort::NoError;
  bool pty_ = false;             // the device is a pseudo-terminal
  bool busy_ = false;            // inside a call that may emit readyRead
  bool notifyQueued_ = false;
};

// The serial ports present.
std::vector<PortInfo> ListSerialPorts();
