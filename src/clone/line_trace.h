// A trace of the clone line: every byte sent and received during a
// transfer, with the millisecond it passed the port and its direction, for
// a problem report.  TracePort sits between the clone dialogs and the real
// port and only copies into memory, so the line's timing stays as it is; the
// text is written after the transfer.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "clone/transfer.h"
#include "clone/port.h"
#include "radio/host.h"

// The profile entry naming the file the desktop program traces its
// transfers to; missing or empty: no trace.
inline constexpr const char* pszIniTraceFile = "TraceFile";

class LineTrace {
 public:
  enum class Event : std::uint8_t { Sent, Received, FlushTransmit, FlushReceive, ReceiveError, Drained };

  LineTrace();
  void Record(std::uint32_t ms, Event e, const unsigned char* bytes = nullptr, int count = 0);

  // The trace as text: a heading, then one line per event (data 16 bytes to
  // a line), "<ms> <what> <hex bytes>".
  std::string Text() const;
  // Writes Text() to path through a temporary file beside it; on failure
  // the reason is in error and no partial file is left.
  bool WriteFile(const std::string& path, std::string& error) const;

  size_t EventCount() const { return events_.size(); }

 private:
  struct Entry {
    std::uint32_t ms;
    Event event;
    std::uint32_t offset;  // into bytes_
    std::uint32_t count;
  };
  std::vector<Entry> events_;
  std::vector<unsigned char> bytes_;
};

// A port that passes every call to inner and records what went across.
class TracePort : public CommPort {
 public:
  TracePort(CommPort& inner, MsClock& clock, LineTrace& trace);

  bool IsOpen() const override { return inner_.IsOpen(); }
  void Flush(Queue queue) override;
  int Read(unsigned char* buffer, int count) override;
  int Write(const unsigned char* buffer, int count) override;
  bool TakeError() override;
  bool LineGone() const override { return inner_.LineGone(); }
  void Drain() override;
  bool EnableNotify(bool on) override { return inner_.EnableNotify(on); }

 private:
  std::uint32_t Now() { return clock_.NowMs() - start_; }
  CommPort& inner_;
  MsClock& clock_;
  LineTrace& trace_;
  std::uint32_t start_;
};

// Runs transfer on env; when tracePath is not empty, on a copy of env whose
// port is traced, and then writes the trace to tracePath.  A trace that
// cannot be written is told through host; the transfer's result stands.
int RunTraced(CloneEnv& env, const std::string& tracePath, MessageHost& host,
              const std::function<int(CloneEnv&)>& transfer);

// The message for a trace that could not be written.
std::string TraceFailureText(const std::string& path, const std::string& error);
