// What kind of control a window of a dialog is, as far as the forms care,
// found from its window class and style; every operation of the form's
// view depends on it.
#pragma once

#include "hostwin/win32.h"

#include <string>

// What a control is, as far as the forms care.
enum class WinControlKind {
  Missing,    // no control of that id
  Other,      // enabling, focus, size and repaint only
  Edit,
  Static,
  PushButton,
  Check,      // a check box (automatic or not)
  Radio,      // a radio button (automatic or not)
  Group,      // a group box
  OwnerDraw,  // an owner-drawn button or static (the progress bar)
  DropList,   // a drop-down list without typing
  EditCombo,  // a combo box with an edit field
  ListBox,
};
WinControlKind ControlKindOf(HWND control);

// The window class of w, and whether it is wanted (letter case aside).
std::wstring ClassOf(HWND w);
bool IsClass(const std::wstring& name, const wchar_t* wanted);
// The text of one of this program's own windows.
std::wstring WindowText(HWND w);
bool IsCombo(WinControlKind k);
bool IsList(WinControlKind k);
// A list box whose template lets the user select several lines.
bool IsMultiList(HWND c, WinControlKind k);
