/*
 * Scales a running count to a percentage and a fill width for the window measured in PcBarInit, so
 * a resized window needs another PcBarInit.
 */
#include "clone/progress.h"

#include <cstdio>

void PcBar::PcBarInit(PcBarWindow* window, long total) {
  PcBarClose();
  window_ = window;
  total_ = total;
  done_ = 0;
  percent_ = 0;
  fill_ = 0;
  int w = 0;
  int h = 0;
  if (window_) window_->PcBarClientSize(w, h);
  innerWidth_ = w - 2 > 0 ? w - 2 : 0;
  innerHeight_ = h - 2 > 0 ? h - 2 : 0;
  maxFill_ = innerWidth_;
  outline_[0] = {0, 0};
  outline_[1] = {w - 1, 0};
  outline_[2] = {w - 1, h - 1};
  outline_[3] = {0, h - 1};
  outline_[4] = {0, 0};
  // The picture the bar is composed in needs a non-empty inner area.
  picture_ = window_ != nullptr && innerWidth_ > 0 && innerHeight_ > 0;
}

void PcBar::PcBarNewDone(long done) {
  done_ = done;
  long long percent = 0;
  // Works in tenths of a percent to round half up: 1 of 3 gives 333, then 338 / 10 = 33.
  if (total_ > 0) percent = (static_cast<long long>(done) * 1000 / total_ + 5) / 10;
  if (percent > 100) percent = 100;
  if (percent < 0) percent = 0;
  const int fill = static_cast<int>((static_cast<long long>(maxFill_) * percent + 50) / 100);
  if (percent == percent_ && fill == fill_) return;
  percent_ = static_cast<int>(percent);
  fill_ = fill;
  if (window_) window_->PcBarRepaint();
}

// The figures stay, so later counts still update them but request no repaint.
void PcBar::PcBarClose() {
  picture_ = false;
  window_ = nullptr;
}

std::string PcBar::Text() const {
  char text[16];
  std::snprintf(text, sizeof text, "%d%%", percent_);
  return text;
}
