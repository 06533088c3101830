// A disk that fills up after a few kilobytes: while a SmallDisk lives, this
// process and the programs it starts may write no file past `bytes`, and a
// write beyond fails as on a full disk (SIGXFSZ is ignored for it).  The
// old limit and signal handling come back when it goes.
#pragma once

#ifndef _WIN32
#include <sys/resource.h>

#include <csignal>
#include <cstddef>

class SmallDisk {
 public:
  explicit SmallDisk(std::size_t bytes = 4096) {
    ok_ = getrlimit(RLIMIT_FSIZE, &old_) == 0;
    if (!ok_) return;
    struct rlimit small = old_;
    small.rlim_cur = static_cast<rlim_t>(bytes);
    oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    ok_ = setrlimit(RLIMIT_FSIZE, &small) == 0;
  }
  ~SmallDisk() { Restore(); }
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  // Whether the limit was set.
  bool ok() const { return ok_; }
  // Lifts the limit before the end of the scope.
  void Restore() {
    if (restored_) return;
    restored_ = true;
    setrlimit(RLIMIT_FSIZE, &old_);
    if (oldHandler_ != SIG_ERR) std::signal(SIGXFSZ, oldHandler_);
  }

 private:
  struct rlimit old_ {};
  void (*oldHandler_)(int) = SIG_ERR;
  bool ok_ = false;
  bool restored_ = false;
};
#endif
