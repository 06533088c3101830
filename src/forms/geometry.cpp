#include "forms/geometry.h"

PopupPos CenterPopupPos(int w, int h, int ax, int ay, int aw, int ah) {
  // The area's centre and the window's half size, each halved on its own.
  int x = ax + aw / 2 - w / 2;
  int y = ay + ah / 2 - h / 2;
  if (x < 0) x = 0;
  if (y < 0) y = 0;
  return {x, y};
}

PopupPos PlacePopupPos(int w, int h, int ax, int ay, int aw, int ah, const ScreenArea& screen) {
  int x = ax + aw / 2 - w / 2;
  int y = ay + ah / 2 - h / 2;
  if (x + w > screen.x + screen.w) x = screen.x + screen.w - w;
  if (y + h > screen.y + screen.h) y = screen.y + screen.h - h;
  if (x < screen.x) x = screen.x;
  if (y < screen.y) y = screen.y;
  return {x, y};
}
