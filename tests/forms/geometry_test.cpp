/*
 * Checks two ways of placing a popup over an area, from tables of sizes and expected corners: one
 * centres it and stops at 0, the other keeps it within a given screen, whose own corner may be
 * negative.
 */
#include "forms/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(FormsPopup, CentresOnTheAreaAndStopsAtZero) {
  struct Case {
    int w, h, ax, ay, aw, ah;
    int x, y;
  };
  // Half the popup is taken from the area's middle: 0 + 1280/2 - 200/2 = 540.
  const Case cases[] = {
      {200, 100, 0, 0, 1280, 800, 540, 350},
      {200, 100, 100, 50, 400, 300, 200, 150},
      {201, 101, 0, 0, 400, 300, 100, 100},  // each half rounded down on its own
      {800, 600, 0, 0, 400, 300, 0, 0},     // larger than the area: held at 0
      {300, 100, -50, 0, 200, 200, 0, 50},
  };
  for (const Case& c : cases) {
    const PopupPos p = CenterPopupPos(c.w, c.h, c.ax, c.ay, c.aw, c.ah);
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
  }
}

}  // namespace

namespace {

TEST(FormsPopup, StaysWhollyOnTheOwnersScreen) {
  struct Case {
    const char* what;
    int w, h, ax, ay, aw, ah;
    ScreenArea screen;
    int x, y;
  };
  // The centred corner is pulled back to the screen's edge: at the bottom right, x = 1180 + 50 -
  // 300 = 930 becomes 1280 - 600 = 680.
  const Case cases[] = {
      {"fits: centred", 200, 100, 100, 50, 400, 300, {0, 0, 1280, 800}, 200, 150},
      {"small owner at the top left", 600, 400, 0, 0, 200, 100, {0, 0, 1280, 800}, 0, 0},
      {"small owner at the bottom right", 600, 400, 1180, 740, 100, 60, {0, 0, 1280, 800}, 680, 400},
      {"a screen left of the first one", 600, 400, -1240, 20, 200, 100, {-1280, 0, 1280, 1024}, -1280, 0},
      {"a screen above the first one", 300, 200, 400, -700, 200, 100, {0, -768, 1024, 768}, 350, -750},
      {"larger than the screen", 1400, 900, 0, 0, 1280, 800, {0, 0, 1280, 800}, 0, 0},
  };
  for (const Case& c : cases) {
    const PopupPos p = PlacePopupPos(c.w, c.h, c.ax, c.ay, c.aw, c.ah, c.screen);
    EXPECT_EQ(p.x, c.x) << c.what;
    EXPECT_EQ(p.y, c.y) << c.what;
  }
}

}  // namespace
