#include "hostwin/win_message_box.h"

#include "forms/geometry.h"
#include "hostwin/win_text.h"
#include "radio/catalog.h"

MsgAnswer ShowWinMessage(HWND owner, const std::string& text, const std::string& caption, MsgIcon icon,
                         MsgButtons buttons) {
  UINT flags = 0;
  switch (icon) {
    case MsgIcon::Error: flags |= MB_ICONHAND; break;
    case MsgIcon::Question: flags |= MB_ICONQUESTION; break;
    case MsgIcon::Information: flags |= MB_ICONINFORMATION; break;
    case MsgIcon::None: break;
  }
  switch (buttons) {
    case MsgButtons::Ok: flags |= MB_OK; break;
    case MsgButtons::YesNo: flags |= MB_YESNO; break;
    case MsgButtons::YesNoCancel: flags |= MB_YESNOCANCEL; break;
    case MsgButtons::RetryCancel: flags |= MB_RETRYCANCEL; break;
  }
  // A box with no window of the program to own it stays in front of it.
  if (!owner || !IsWindowVisible(owner)) flags |= MB_TASKMODAL | MB_SETFOREGROUND;
  // A message of a fixed text is translated here; one with a name or a
  // number in it was built from translated pieces by the code that shows it.
  const std::wstring wtext = WidenText(Tr(text));
  const std::wstring wcaption = WidenText(Tr(caption.empty() ? std::string(DefaultCaption) : caption));
  switch (MessageBoxW(owner, wtext.c_str(), wcaption.c_str(), flags)) {
    case IDYES: return MsgAnswer::Yes;
    case IDNO: return MsgAnswer::No;
    case IDRETRY: return MsgAnswer::Retry;
    case IDOK: return MsgAnswer::Ok;
    default: break;
  }
  if (buttons == MsgButtons::Ok) return MsgAnswer::Ok;
  if (buttons == MsgButtons::YesNo) return MsgAnswer::No;
  return MsgAnswer::Cancel;
}

void CenterWinPopup(HWND window, HWND owner) {
  RECT w{};
  if (!window || !GetWindowRect(window, &w)) return;
  RECT area{};
  if (owner && IsWindowVisible(owner) && !IsIconic(owner)) {
    GetClientRect(owner, &area);
    MapWindowPoints(owner, nullptr, reinterpret_cast<POINT*>(&area), 2);
  } else {
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
  }
  const PopupPos p = CenterPopupPos(w.right - w.left, w.bottom - w.top, area.left, area.top,
                                    area.right - area.left, area.bottom - area.top);
  SetWindowPos(window, nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
