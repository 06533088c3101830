// The Win32 program's own pieces under Wine: its command-line words, the
// help page's address, and a dialog of the program run modally from its
// template and answered from outside, as a user (or an automation tool)
// would.
#include <gtest/gtest.h>

#include "hostwin/win32.h"

#include <string>
#include <vector>

#include <oleacc.h>

#include "forms/dlg_about.h"
#include "forms/clone_dialog.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_merge_mem.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"
#include "forms/dlg_read_ft50.h"
#include "hostwin/win_app.h"
#include "hostwin/win_clipboard.h"
#include "hostwin/win_dialogs.h"
#include "hostwin/win_options.h"
#include "hostwin/win_text.h"

namespace {

struct OptionCase {
  std::vector<std::string> words;
  std::string port;
  std::string profile;
  std::string notice;
  bool exit;
};

TEST(WinOptions, WordsOfTheCommandLine) {
  const OptionCase cases[] = {
      {{"radio.rdf"}, "", "", "", false},
      {{"--port=COM3", "x.rdf"}, "COM3", "", "", false},
      {{"--profile=C:\\p.ini"}, "", "C:\\p.ini", "", false},
      {{"--sim", "x.rdf"}, "", "", kWinNoSimulator, false},
      {{"x.rdf", "--help"}, "", "", kWinUsage, true},
      {{"--port="}, "", "", "", false},
  };
  for (const OptionCase& c : cases) {
    const WinOptions o = ParseWinOptions(c.words);
    SCOPED_TRACE(c.words.front());
    EXPECT_EQ(o.portOverride, c.port);
    EXPECT_EQ(o.profilePath, c.profile);
    EXPECT_EQ(o.notice, c.notice);
    EXPECT_EQ(o.exit, c.exit);
    if (!c.exit) {
      EXPECT_EQ(o.args, c.words) << "every word is kept for the file to open";
    }
  }
}

TEST(WinHelp, ThePageIsAddressedAsAFileUrlAtItsTopic) {
  EXPECT_EQ(HelpFileUrl(L"C:\\Program Files\\Quorlin\\quorlin.html", "ctx-102"),
            L"file:///C:/Program%20Files/Quorlin/quorlin.html#ctx-102");
  EXPECT_EQ(HelpFileUrl(L"Z:\\a#b\\100%\\q.html", ""), L"file:///Z:/a%23b/100%25/q.html");
}

// Finds the program's dialog with the caption given and acts on it once it
// is on screen, from a timer of the test's own thread (the dialog's loop
// runs the timer).
struct Answerer {
  static inline std::wstring caption;
  static inline std::function<void(HWND)> act;
  static inline bool done = false;
  static void CALLBACK Tick(HWND, UINT, UINT_PTR id, DWORD) {
    HWND dlg = FindWindowW(nullptr, caption.c_str());
    if (!dlg || done) return;
    done = true;
    KillTimer(nullptr, id);
    act(dlg);
  }
  static void Arm(const wchar_t* text, std::function<void(HWND)> what) {
    caption = text;
    act = std::move(what);
    done = false;
    SetTimer(nullptr, 0, 50, Tick);
  }
};

std::string ControlText(HWND dlg, int id) {
  wchar_t buf[256] = {};
  SendMessageW(GetDlgItem(dlg, id), WM_GETTEXT, 255, reinterpret_cast<LPARAM>(buf));
  return NarrowLatin1(buf);
}

TEST(WinDialogs, TheAboutBoxRunsFromItsTemplateAndItsOkEndsIt) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  DlgAbout about;
  std::string name, version;
  Answerer::Arm(L"About Quorlin", [&](HWND dlg) {
    name = ControlText(dlg, IDC_ABOUT_NAME);
    version = ControlText(dlg, IDC_ABOUT_VERSION);
    SendMessageW(GetDlgItem(dlg, IDOK), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(RunWinDialog(services, nullptr, about, DialogKind::About), 0);
  EXPECT_TRUE(Answerer::done);
  EXPECT_EQ(name, "Quorlin");
  EXPECT_EQ(version, "Version 1.07");
}

TEST(WinDialogs, TheCloseBoxOfTheAboutBoxEndsItWithMinusOne) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  DlgAbout about;
  Answerer::Arm(L"About Quorlin", [](HWND dlg) { PostMessageW(dlg, WM_CLOSE, 0, 0); });
  EXPECT_EQ(RunWinDialog(services, nullptr, about, DialogKind::About), -1);
}

TEST(WinDialogs, TypedTextReachesTheFormAndItsHelpButtonOpensItsTopic) {
  WinDialogServices services;
  services.instance = GetModuleHandleW(nullptr);
  std::vector<int> topics;
  services.help = [&](int context) { topics.push_back(context); };
  // The template dialog's controls with a form that keeps what was typed.
  struct NameForm : Form {
    std::string typed;
    FormView* view = nullptr;
    bool OnInit(FormView& v) override {
      view = &v;
      return false;
    }
    void OnCommand(int id) override {
      if (id == IDHELP) view->OpenHelp(HELP_CREATE_TEMPLATE);
      if (id == IDC_TPL_SAVE) {
        typed = view->GetText(IDC_TPL_NAME);
        view->EndDialog(0);
      }
    }
    void OnClose() override { view->EndDialog(-1); }
  } form;
  Answerer::Arm(L"Create Template", [](HWND dlg) {
    SendMessageW(GetDlgItem(dlg, IDHELP), BM_CLICK, 0, 0);
    SendMessageW(GetDlgItem(dlg, IDC_TPL_NAME), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L"my radio \u00e4"));
    SendMessageW(GetDlgItem(dlg, IDC_TPL_SAVE), BM_CLICK, 0, 0);
  });
  EXPECT_EQ(RunWinDialog(services, nullptr, form, DialogKind::CreateTemplate), 0);
  EXPECT_EQ(form.typed, "my radio \xE4");
  EXPECT_EQ(topics, std::vector<int>{HELP_CREATE_TEMPLATE});
}

// ---------------------------------------------------------------- screen readers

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

// ---------------------------------------------------------------- clipboard

// The forms' UTF-8 text goes onto the clipboard as Unicode text and comes
// back the same; what another program put there as Unicode text is read.
TEST(WinClipboardText, TextGoesOntoTheClipboardAndComesBackWhole) {
  WinClipboard clipboard;
  const std::string rows = "1\t146.520\tHOME\n2\t145.000\t\xc2\xb5W\n";
  clipboard.SetClipboardText(rows);
  EXPECT_EQ(clipboard.GetClipboardText(), rows);
  ASSERT_TRUE(OpenClipboard(nullptr));
  HANDLE data = GetClipboardData(CF_UNICODETEXT);
  ASSERT_TRUE(data);
  EXPECT_EQ(std::wstring(static_cast<const wchar_t*>(GlobalLock(data))), L"1\t146.520\tHOME\n2\t145.000\t\u00b5W\n");
  GlobalUnlock(data);
  CloseClipboard();
  clipboard.SetClipboardText("");
  EXPECT_EQ(clipboard.GetClipboardText(), "");
}

}  // namespace
