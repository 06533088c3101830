#include "forms/geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(FormsPopup, CentresOnTheAreaAndStopsAtZero) {
  struct Case {
    int w, h, ax, ay, aw, ah;
    int x, y;
  };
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
