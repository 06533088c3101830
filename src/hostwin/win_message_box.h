// The program's message boxes and the placing of its pop-up windows over
// their owner.
#pragma once

#include "hostwin/win32.h"

#include <string>

#include "radio/host.h"

// Shows a message box owned by owner with the caption, icon and buttons
// asked for; every box of the program goes through here.
MsgAnswer ShowWinMessage(HWND owner, const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons);

// Places window so its centre lies on the centre of owner's client area
// (on the work area of the screen when there is no visible owner), never
// off the top left.
void CenterWinPopup(HWND window, HWND owner);
