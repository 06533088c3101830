// The simulated radio on a pseudo-terminal: the computer opens the slave
// side like a serial port, the radio works the master side.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sim/sim_radio.h"

namespace ft50sim {

// When send mode starts sending (the user pressing PTT on the radio).
enum class StartWhen {
  Manual,      // only through Press()
  AfterStart,  // startDelayMs after the radio starts running
  OnOpen,      // startDelayMs after the computer opens the device
};

struct RunOptions {
  StartWhen start = StartWhen::Manual;
  double startDelayMs = 1000;
  // Send mode: start sending again startDelayMs after each transfer ended.
  bool repeat = false;
  // Keep a slave descriptor open so the device stays usable whoever closes
  // it (in-process use).  Without it the radio can tell when the computer
  // opens and closes the device.
  bool keepSlaveOpen = true;
};

class PtyRadio {
 public:
  PtyRadio(const Config& config, const RunOptions& run);
  ~PtyRadio();
  PtyRadio(const PtyRadio&) = delete;
  PtyRadio& operator=(const PtyRadio&) = delete;

  // Creates the pseudo-terminal (raw).  False with a reason on failure.
  bool Open(std::string* error);
  // The device the computer opens, e.g. "/dev/pts/4".
  const std::string& DevicePath() const { return devicePath_; }

  // Runs the radio on a thread of its own until Stop().
  void Start();
  void Stop();
  // Runs the radio on the calling thread until stop() returns true or the
  // line went away; stop is asked after every event.
  void Run(const std::function<bool()>& stop);

  // Send mode: start a transfer now.
  void Press();
  // Waits up to timeoutMs for the next finished transfer.
  bool WaitTransfer(Transfer* out, int timeoutMs);
  // Called on the radio's thread for each finished transfer.
  void OnTransfer(std::function<void(const Transfer&)> cb) { onTransfer_ = std::move(cb); }
  // Called on the radio's thread when the computer opens or closes the device.
  void OnOpenChange(std::function<void(bool)> cb) { onOpenChange_ = std::move(cb); }
  bool HungUp() const { return hungUp_; }
  // True when every byte due has been handed to the line.
  bool Idle();

 private:
  double NowMs() const;
  void Step(int maxWaitMs);
  void CloseLine();

  Config config_;
  RunOptions run_;
  RadioCore core_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::vector<Transfer> done_;
  std::vector<unsigned char> pendingOut_;
  int master_ = -1;
  int slave_ = -1;
  std::string devicePath_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::atomic<bool> hungUp_{false};
  bool computerOpen_ = false;
  double pressAt_ = -1;
  double epoch_ = 0;
  std::function<void(const Transfer&)> onTransfer_;
  std::function<void(bool)> onOpenChange_;
};

}  // namespace ft50sim
