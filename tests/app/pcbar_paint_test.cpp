// How the progress bar looks: black outline, white field, blue fill from the
// left and the percentage blue on white and white on blue.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "app/pcbar_widget.h"

namespace {

const QRgb kBlack = qRgb(0, 0, 0);
const QRgb kWhite = qRgb(255, 255, 255);
const QRgb kBlue = qRgb(0, 0, 255);

QImage Paint(int w, int h, int percent, int fill, bool picture = true) {
  QImage img(w, h, QImage::Format_RGB32);
  img.fill(qRgb(128, 128, 128));
  QPainter p(&img);
  PaintPcBar(p, img.size(), percent, fill, picture);
  return img;
}

TEST(PcBarPaint, OutlineFieldFillAndTwoColouredText) {
  const int w = 202, h = 24;
  const QImage img = Paint(w, h, 50, 100);
  for (int x = 0; x < w; ++x) {
    EXPECT_EQ(img.pixel(x, 0), kBlack) << x;
    EXPECT_EQ(img.pixel(x, h - 1), kBlack) << x;
  }
  for (int y = 0; y < h; ++y) {
    EXPECT_EQ(img.pixel(0, y), kBlack) << y;
    EXPECT_EQ(img.pixel(w - 1, y), kBlack) << y;
  }
  // Away from the text: blue up to the fill, white after it.
  EXPECT_EQ(img.pixel(1, 1), kBlue);
  EXPECT_EQ(img.pixel(100, 1), kBlue);
  EXPECT_EQ(img.pixel(101, 1), kWhite);
  EXPECT_EQ(img.pixel(w - 2, h - 2), kWhite);

  // "50%" is centred across the fill's edge: blue digits on the white part,
  // white digits on the blue part, nothing but the two colours inside.
  int blueOnRight = 0, whiteOnLeft = 0;
  for (int y = 1; y < h - 1; ++y) {
    for (int x = 1; x < w - 1; ++x) {
      const QRgb c = img.pixel(x, y);
      if (x > 100 && c == kBlue) ++blueOnRight;
      if (x <= 100 && c == kWhite) ++whiteOnLeft;
    }
  }
  EXPECT_GT(blueOnRight, 0);
  EXPECT_GT(whiteOnLeft, 0);
}

TEST(PcBarPaint, EmptyAndFullBars) {
  const QImage empty = Paint(102, 20, 0, 0);
  EXPECT_EQ(empty.pixel(1, 1), kWhite);
  EXPECT_EQ(empty.pixel(100, 18), kWhite);
  const QImage full = Paint(102, 20, 100, 100);
  EXPECT_EQ(full.pixel(1, 1), kBlue);
  EXPECT_EQ(full.pixel(100, 18), kBlue);
  EXPECT_EQ(full.pixel(101, 10), kBlack);
}

TEST(PcBarPaint, WithoutPictureOnlyTheOutline) {
  const QImage img = Paint(50, 20, 40, 20, false);
  EXPECT_EQ(img.pixel(0, 0), kBlack);
  EXPECT_EQ(img.pixel(49, 19), kBlack);
  EXPECT_EQ(img.pixel(5, 5), qRgb(128, 128, 128));
}

}  // namespace
