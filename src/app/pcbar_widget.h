// The progress bar of the transfer dialogs: a black one-pixel outline, a
// white field filled blue from the left, and the percentage centred in it,
// blue on white and white on blue.  The numbers come from the progress
// model; the widget only draws them.
#pragma once

#include <QWidget>

class QPainter;

// Draws the bar into a client area of the given size.
void PaintPcBar(QPainter& painter, const QSize& client, int percent, int fill);

class PcBarWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PcBarWidget(QWidget* parent = nullptr);

  // Width in pixels a full bar fills: the client width less the outline.
  int MaxFill() const { return width() - 2 > 0 ? width() - 2 : 0; }

  // Shows new figures; repaints only when one of them changed.
  void Show(int percent, int fill);
  int Percent() const { return percent_; }
  int Fill() const { return fill_; }
  // How many repaints Show has asked for (for tests of the repaint rule).
  int RepaintRequests() const { return repaints_; }

  QSize sizeHint() const override { return QSize(300, 22); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int percent_ = 0;
  int fill_ = 0;
  int repaints_ = 0;
};
