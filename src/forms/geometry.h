// Where a dialog goes on the screen, free of any window system.
#pragma once

// The top-left corner of a window of size (w, h) whose centre lies on the
// centre of the area (ax, ay, aw, ah); negative coordinates become 0.
struct PopupPos {
  int x;
  int y;
};
PopupPos CenterPopupPos(int w, int h, int ax, int ay, int aw, int ah);

// A screen's usable area, in the window system's coordinates (a second
// screen may lie at negative ones).
struct ScreenArea {
  int x;
  int y;
  int w;
  int h;
};
// A dialog centred on the area as CenterPopupPos places it, then moved as
// little as needed to lie wholly on the screen (the one nearest its owner);
// one larger than the screen keeps the screen's top left edge.
PopupPos PlacePopupPos(int w, int h, int ax, int ay, int aw, int ah, const ScreenArea& screen);
