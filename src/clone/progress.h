// The progress bar of the transfer dialogs as numbers: how much of the total
// has moved, the percentage shown, the width of the filled part, the outline
// and the rule for when the bar must be drawn again.  The toolkit draws it
// from these figures.
#pragma once

#include <string>

// The control the bar lives in: its client size and a repaint request.
class PcBarWindow {
 public:
  virtual ~PcBarWindow() = default;
  virtual void PcBarClientSize(int& width, int& height) = 0;
  // Marks the whole control for repainting (without erasing it).
  virtual void PcBarRepaint() = 0;
};

struct PcBarPoint {
  int x = 0;
  int y = 0;
};

class PcBar {
 public:
  // Binds the bar to window and starts it at 0 of total.  No repaint.
  void PcBarInit(PcBarWindow* window, long total);
  // Sets the count reached; asks for a repaint only when the percentage or
  // the fill width changes.  Percent = (done * 1000 / total + 5) / 10, at
  // most 100; fill = (maximum fill * percent + 50) / 100.
  void PcBarNewDone(long done);
  // Lets go of the window and the off-screen picture; nothing if none.
  void PcBarClose();

  long Total() const { return total_; }
  long Done() const { return done_; }
  int Percent() const { return percent_; }
  int Fill() const { return fill_; }
  int MaxFill() const { return maxFill_; }
  int InnerWidth() const { return innerWidth_; }
  int InnerHeight() const { return innerHeight_; }
  // (0,0), (w-1,0), (w-1,h-1), (0,h-1), (0,0) of the client size.
  const PcBarPoint* Outline() const { return outline_; }
  // The text in the middle: "%d%%" of the percentage.
  std::string Text() const;
  // Whether an off-screen picture exists (only the outline is drawn without).
  bool HasPicture() const { return picture_; }
  // Whether the bar is bound to a window.
  bool IsOpen() const { return window_ != nullptr; }

 private:
  PcBarWindow* window_ = nullptr;
  long total_ = 0;
  long done_ = 0;
  int percent_ = 0;
  int fill_ = 0;
  int maxFill_ = 0;
  int innerWidth_ = 0;
  int innerHeight_ = 0;
  PcBarPoint outline_[5];
  bool picture_ = false;
};
