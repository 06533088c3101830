// Test partners of the clone link: a clock that only moves when asked, a
// port whose far end is a scripted radio (send mode or load mode, with
// faults) and a message host answering by script.  clone_rig.h adds the
// host that runs the transfer dialogs headless on the fake clock.
#pragma once

#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "clone/headless.h"
#include "clone/templates.h"
#include "clone/wire.h"
#include "radio/datafile.h"
#include "common/scripted_messages.h"
#include "map_profile.h"

// Time in microseconds; a look at the clock costs 50 us, a sleep its length.
class FakeClock : public MsClock {
 public:
  std::uint64_t us = 1000000;
  unsigned minPeriod = 1;
  std::uint64_t slept = 0;  // microseconds spent sleeping
  std::uint32_t NowMs() override {
    us += 50;
    return static_cast<std::uint32_t>(us / 1000);
  }
  unsigned MinPeriodMs() override { return minPeriod; }
  void SleepMs(unsigned ms) override {
    us += ms * 1000ull;
    slept += ms * 1000ull;
  }
  double Ms() const { return us / 1000.0; }
};

struct PortEvent {
  enum Kind { Write, FlushTx, FlushRx, Drain, NotifyOn, NotifyOff } kind;
  std::vector<unsigned char> bytes;
  std::uint64_t us = 0;
};

class ScriptedPort : public CommPort {
 public:
  explicit ScriptedPort(FakeClock& c) : clock(c) {}
  FakeClock& clock;
  std::deque<unsigned char> rx;
  bool error = false;
  bool notify = false;
  // Enables of the notices that succeed before the port refuses (-1: all).
  int notifyEnablesLeft = -1;
  std::vector<PortEvent> log;
  std::function<void(unsigned char)> onByte;  // the far end sees a byte
  std::function<void()> onNotifyOn;
  std::function<void()> onDrain;

  bool gone = false;  // the device has gone away: no notices any more
  bool IsOpen() const override { return true; }
  bool LineGone() const override { return gone; }
  void Flush(Queue q) override {
    log.push_back({q == Transmit ? PortEvent::FlushTx : PortEvent::FlushRx, {}, clock.us});
    if (q == Receive) rx.clear();
  }
  int Read(unsigned char* buffer, int count) override {
    int n = 0;
    while (n < count && !rx.empty()) {
      buffer[n++] = rx.front();
      rx.pop_front();
    }
    return n;
  }
  int Write(const unsigned char* buffer, int count) override {
    log.push_back({PortEvent::Write, std::vector<unsigned char>(buffer, buffer + count), clock.us});
    for (int i = 0; i < count; ++i)
      if (onByte) onByte(buffer[i]);
    return count;
  }
  bool TakeError() override {
    const bool e = error;
    error = false;
    return e;
  }
  void Drain() override {
    log.push_back({PortEvent::Drain, {}, clock.us});
    if (onDrain) onDrain();
  }
  bool EnableNotify(bool on) override {
    if (on) {
      if (gone || notifyEnablesLeft == 0) return false;
      if (notifyEnablesLeft > 0) --notifyEnablesLeft;
    }
    notify = on;
    log.push_back({on ? PortEvent::NotifyOn : PortEvent::NotifyOff, {}, clock.us});
    if (on && onNotifyOn) onNotifyOn();
    return true;
  }
  std::vector<std::vector<unsigned char>> Writes() const {
    std::vector<std::vector<unsigned char>> w;
    for (const auto& e : log)
      if (e.kind == PortEvent::Write) w.push_back(e.bytes);
    return w;
  }
};

// A test image with every byte set, so a misplaced byte shows.
inline FT50DATA PatternImage(unsigned seed) {
  FT50DATA img{};
  std::uint32_t x = seed * 2654435761u + 12345u;
  for (int i = 0; i < FT50_IMAGE_SIZE; ++i) {
    x = x * 1103515245u + 12345u;
    img.bytes()[i] = static_cast<unsigned char>(x >> 16);
  }
  return img;
}

// The 3722 stream bytes a radio holding image sends.
inline std::vector<unsigned char> StreamOf(const FT50DATA& image) {
  std::vector<unsigned char> s;
  for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
    const unsigned char* p = image.bytes() + BlockWriteImageOffset[b];
    s.insert(s.end(), p, p + BlockSize[b]);
  }
  return s;
}

inline unsigned char SumOf(const std::vector<unsigned char>& s) {
  unsigned sum = 0;
  for (unsigned char c : s) sum += c;
  return static_cast<unsigned char>(sum);
}

// A radio in clone send mode: sends block 0 when the computer starts
// listening, the next block on each acknowledgement, and after the last one
// its checksum; echoes every byte it gets (the cable is one wire).
class SendRadio {
 public:
  SendRadio(ScriptedPort& p, std::vector<unsigned char> s) : port(p), stream(std::move(s)) {
    checksum = SumOf(stream);
    port.onNotifyOn = [this] { Start(); };
    port.onByte = [this](unsigned char c) { Byte(c); };
  }
  ScriptedPort& port;
  std::vector<unsigned char> stream;
  unsigned char checksum;
  bool checksumBeforeEcho = false;
  int badEchoAtBlock = -1;     // the echo of this block's acknowledgement is garbled
  long silentAfter = -1;       // stream bytes sent before the radio goes quiet
  int lineErrorAtBlock = -1;   // a receive error while this block arrives
  bool sendChecksum = true;
  int checksumDelta = 0;       // added to the checksum sent
  int starts = 0;              // times the radio started from block 0
  int fault_once = 1;          // faults apply to the first this many starts

  void Start() {
    ++starts;
    sent = 0;
    PushBlock(0);
  }

 private:
  bool Faulty() const { return starts <= fault_once; }
  void PushBlock(int b) {
    if (Faulty() && lineErrorAtBlock == b) port.error = true;
    for (int i = 0; i < BlockSize[b]; ++i) {
      if (Faulty() && silentAfter >= 0 && sent >= silentAfter) return;
      port.rx.push_back(stream[BlockOffset[b] + i]);
      ++sent;
    }
    current = b;
  }
  void Byte(unsigned char c) {
    unsigned char echo = c;
    if (c == CLONE_ACK && Faulty() && current == badEchoAtBlock) echo = 0x15;
    if (c != CLONE_ACK) {
      port.rx.push_back(echo);
      return;
    }
    if (current < 6) {
      port.rx.push_back(echo);
      PushBlock(current + 1);
      return;
    }
    const bool send = sendChecksum || !Faulty();
    const unsigned char sum = static_cast<unsigned char>(checksum + (Faulty() ? checksumDelta : 0));
    if (checksumBeforeEcho && send) port.rx.push_back(sum);
    port.rx.push_back(echo);
    if (!checksumBeforeEcho && send) port.rx.push_back(sum);
  }
  long sent = 0;
  int current = -1;
};

// A radio in clone load mode: echoes every byte, acknowledges each complete
// block, takes the checksum byte after the last one and keeps what it got.
class LoadRadio {
 public:
  explicit LoadRadio(ScriptedPort& p) : port(p) {
    port.onByte = [this](unsigned char c) { Byte(c); };
  }
  ScriptedPort& port;
  std::vector<unsigned char> got;     // stream bytes of the current attempt
  std::optional<unsigned char> checksumByte;
  int nakAtBlock = -1;                // answers this block with 0x15
  int silentAtBlock = -1;             // never answers this block
  int faultyAttempts = 1;             // faults apply to this many attempts
  bool garbleEcho = false;            // every echo comes back changed
  int attempts = 0;

  bool ChecksumOk() const { return checksumByte && *checksumByte == SumOf(got); }
  // The image the radio ends up with (blocks 0 and 3..6).
  FT50DATA Image() const {
    FT50DATA img{};
    for (int b : {0, 3, 4, 5, 6})
      std::memcpy(img.bytes() + BlockReadImageOffset[b], got.data() + BlockOffset[b], BlockSize[b]);
    return img;
  }

 private:
  void Byte(unsigned char c) {
    port.rx.push_back(garbleEcho ? static_cast<unsigned char>(c ^ 0x5A) : c);  // the echo
    if (got.size() == static_cast<std::size_t>(CLONE_STREAM_SIZE)) {
      if (!checksumByte) checksumByte = c;
      return;
    }
    if (got.empty()) {
      ++attempts;
      checksumByte.reset();
    }
    got.push_back(c);
    const int n = static_cast<int>(got.size());
    for (int b = 0; b < CLONE_NUM_BLOCKS; ++b) {
      if (n != BlockOffset[b] + BlockSize[b]) continue;
      const bool faulty = attempts <= faultyAttempts;
      if (faulty && b == silentAtBlock) {
        got.clear();
        return;
      }
      if (faulty && b == nakAtBlock) {
        port.rx.push_back(0x15);
        got.clear();
        return;
      }
      port.rx.push_back(CLONE_ACK);
    }
  }
};

// Writes image as a template file at path; true when it was written.
inline bool WriteTemplate(const std::string& path, const FT50DATA& image) {
  FT50DATAFILE file;
  InitNewDocHeader(&file);
  std::memcpy(file.header, DOC_MAGIC_TPL, 4);
  file.image = image;
  return WriteDataFile(file, path) == WriteResult::Ok;
}

// Before the template step: a data folder and a documents folder in dir,
// and a document unchanged since it was opened from an older file.
inline void PrepareTemplateStep(const std::filesystem::path& dir, Settings& settings, DocState& doc) {
  std::filesystem::create_directories(dir / "data");
  std::filesystem::create_directories(dir / "docs");
  settings.pszDataDir = (dir / "data").string();
  settings.fallbackDataDir = (dir / "docs").string();
  InitNewDocHeader(&doc.EdDoc);
  doc.bDocDirty = 0;
  doc.bDocNeedSaveAs = 0;
  doc.pszDocPath = "/old/path.rdf";
}
