// Finding the port the radio is on by listening.  In a read the radio
// speaks first: once SEND is pressed it sends the first block of the clone
// stream (10 bytes) and then waits for its acknowledgement.  So every
// candidate port can be opened at once and listened to, nothing sent on any
// of them, and the one on which exactly the first block arrived and then
// the line fell quiet is the radio's.
//
// PortFinder is the decision, fed with each port's bytes and the time;
// ListenForRadio runs it over real ports; ReplayPort hands the block that
// was heard to the read that follows, so the radio need not start again.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "clone/clock.h"
#include "clone/port.h"
#include "clone/serial.h"

class PortFinder {
 public:
  // How long the line must stay quiet after the first block.
  static constexpr std::uint32_t kQuietMs = 150;

  explicit PortFinder(int ports) : ports_(static_cast<std::size_t>(ports > 0 ? ports : 0)) {}

  // Bytes that arrived on port `port` by nowMs.
  void Feed(int port, const unsigned char* bytes, int count, std::uint32_t nowMs);
  // The port found by nowMs, or -1.  Bytes that were not the start of a
  // clone stream (noise, a stream joined half way, a device that chatters)
  // are forgotten once their port falls quiet.
  int Check(std::uint32_t nowMs);
  // The first block as it was heard on the port found.
  const std::vector<unsigned char>& Heard(int port) const { return ports_.at(static_cast<std::size_t>(port)).bytes; }

 private:
  struct Listening {
    std::vector<unsigned char> bytes;  // since the port last fell quiet
    std::uint32_t lastMs = 0;
  };
  std::vector<Listening> ports_;
};

// A port whose first reads give back bytes heard before, then what the
// line brings.  Discarding the receive queue (as every transfer does when it
// starts) does not drop them: they are the start of the stream the
// transfer is about to read, not leftovers.
class ReplayPort : public CommPort {
 public:
  explicit ReplayPort(CommPort& line) : line_(&line) {}
  // From now on: `heard` first, then `line`.
  void Attach(CommPort& line, std::vector<unsigned char> heard);

  bool IsOpen() const override { return line_->IsOpen(); }
  void Flush(Queue queue) override { line_->Flush(queue); }
  int Read(unsigned char* buffer, int count) override;
  int Write(const unsigned char* buffer, int count) override { return line_->Write(buffer, count); }
  bool TakeError() override { return line_->TakeError(); }
  bool LineGone() const override { return line_->LineGone(); }
  void Drain() override { line_->Drain(); }
  bool EnableNotify(bool on) override { return line_->EnableNotify(on); }

 private:
  CommPort* line_;
  std::vector<unsigned char> heard_;
  std::size_t next_ = 0;
};

// What ListenForRadio tells the one who runs it.
struct ListenObserver {
  // Once, with the devices that opened and are listened to.
  std::function<void(const std::vector<std::string>& devices)> onListening;
  // A device that did not open, with the reason ("/dev/ttyS4: Device in use.").
  std::function<void(const std::string& device, const std::string& reason)> onSkipped;
};

// Listening in steps, for a dialog that polls from its timer: Start opens
// the ports, Poll reads what arrived, Stop closes every port but the one
// found.  Nothing is written to any port.
class PortListener {
 public:
  PortListener() = default;
  ~PortListener() { Stop(false); }
  PortListener(const PortListener&) = delete;
  PortListener& operator=(const PortListener&) = delete;
  // Opens devices[k] through drivers[k] with the clone line settings; a
  // device that does not open is told to the observer and left out.
  // Returns the devices listened on.
  std::vector<std::string> Start(const std::vector<PortDriver*>& drivers, const std::vector<std::string>& devices,
                                 const ListenObserver& observer);
  // Reads every port; the index (into the devices) of the radio's, or -1.
  int Poll(std::uint32_t nowMs);
  // Closes every port, but the one found when keepFound.
  void Stop(bool keepFound);
  bool Listening() const { return !open_.empty(); }
  int Found() const { return found_; }
  const std::vector<unsigned char>& Heard() const { return heard_; }

 private:
  std::vector<PortDriver*> drivers_;
  std::vector<int> open_;
  std::unique_ptr<PortFinder> finder_;
  int found_ = -1;
  std::vector<unsigned char> heard_;
};

struct ListenResult {
  int found = -1;                    // index into the devices, -1: none
  std::vector<unsigned char> heard;  // the first block as heard on it
};

// Opens every device with the clone line settings through its own driver
// (drivers[k] for devices[k]), listens until the radio is found, `stop`
// becomes true or timeoutMs passes (0: no limit), and closes every port but
// the one found, which stays open in its driver.  Nothing is written to any
// port.
ListenResult ListenForRadio(const std::vector<PortDriver*>& drivers, const std::vector<std::string>& devices,
                            MsClock& clock, const ListenObserver& observer, const std::atomic<bool>* stop,
                            std::uint32_t timeoutMs = 0);

// Keeps device as the chosen port, as the port dialog would: the number of
// the item that shows it (the present ports in the platform's order), or the
// number chosen before; "Com" and "ComDevice" are written when they change.
void RememberFoundPort(PortState& ps, const std::string& device);
