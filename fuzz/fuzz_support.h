// What the fuzz targets share: a reader over the input bytes, a check that
// stops the run loudly, and the partners of the clone link (a clock that
// moves only when asked, a port whose far end is the input, a message host
// that answers from the input).  Standard library only, so the same targets
// build with any compiler for the replay tests.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "clone/port.h"
#include "radio/host.h"

// A broken rule is a finding: say which and stop, so the fuzzer keeps the
// input and the replay test fails.
#define FUZZ_CHECK(cond)                                                             \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #cond); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)

// With FUZZ_TRACE set in the environment the targets say how each input
// ended (for looking at a corpus; the fuzzer runs without it).
inline bool FuzzTrace() {
  static const bool on = std::getenv("FUZZ_TRACE") != nullptr;
  return on;
}

// The input read from the front; reads past the end give zeros.
class FuzzInput {
 public:
  FuzzInput(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool Empty() const { return pos_ >= size_; }
  std::size_t Left() const { return size_ - pos_; }
  std::uint8_t Byte() { return Empty() ? 0 : data_[pos_++]; }
  // Up to n bytes (fewer at the end).
  std::vector<std::uint8_t> Take(std::size_t n) {
    if (n > Left()) n = Left();
    std::vector<std::uint8_t> out(data_ + pos_, data_ + pos_ + n);
    pos_ += n;
    return out;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// Microseconds; a look costs 50 us, a sleep its length.
class FuzzClock : public MsClock {
 public:
  std::uint64_t us = 1000000;
  std::uint32_t NowMs() override {
    us += 50;
    return static_cast<std::uint32_t>(us / 1000);
  }
  unsigned MinPeriodMs() override { return 1; }
  void SleepMs(unsigned ms) override { us += ms * 1000ull; }
};

// A port whose received bytes are whatever the target puts in rx.  Every
// write is kept, in order, with the queue discards between them.
class FuzzPort : public CommPort {
 public:
  std::deque<std::uint8_t> rx;
  bool error = false;        // a receive error is pending
  bool gone = false;         // the device went away
  bool refuseNotify = false; // the next enable of the notices fails
  bool notify = false;
  bool echo = false;         // every written byte comes back, as on the clone cable
  std::vector<std::uint8_t> written;
  std::size_t writes = 0;
  // Every byte read since the receive queue was last discarded.
  std::vector<std::uint8_t> consumed;

  bool IsOpen() const override { return true; }
  bool LineGone() const override { return gone; }
  void Flush(Queue q) override {
    if (q == Receive) {
      rx.clear();
      consumed.clear();
    }
  }
  int Read(unsigned char* buffer, int count) override {
    FUZZ_CHECK(count >= 0);
    int n = 0;
    while (n < count && !rx.empty()) {
      buffer[n++] = rx.front();
      consumed.push_back(rx.front());
      rx.pop_front();
    }
    return n;
  }
  int Write(const unsigned char* buffer, int count) override {
    FUZZ_CHECK(count >= 0);
    ++writes;
    written.insert(written.end(), buffer, buffer + count);
    if (echo) rx.insert(rx.end(), buffer, buffer + count);
    return count;
  }
  bool TakeError() override {
    const bool e = error;
    error = false;
    return e;
  }
  void Drain() override {}
  bool EnableNotify(bool on) override {
    if (on && (gone || refuseNotify)) {
      refuseNotify = false;
      return false;
    }
    notify = on;
    return true;
  }
};

// Answers every box from the input: Retry when the next byte's low bit is
// clear, Cancel otherwise (and when the input is used up); bit 1 makes the
// next enable of the port's notices fail, bit 2 takes the line away.  Every
// text must be one of the target's known messages.
class FuzzMessages : public MessageHost {
 public:
  FuzzMessages(FuzzInput& in, FuzzPort& port, std::set<std::string> known)
      : in_(in), port_(port), known_(std::move(known)) {}
  int shown = 0;
  std::string last;
  // Called with each text before it is answered.
  std::function<void(const std::string&)> onMessage;

  MsgAnswer ShowMessage(const std::string& text, const std::string&, MsgIcon, MsgButtons buttons) override {
    if (!known_.count(text)) {
      std::fprintf(stderr, "unexpected message: \"%s\"\n", text.c_str());
      std::abort();
    }
    ++shown;
    last = text;
    if (onMessage) onMessage(text);
    const bool exhausted = in_.Empty();
    const std::uint8_t b = in_.Byte();
    if (b & 2) port_.refuseNotify = true;
    if (b & 4) port_.gone = true;
    if (buttons != MsgButtons::RetryCancel) return MsgAnswer::Ok;
    return !exhausted && (b & 1) == 0 ? MsgAnswer::Retry : MsgAnswer::Cancel;
  }

 private:
  FuzzInput& in_;
  FuzzPort& port_;
  std::set<std::string> known_;
};

// The records of a transfer target's input, one a pass of the headless
// loop: a control byte whose bits 0-5 count the bytes that follow and
// arrive together, and, with bit 7, a pause of as many silent passes as the
// byte after the record says.  Once the input is used up, idlePassesAtEnd
// silent passes go by and the transfer is stopped.
class FuzzRecords {
 public:
  FuzzRecords(FuzzInput& in, FuzzPort& port, int idlePassesAtEnd)
      : in_(in), port_(port), idlePassesAtEnd_(idlePassesAtEnd) {}
  std::atomic<bool> stop{false};

  // The control byte of the record that arrived in this pass, its bytes
  // queued on the port; -1 for a silent pass.
  int Next() {
    if (pauseLeft_ > 0) {
      --pauseLeft_;
      return -1;
    }
    if (in_.Empty()) {
      if (++idlePasses_ >= idlePassesAtEnd_) stop = true;
      return -1;
    }
    const std::uint8_t control = in_.Byte();
    for (std::uint8_t b : in_.Take(control & 0x3F)) port_.rx.push_back(b);
    return control;
  }
  // Reads the pause of a record with bit 7, once the target has done what
  // bit 6 asks (which may take input bytes of its own).
  void Pause(int control) {
    if (control & 0x80) pauseLeft_ = in_.Byte();
  }
  // Whether the input ran out and the transfer was stopped while waiting.
  bool StoppedAtEnd() const { return stop.load(); }

 private:
  FuzzInput& in_;
  FuzzPort& port_;
  int idlePassesAtEnd_;
  int pauseLeft_ = 0;
  int idlePasses_ = 0;
};

// With QUORLIN_FUZZ_TRACE, how a transfer target's run ended.
inline void FuzzTraceEnd(int result, bool stoppedAtEnd, long total, const FuzzMessages& messages) {
  if (FuzzTrace())
    std::fprintf(stderr, "  result %d, %s, total %ld, %d messages, last \"%s\"\n", result,
                 stoppedAtEnd ? "closed while waiting" : "ended", total, messages.shown, messages.last.c_str());
}
