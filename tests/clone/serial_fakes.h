// Test partners of the port module and the profile loader: a profile in a
// map that logs its writes, a serial driver whose devices answer by script,
// a dialog view answered by script, and a clock that moves only when asked.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "clone/profile.h"
#include "clone/serial.h"
#include "ui/form_view.h"
#include "map_profile.h"

// Takes `accept` bytes, then refuses; records what it took.
class RecordingPort : public CommPort {
 public:
  int accept = 1 << 30;
  bool open = true;  // false: the device has gone away
  std::vector<unsigned char> written;
  bool IsOpen() const override { return open; }
  void Flush(Queue) override {}
  int Read(unsigned char*, int) override { return 0; }
  int Write(const unsigned char* b, int n) override {
    if (accept < n) return 0;
    accept -= n;
    written.insert(written.end(), b, b + n);
    return n;
  }
  bool TakeError() override { return false; }
  void Drain() override {}
  bool EnableNotify(bool) override { return true; }
};

class FakeDriver : public PortDriver {
 public:
  std::vector<PortInfo> present;
  std::map<std::string, PortOpenResult> answers;  // missing: Ok
  std::vector<std::string> opens;                  // every Open asked for
  std::string open;                                // the device open now
  LineSettings line;
  int closes = 0;
  RecordingPort port;

  PortOpenResult Open(const std::string& device, const LineSettings& l) override {
    opens.push_back(device);
    auto it = answers.find(device);
    const PortOpenResult r = it == answers.end() ? PortOpenResult::Ok : it->second;
    if (r == PortOpenResult::Ok) {
      open = device;
      line = l;
    }
    return r;
  }
  void Close() override {
    ++closes;
    open.clear();
  }
  CommPort& Port() override { return port; }
  std::vector<PortInfo> ListPorts() override { return present; }
  std::string errorText;  // the system's words for a failed open
  std::string OpenErrorText() const override { return errorText; }
};

struct Shown {
  std::string text, caption;
  MsgIcon icon;
  MsgButtons buttons;
};

class RecordingHost : public MessageHost {
 public:
  std::vector<Shown> shown;
  MsgAnswer ShowMessage(const std::string& text, const std::string& caption, MsgIcon icon,
                        MsgButtons buttons) override {
    shown.push_back({text, caption, icon, buttons});
    return MsgAnswer::Ok;
  }
};

// Milliseconds in microseconds; every look costs 50 us, a sleep its length.
class StepClock : public MsClock {
 public:
  std::uint64_t us = 0;
  std::uint32_t NowMs() override {
    us += 50;
    return static_cast<std::uint32_t>(us / 1000);
  }
  unsigned MinPeriodMs() override { return 1; }
  void SleepMs(unsigned ms) override { us += ms * 1000ull; }
};
