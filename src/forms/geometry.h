// Where a dialog goes on the screen, free of any window system.
#pragma once

// The top-left corner of a window of size (w, h) whose centre lies on the
// centre of the area (ax, ay, aw, ah); negative coordinates become 0.
struct PopupPos {
  int x;
  int y;
};
PopupPos CenterPopupPos(int w, int h, int ax, int ay, int aw, int ah);
