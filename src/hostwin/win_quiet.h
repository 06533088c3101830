// Counts a form's own change (or a handler at work) while it lasts: the
// view's signals raised then are not the user's.
#pragma once

struct Quiet {
  explicit Quiet(int& n) : n_(n) { ++n_; }
  ~Quiet() { --n_; }
  Quiet(const Quiet&) = delete;
  Quiet& operator=(const Quiet&) = delete;
  int& n_;
};
