/*
 * Paints the progress bar from a percentage and a fill width in pixels. All drawing is in one free
 * function that knows nothing of the model; the widget's paint event hands it the model's figures,
 * or zeros when there is no open model.
 */
#include "app/pcbar_widget.h"

#include <QPainter>

#include "clone/progress.h"

namespace {
const QColor kBlue(0, 0, 255);
}

void PaintPcBar(QPainter& painter, const QSize& client, int percent, int fill, bool picture) {
  const int w = client.width();
  const int h = client.height();
  if (w <= 0 || h <= 0) return;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  // Two pure colours, as on a one-bit picture: no smoothed edges.
  QFont font = painter.font();
  font.setStyleStrategy(QFont::NoAntialias);
  painter.setFont(font);

  // Outline through (0,0), (w-1,0), (w-1,h-1), (0,h-1).
  painter.setPen(QPen(Qt::black, 0));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, w - 1, h - 1);

  // The outline takes a pixel on each side: a 300 by 22 client leaves 298 by 20 inside.
  const int iw = w - 2;
  const int ih = h - 2;
  if (picture && iw > 0 && ih > 0) {
    const QRect inner(1, 1, iw, ih);
    const QString text = QString::number(percent) + QLatin1Char('%');
    const QFontMetrics fm(painter.font());
    const int tx = 1 + (iw - fm.horizontalAdvance(text)) / 2;
    // drawText wants the baseline, so the ascent is added to the centred top.
    const int ty = 1 + (ih - fm.height()) / 2 + fm.ascent();

    // White field with blue digits.
    painter.fillRect(inner, Qt::white);
    painter.setClipRect(inner);
    painter.setPen(kBlue);
    painter.drawText(tx, ty, text);

    // The filled strip: blue with white digits.
    if (fill > 0) {
      // The same text is drawn again at the same place, clipped to the strip, so a digit across
      // the edge changes colour there. A fill of 400 in 298 pixels is cut to 298.
      const QRect strip(1, 1, fill < iw ? fill : iw, ih);
      painter.setClipRect(strip);
      painter.fillRect(strip, kBlue);
      painter.setPen(Qt::white);
      painter.drawText(tx, ty, text);
    }
  }
  painter.restore();
}

PcBarWidget::PcBarWidget(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("pcbar"));
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMinimumSize(200, 22);
  setFocusPolicy(Qt::NoFocus);
}

void PcBarWidget::RequestRepaint() {
  // update() merges requests, so this count can exceed the paints.
  ++repaints_;
  update();
}

void PcBarWidget::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (bar_ && bar_->IsOpen()) {
    PaintPcBar(p, size(), bar_->Percent(), bar_->Fill(), bar_->HasPicture());
  } else {
    PaintPcBar(p, size(), 0, 0, true);
  }
}
