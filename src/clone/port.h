// The link contract the clone protocols are written against.  One
// implementation drives a real serial port (QSerialPort), others are the
// simulated radio and the fakes of the tests.  The protocol code knows
// nothing else of the line.
#pragma once

class CommPort {
 public:
  virtual ~CommPort() = default;
  enum Queue { Transmit = 0, Receive = 1 };

  virtual bool IsOpen() const = 0;
  // Discards the contents of one queue.
  virtual void Flush(Queue queue) = 0;
  // Copies at most count bytes that have already arrived; never waits.
  // Returns the number copied (0 or less: nothing).
  virtual int Read(unsigned char* buffer, int count) = 0;
  // Hands bytes to the driver; returns how many it took.
  virtual int Write(const unsigned char* buffer, int count) = 0;
  // Whether the driver saw a receive error (overrun, framing, parity, break,
  // queue overflow) since the last call; the call clears it.
  virtual bool TakeError() = 0;
  // Whether the device itself has gone away (an adapter unplugged, the far
  // end of a pseudo-terminal closed): nothing more can arrive until it is
  // opened again.  A receive error on a line that is still there is not this.
  virtual bool LineGone() const { return false; }
  // Waits until every byte written so far has left for the line.
  virtual void Drain() = 0;
  // Turns the "bytes may have arrived" notices on or off.  Returns false when
  // the driver refuses.
  virtual bool EnableNotify(bool on) = 0;
};
