// "Review Write" from its template: the channel lines of its list are in a
// fixed-pitch font, so their columns line up as they do on Linux.
#include <gtest/gtest.h>

#include "hostwin/win32.h"

#include <string>
#include <vector>

#include "forms/dlg_review_write.h"
#include "hostwin/win_dialogs.h"

namespace {

HWND g_found = nullptr;
bool g_fixed = false;
int g_lineWidth = 0;
int g_blankWidth = 0;

void CALLBACK Look(HWND, UINT, UINT_PTR id, DWORD) {
  HWND dlg = FindWindowW(nullptr, L"Review Write");
  if (!dlg || g_found) return;
  g_found = dlg;
  KillTimer(nullptr, id);
  HWND list = GetDlgItem(dlg, DlgReviewWrite::IDC_CHANGES);
  HDC dc = GetDC(list);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(list, WM_GETFONT, 0, 0)));
  TEXTMETRICW tm{};
  GetTextMetricsW(dc, &tm);
  // The flag's name says the opposite of what it means: clear is fixed.
  g_fixed = (tm.tmPitchAndFamily & TMPF_FIXED_PITCH) == 0;
  SIZE wide{}, narrow{};
  GetTextExtentPoint32W(dc, L"MMMMMMMMMM", 10, &wide);
  GetTextExtentPoint32W(dc, L"iiiiiiiiii", 10, &narrow);
  g_lineWidth = wide.cx;
  g_blankWidth = narrow.cx;
  SelectObject(dc, old);
  ReleaseDC(list, dc);
  PostMessageW(dlg, WM_COMMAND, IDCANCEL, 0);
}

TEST(WinReviewWrite, TheChannelLinesAreInAFixedPitchFont) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  DlgReviewWrite review("2 channels change.", {"  12   146.520  ...", "  13   147.000  ..."});
  SetTimer(nullptr, 0, 50, Look);
  RunWinDialog(services, nullptr, review, DialogKind::ReviewWrite);
  ASSERT_NE(g_found, nullptr);
  EXPECT_TRUE(g_fixed);
  EXPECT_EQ(g_lineWidth, g_blankWidth);  // every character as wide as the next
  EXPECT_GT(g_lineWidth, 0);
}

}  // namespace
