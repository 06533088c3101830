/*
 * Runs a RadioCore in real time on the master side of a pseudo-terminal. Step is the whole loop:
 * it passes a due press and the clock to the core, collects due bytes in pendingOut_, writes them,
 * then waits for input or the next event and feeds what it reads back to the core. Press and
 * WaitTransfer reach that loop through pressAt_ and done_ under mu_. Open has to succeed before
 * Start or Run, because Run returns at once while master_ is negative.
 */
#include "sim/pty_radio.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstring>

namespace ft50sim {

namespace {
double SteadyMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

PtyRadio::PtyRadio(const Config& config, const RunOptions& run)
    : config_(config), run_(run), core_(config) {
  epoch_ = SteadyMs();
}

PtyRadio::~PtyRadio() {
  // The thread must be joined before the descriptors are closed, or a running Step would lose them
  // in mid-use.
  Stop();
  CloseLine();
}

double PtyRadio::NowMs() const { return SteadyMs() - epoch_; }

bool PtyRadio::Open(std::string* error) {
  termios raw{};
  cfmakeraw(&raw);
  cfsetispeed(&raw, B9600);
  cfsetospeed(&raw, B9600);
  raw.c_cflag |= CLOCAL | CREAD | CSTOPB;
  char name[256] = {};
  if (openpty(&master_, &slave_, name, &raw, nullptr) != 0) {
    if (error) *error = std::string("Cannot create a pseudo-terminal: ") + std::strerror(errno);
    return false;
  }
  devicePath_ = name;
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  fcntl(master_, F_SETFD, FD_CLOEXEC);
  fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // With no slave descriptor left here, the master reports POLLHUP until the computer opens the
  // device. With one kept, no hang-up shows and the first Step already counts as an open.
  if (!run_.keepSlaveOpen) {
    close(slave_);
    slave_ = -1;
  }
  return true;
}

void PtyRadio::CloseLine() {
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
  master_ = slave_ = -1;
}

void PtyRadio::Start() {
  // A thread whose Run has ended stays joinable until Stop joins it, so Start does nothing before
  // that.
  if (thread_.joinable()) return;
  stop_ = false;
  thread_ = std::thread([this] { Run([this] { return stop_.load(); }); });
}

void PtyRadio::Stop() {
  stop_ = true;
  if (thread_.joinable()) thread_.join();
}

void PtyRadio::Press() {
  std::lock_guard<std::mutex> lock(mu_);
  pressAt_ = NowMs();
}

bool PtyRadio::WaitTransfer(Transfer* out, int timeoutMs) {
  std::unique_lock<std::mutex> lock(mu_);
  // A hang-up ends the wait too, but transfers already queued are still handed out first.
  if (!cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                    [this] { return !done_.empty() || hungUp_; }))
    return false;
  if (done_.empty()) return false;
  *out = done_.front();
  done_.erase(done_.begin());
  return true;
}

bool PtyRadio::Idle() {
  std::lock_guard<std::mutex> lock(mu_);
  return pendingOut_.empty() && core_.NextEvent() == std::numeric_limits<double>::infinity();
}

void PtyRadio::Run(const std::function<bool()>& stop) {
  if (run_.start == StartWhen::AfterStart) pressAt_ = NowMs() + run_.startDelayMs;
  while (!stop() && !hungUp_ && master_ >= 0) Step(50);
}

void PtyRadio::Step(int maxWaitMs) {
  double next;
  {
    std::lock_guard<std::mutex> lock(mu_);
    const double now = NowMs();
    if (pressAt_ >= 0 && now >= pressAt_) {
      pressAt_ = -1;
      core_.Press(now);
    }
    core_.OnTime(now);
    std::vector<unsigned char> due = core_.TakeDue(now);
    pendingOut_.insert(pendingOut_.end(), due.begin(), due.end());
    Transfer t;
    while (core_.TakeFinished(&t)) {
      // The callback runs with mu_ held, so it must not call Press, WaitTransfer or Idle, which
      // take the same lock.
      if (onTransfer_) onTransfer_(t);
      done_.push_back(t);
      // In send mode the user starts the radio again after a transfer that
      // broke off, and after every transfer when asked to repeat.
      if (config_.mode == Mode::Send && !core_.HungUp() &&
          (run_.repeat || t.outcome == Outcome::Abandoned) && run_.start != StartWhen::Manual)
        pressAt_ = now + run_.startDelayMs;
      cv_.notify_all();
    }
    next = core_.NextEvent();
    if (pressAt_ >= 0) next = std::min(next, pressAt_);
    next -= now;
  }

  // Hand what is due to the line; the rest waits for room.
  while (!pendingOut_.empty()) {
    const ssize_t n = write(master_, pendingOut_.data(), pendingOut_.size());
    if (n <= 0) break;
    pendingOut_.erase(pendingOut_.begin(), pendingOut_.begin() + n);
  }
  if (core_.HungUp()) {
    std::lock_guard<std::mutex> lock(mu_);
    hungUp_ = true;
    CloseLine();
    cv_.notify_all();
    return;
  }

  // An idle core gives infinity, which becomes maxWaitMs; an event already past gives 0.
  double waitMs = std::clamp(next, 0.0, static_cast<double>(maxWaitMs));
  // The wait below watches only for input, not for room to write, so leftover bytes are retried
  // after 1 ms at the latest.
  if (!pendingOut_.empty()) waitMs = std::min(waitMs, 1.0);
  pollfd p{master_, POLLIN, 0};
  timespec ts{};
  ts.tv_sec = static_cast<time_t>(waitMs / 1000.0);
  // Fractions of a millisecond survive, as paced bytes 1.146 ms apart need: 1.5 ms gives tv_sec 0
  // and tv_nsec 1500000.
  ts.tv_nsec = static_cast<long>((waitMs - ts.tv_sec * 1000.0) * 1e6);
  const int r = ppoll(&p, 1, &ts, nullptr);
  if (r < 0) return;

  const bool open = (p.revents & POLLHUP) == 0;
  if (open != computerOpen_) {
    computerOpen_ = open;
    if (onOpenChange_) onOpenChange_(open);
    if (open && run_.start == StartWhen::OnOpen && config_.mode == Mode::Send) {
      std::lock_guard<std::mutex> lock(mu_);
      if (!core_.Busy()) pressAt_ = NowMs() + run_.startDelayMs;
    }
  }
  if (p.revents & POLLIN) {
    unsigned char buf[4096];
    const ssize_t n = read(master_, buf, sizeof buf);
    if (n > 0) {
      std::lock_guard<std::mutex> lock(mu_);
      core_.OnBytesFromComputer(buf, static_cast<int>(n), NowMs());
    }
  } else if (!open) {
    // Nobody has the device open: poll reports that at once, so wait a
    // little before looking again.
    usleep(static_cast<useconds_t>(std::min(waitMs, 20.0) * 1000));
  }
}

}  // namespace ft50sim
