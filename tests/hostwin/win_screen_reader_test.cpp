// What the Win32 program tells screen readers: the names of boxes their
// labels cannot name, and the owner-drawn progress bar's role and value.
#include <gtest/gtest.h>

#include "hostwin/win32.h"

#include <string>

#include <oleacc.h>

#include "clone/clock.h"
#include "forms/clone_dialog.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_merge_mem.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"
#include "forms/dlg_read_ft50.h"
#include "hostwin/win_dialogs.h"

namespace {

struct QuietForm : Form {
  bool OnInit(FormView&) override { return false; }
  void OnCommand(int) override {}
  void OnClose() override {}
};

struct AccNameCase {
  DialogKind kind;
  int id;
  const wchar_t* name;
};

// Boxes whose template label would name them wrongly or not at all carry
// the names the Qt program gives them.
TEST(WinScreenReader, BoxesTheLabelsCannotNameAreNamedForScreenReaders) {
  const AccNameCase cases[] = {
      {DialogKind::PageCodes, IDC_DECODE_ROW1, L"Decode 1"},
      {DialogKind::PageCodes, IDC_DECODE_ROW1 + 5, L"Decode 6"},
      {DialogKind::PageCodes, IDC_CODE_ROW1 + 2, L"Page Code 3"},
      {DialogKind::EditMemory, IDC_EM_TONEMODE, L"Tone Squelch Mode"},
      {DialogKind::EditMemory, IDC_EM_PAGING, L"Paging Mode"},
      {DialogKind::EditMemory, IDC_EM_SHIFT, L"TX Shift"},
      {DialogKind::MergeMem, DlgMergeMem::IDC_MERGE_AVAILABLE, L"Available memories"},
      {DialogKind::MergeMem, DlgMergeMem::IDC_MERGE_SELECTED, L"Selected memories"},
      {DialogKind::AutoDial, IDC_DIAL_NUMBER9, L"Number 9"},
      {DialogKind::PageOptions, IDC_PAGE_CWACTIVE, L"CW Id Active"},
  };
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  // One dialog open at a time, each opened once (closing a window under
  // Wine without a window manager takes a while).
  QuietForm form;
  WinModelessDialog dialog(services, nullptr);
  for (const AccNameCase& c : cases) {
    if (&c == cases || c.kind != (&c - 1)->kind) {
      ASSERT_TRUE(dialog.Open(form, c.kind));
    }
    HWND control = GetDlgItem(dialog.View()->Window(), c.id);
    ASSERT_TRUE(control) << c.id;
    EXPECT_EQ(dialog.View()->Annotations().Asked(control, CHILDID_SELF, WinAccProp::Name), c.name);
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(control, &info) && info.hwndItem && info.hwndItem != control) {
      EXPECT_EQ(dialog.View()->Annotations().Asked(info.hwndItem, CHILDID_SELF, WinAccProp::Name), c.name)
          << "the edit field of the box";
    }
  }
}

// A port on which nothing arrives.
class SilentPort : public CommPort {
 public:
  bool IsOpen() const override { return true; }
  void Flush(Queue) override {}
  int Read(unsigned char*, int) override { return 0; }
  int Write(const unsigned char*, int count) override { return count; }
  bool TakeError() override { return false; }
  void Drain() override {}
  bool EnableNotify(bool) override { return true; }
};

// The owner-drawn bar is a progress bar named "Progress" whose value is the
// percentage it shows.
TEST(WinScreenReader, TheProgressBarTellsItsRoleAndValue) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  SilentPort port;
  FT50DATA image{};
  DlgReadFT50 read(port, SystemClock(), &image);
  WinModelessDialog dialog(services, nullptr);
  ASSERT_TRUE(dialog.Open(read, DialogKind::ReadFT50));
  HWND bar = GetDlgItem(dialog.View()->Window(), IDC_PCBAR);
  ASSERT_TRUE(bar);
  WinAnnotations& told = dialog.View()->Annotations();
  EXPECT_EQ(told.Asked(bar, CHILDID_SELF, WinAccProp::Name), L"Progress");
  EXPECT_EQ(told.Asked(bar, CHILDID_SELF, WinAccProp::Role), std::to_wstring(ROLE_SYSTEM_PROGRESSBAR));
  EXPECT_EQ(told.Asked(bar, CHILDID_SELF, WinAccProp::Value), L"0%");
  ASSERT_TRUE(read.Bar().IsOpen());
  read.Bar().PcBarNewDone(3722 / 2);
  RedrawWindow(bar, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
  EXPECT_EQ(told.Asked(bar, CHILDID_SELF, WinAccProp::Value), L"50%");
}

}  // namespace
