// A CommPort on a POSIX terminal device (a pseudo-terminal in tests), set
// raw at 9600 baud 8N2 without flow control.  Lets the clone link run
// against the simulated radio without any toolkit.
#pragma once

#include <string>

#include "clone/port.h"

namespace ft50sim {

class TtyCommPort : public CommPort {
 public:
  TtyCommPort() = default;
  ~TtyCommPort() override;
  TtyCommPort(const TtyCommPort&) = delete;
  TtyCommPort& operator=(const TtyCommPort&) = delete;

  // Opens the device; false with errno's text in *error on failure.
  bool Open(const std::string& device, std::string* error = nullptr);
  void Close();

  bool IsOpen() const override { return fd_ >= 0; }
  void Flush(Queue queue) override;
  int Read(unsigned char* buffer, int count) override;
  int Write(const unsigned char* buffer, int count) override;
  bool TakeError() override;
  void Drain() override;
  bool EnableNotify(bool on) override;

 private:
  int fd_ = -1;
  bool pty_ = false;  // the device is a pseudo-terminal
};

}  // namespace ft50sim
