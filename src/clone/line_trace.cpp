/*
 * Records what crosses a port during a transfer and writes it out as text afterwards. RunTraced
 * puts a TracePort in front of the real port; its calls go to the inner port first and then to
 * LineTrace::Record, which appends to memory. Formatting and file access wait until the transfer
 * has returned, when WriteFile saves what Text builds.
 */
#include "clone/line_trace.h"
#include "radio/catalog.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "radio/pathtext.h"
#include "radio/sysreason.h"

namespace {

// A whole read or write, echoes included, fits without the buffers growing
// while bytes move.
constexpr size_t kBytesReserved = 16 * 1024;
constexpr size_t kEventsReserved = 4 * 1024;
constexpr int kBytesPerLine = 16;

const char* EventText(LineTrace::Event e) {
  switch (e) {
    case LineTrace::Event::Sent: return "sent";
    case LineTrace::Event::Received: return "received";
    case LineTrace::Event::FlushTransmit: return "transmit queue discarded";
    case LineTrace::Event::FlushReceive: return "receive queue discarded";
    case LineTrace::Event::ReceiveError: return "receive error";
    case LineTrace::Event::Drained: return "written bytes left for the line";
  }
  return "?";
}

}  // namespace

LineTrace::LineTrace() {
  events_.reserve(kEventsReserved);
  bytes_.reserve(kBytesReserved);
}

void LineTrace::Record(std::uint32_t ms, Event e, const unsigned char* bytes, int count) {
  // Entries hold an offset rather than a pointer, because bytes_ may move when it grows. It has to
  // be taken before the insert to mark this event's first byte.
  const std::uint32_t offset = static_cast<std::uint32_t>(bytes_.size());
  // A null pointer or a count of zero or less still records the event, with no bytes.
  const std::uint32_t n = bytes != nullptr && count > 0 ? static_cast<std::uint32_t>(count) : 0;
  if (n > 0) bytes_.insert(bytes_.end(), bytes, bytes + n);
  events_.push_back({ms, e, offset, n});
}

std::string LineTrace::Text() const {
  std::string out =
      "# Quorlin clone line trace\n"
      "# milliseconds since the transfer began, what happened, the bytes in hexadecimal\n";
  char buf[64];
  for (const Entry& e : events_) {
    const bool data = e.event == Event::Sent || e.event == Event::Received;
    if (!data) {
      std::snprintf(buf, sizeof buf, "%8lu %s\n", static_cast<unsigned long>(e.ms), EventText(e.event));
      out += buf;
      continue;
    }
    // Twenty bytes give two lines, of 16 and 4, both with the event's own time. A data event
    // without bytes would give no line.
    for (std::uint32_t at = 0; at < e.count; at += kBytesPerLine) {
      std::snprintf(buf, sizeof buf, "%8lu %-8s", static_cast<unsigned long>(e.ms), EventText(e.event));
      out += buf;
      for (std::uint32_t k = at; k < e.count && k < at + kBytesPerLine; ++k) {
        std::snprintf(buf, sizeof buf, " %02X", bytes_[e.offset + k]);
        out += buf;
      }
      out += '\n';
    }
  }
  return out;
}

bool LineTrace::WriteFile(const std::string& path, std::string& error) const {
  namespace fs = std::filesystem;
  const std::string text = Text();
  // Writing beside the target and renaming at the end means a failed write leaves an earlier trace
  // at path untouched.
  const std::string temp = path + ".part";
  // Cleared so that a reason left by some earlier call is not reported; if the failure sets none,
  // EIO stands in.
  errno = 0;
  std::FILE* f = OpenPathFile(temp, "wb");
  if (!f) {
    error = SystemReasonText(std::error_code(errno != 0 ? errno : EIO, std::generic_category()));
    return false;
  }
  bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0;
  // Saved before fclose, which may change errno.
  int err = errno;
  // fclose stands first in the condition so that the file is closed even after a failed write; its
  // own failure counts too, as buffered data can fail that late.
  ok = std::fclose(f) == 0 && ok;
  std::error_code ec;
  if (ok) {
    fs::rename(FsPath(temp), FsPath(path), ec);
    if (!ec) return true;
    error = SystemReasonText(ec);
  } else {
    error = SystemReasonText(std::error_code(err != 0 ? err : EIO, std::generic_category()));
  }
  // ec can be reused here because the reason is already in error; the outcome of the removal is
  // not looked at.
  fs::remove(FsPath(temp), ec);
  return false;
}

// Now() counts from this moment, and its unsigned subtraction stays right when the clock wraps
// once.
TracePort::TracePort(CommPort& inner, MsClock& clock, LineTrace& trace)
    : inner_(inner), clock_(clock), trace_(trace), start_(clock.NowMs()) {}

void TracePort::Flush(Queue queue) {
  inner_.Flush(queue);
  trace_.Record(Now(), queue == Transmit ? LineTrace::Event::FlushTransmit : LineTrace::Event::FlushReceive);
}

int TracePort::Read(unsigned char* buffer, int count) {
  const int got = inner_.Read(buffer, count);
  // Polls that bring nothing are left out, and the time is taken after the read has returned.
  if (got > 0) trace_.Record(Now(), LineTrace::Event::Received, buffer, got);
  return got;
}

int TracePort::Write(const unsigned char* buffer, int count) {
  const int took = inner_.Write(buffer, count);
  // Records what the driver took, not what was offered: if it takes 6 of 10 bytes, 6 are logged,
  // and the rest appear when the caller writes them again.
  if (took > 0) trace_.Record(Now(), LineTrace::Event::Sent, buffer, took);
  return took;
}

bool TracePort::TakeError() {
  // Asking clears the inner port's error, so it is asked once and the answer is both recorded and
  // handed on.
  const bool error = inner_.TakeError();
  if (error) trace_.Record(Now(), LineTrace::Event::ReceiveError);
  return error;
}

void TracePort::Drain() {
  inner_.Drain();
  trace_.Record(Now(), LineTrace::Event::Drained);
}

std::string TraceFailureText(const std::string& path, const std::string& error) {
  // TRANSLATORS: the trace file's path, then the system's reason.
  return Fill(Tr("The trace of the line could not be written:\n%s\n%s"), {path, error});
}

int RunTraced(CloneEnv& env, const std::string& tracePath, MessageHost& host,
              const std::function<int(CloneEnv&)>& transfer) {
  // Without a path, transfer gets the caller's env itself and no recording takes place.
  if (tracePath.empty()) return transfer(env);
  LineTrace trace;
  TracePort port(env.port, env.clock, trace);
  CloneEnv traced{port, env.clock, env.settings, env.profile, env.doc};
  const int result = transfer(traced);
  std::string error;
  if (!trace.WriteFile(tracePath, error))
    host.ShowMessage(TraceFailureText(tracePath, error), MsgBoxCaption, MsgIcon::Information, MsgButtons::Ok);
  return result;
}
