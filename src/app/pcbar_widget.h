// The progress bar of the transfer dialogs: a black one-pixel outline, a
// white field filled blue from the left, and the percentage centred in it,
// blue on white and white on blue.  The figures and the rule for when to
// repaint come from the progress model; the widget only draws them.
#pragma once

#include <QWidget>

class PcBar;
class QPainter;

// Draws a bar into a client area of the given size.  Without a picture only
// the outline is drawn.
void PaintPcBar(QPainter& painter, const QSize& client, int percent, int fill, bool picture = true);

class PcBarWidget : public QWidget {
  Q_OBJECT
 public:
  explicit PcBarWidget(QWidget* parent = nullptr);

  // The model drawn; nullptr draws an empty bar.
  void SetModel(const PcBar* bar) { bar_ = bar; }
  // The model asks for a repaint.
  void RequestRepaint();
  // How many repaints were asked for (for tests of the repaint rule).
  int RepaintRequests() const { return repaints_; }

  QSize sizeHint() const override { return QSize(300, 22); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const PcBar* bar_ = nullptr;
  int repaints_ = 0;
};
