// The Win32 view of the forms under Wine: the contract's table of widget
// kind and operation on real controls, the rule that only the user's own
// actions reach the form, the focus notices, Escape, the progress bar's
// drawing, and a template in the program's resources for every dialog.
#include <gtest/gtest.h>

#include "hostwin/win32.h"
#include <oleacc.h>

#include <memory>
#include <string>
#include <vector>

#include "forms/clone_dialog.h"
#include "clone/progress.h"
#include "common/form_view_contract.h"
#include "hostwin/win_dialogs.h"
#include "hostwin/win_text.h"

namespace {

using namespace contract;

void Pump() {
  MSG msg;
  for (int round = 0; round < 3; ++round) {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    Sleep(5);
  }
}

// What the form heard, in order.
struct LogForm : Form {
  std::vector<std::string> log;
  std::function<void(int, Notice)> onNotice;
  bool OnInit(FormView&) override { return false; }
  void OnCommand(int id) override { log.push_back("command " + std::to_string(id)); }
  void OnClose() override { log.push_back("close"); }
  void OnNotify(int id, Notice n) override {
    static const char* names[] = {"clicked", "double", "sel", "edit", "in", "out"};
    log.push_back(std::string(names[static_cast<int>(n)]) + " " + std::to_string(id));
    if (onNotice) onNotice(id, n);
  }
};

// The test dialog, shown, with the view the forms would get.
struct WinViews {
  WinViews() : dialog(services, nullptr) {
    services.instance = GetModuleHandleW(nullptr);
    EXPECT_TRUE(dialog.Open(form, L"CONTRACTTEST"));
    SetForegroundWindow(window());
    Pump();
    form.log.clear();  // the first control took the focus as the dialog opened
  }
  HWND window() { return dialog.View() ? dialog.View()->Window() : nullptr; }
  HWND control(int id) { return GetDlgItem(window(), id); }
  WinFormView& view() { return *dialog.View(); }
  // A notice as the control sends it when the user acts on it.
  void Notify(int id, UINT code) {
    SendMessageW(window(), WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(control(id)));
  }
  WinDialogServices services;
  LogForm form;
  WinModelessDialog dialog;
};

class WinFormViewContract : public ::testing::TestWithParam<Row> {};

TEST_P(WinFormViewContract, TheWin32ViewKeepsTheContract) {
  const Row& row = GetParam();
  WinViews win;
  ASSERT_NE(win.window(), nullptr);
  EXPECT_EQ(row.run(win.view()), row.expected) << "Win32 view: " << row.name;
}

INSTANTIATE_TEST_SUITE_P(Rows, WinFormViewContract, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                           return "row" + std::to_string(info.index);
                         });

TEST(WinText, Utf8CrossesTheEdgeAsUtf16AndBack) {
  struct Case {
    std::string utf8;
    std::wstring wide;
  };
  const Case cases[] = {
      {"Caf\xC3\xA9.rdf", L"Caf\u00E9.rdf"},
      {"\xC2\xB1""5", L"\u00B1""5"},
      {"\xE2\x82\xAC""5", L"\u20AC""5"},
      {"\xE3\x83\x81\xE3\x83\xA3\xE3\x83\xB3\xE3\x83\x8D\xE3\x83\xAB", L"\u30C1\u30E3\u30F3\u30CD\u30EB"},
      {"\xF0\x9F\x93\xBB", L"\xD83D\xDCFB"},  // beyond the basic plane: a surrogate pair
  };
  for (const Case& c : cases) {
    EXPECT_EQ(WidenText(c.utf8), c.wide) << c.utf8;
    EXPECT_EQ(NarrowText(c.wide), c.utf8) << c.utf8;
  }
  EXPECT_EQ(NarrowText(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xEF\xBF\xBD");  // a lone surrogate
}

TEST(WinFormViewNotices, OnlyTheUsersActionsAreHeard) {
  WinViews win;
  WinFormView& v = win.view();
  v.SetText(kEdit, "x");
  v.SetCheck(kCheck, 1);
  v.AddListItem(kListBox, "a");
  v.AddListItem(kListBox, "b");
  v.SetListSel(kListBox, 1);
  v.AddListItem(kDropList, "a");
  v.SetListSel(kDropList, 0);
  v.SetText(kEditCombo, "typed");
  v.SetFocus(kEditCombo);
  v.SetFocus(kEdit);
  Pump();
  EXPECT_TRUE(win.form.log.empty()) << win.form.log.front();

  SendMessageW(win.control(kEdit), WM_CHAR, '7', 0);
  SendMessageW(win.control(kCheck), BM_CLICK, 0, 0);
  SendMessageW(win.control(kButton), BM_CLICK, 0, 0);
  SendMessageW(win.control(kListBox), LB_SETCURSEL, 0, 0);
  win.Notify(kListBox, LBN_SELCHANGE);
  win.Notify(kListBox, LBN_DBLCLK);
  SendMessageW(win.control(kDropList), CB_SETCURSEL, 0, 0);
  win.Notify(kDropList, CBN_SELCHANGE);
  Pump();
  std::vector<std::string> heard;
  for (const std::string& s : win.form.log) {
    if (s.rfind("in ", 0) != 0 && s.rfind("out ", 0) != 0) heard.push_back(s);
  }
  EXPECT_EQ(heard, (std::vector<std::string>{"edit 10", "clicked 12", "command 13", "sel 16", "double 16", "sel 14"}));
  EXPECT_EQ(v.GetCheck(kCheck), 0) << "the click unchecked the box the form had checked";
}

TEST(WinFormViewNotices, ClicksTakeAnUndecidedBoxToCheckedThenUncheckedThenUndecided) {
  WinViews win;
  WinFormView& v = win.view();
  v.SetCheck(kCheck, kCheckUndecided);
  Pump();
  std::string states;
  for (int click = 0; click < 3; ++click) {
    // BM_CLICK presses and releases the mouse button on the box, as a user does.
    SendMessageW(win.control(kCheck), BM_CLICK, 0, 0);
    Pump();
    states += std::to_string(v.GetCheck(kCheck));
  }
  EXPECT_EQ(states, "102");
  std::vector<std::string> clicks;
  for (const std::string& s : win.form.log) {
    if (s.rfind("clicked ", 0) == 0) clicks.push_back(s);
  }
  EXPECT_EQ(clicks, (std::vector<std::string>{"clicked 12", "clicked 12", "clicked 12"}));
}

TEST(WinFormViewNotices, FocusLeftIsToldBeforeFocusGainedAndACheckCanSendItBack) {
  WinViews win;
  WinFormView& v = win.view();
  v.SetFocus(kEdit);
  Pump();
  win.form.log.clear();
  int checks = 0;
  win.form.onNotice = [&](int id, Notice n) {
    if (n == Notice::FocusOut && id == kEdit) {
      ++checks;
      v.SetFocus(kEdit);  // the check refuses and puts the focus back
    }
  };
  SetFocus(win.control(kEditCombo));  // as Tab would
  Pump();
  EXPECT_EQ(checks, 1);
  ASSERT_FALSE(win.form.log.empty());
  EXPECT_EQ(win.form.log.front(), "out 10");
  EXPECT_EQ(v.GetFocus(), kEdit);
  for (const std::string& s : win.form.log) EXPECT_NE(s, "in 15") << "the combo box never kept the focus";
}

TEST(WinFormViewNotices, FocusGoneToAnotherWindowIsNotALeavingOfTheControl) {
  // A box the program opens takes the focus away from the dialog: the check
  // of the control left must not run for that.
  WinViews win;
  win.view().SetFocus(kEdit);
  Pump();
  win.form.log.clear();
  HWND other = CreateWindowExW(0, L"Edit", L"", WS_POPUP | WS_VISIBLE, 300, 300, 80, 20, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
  SetActiveWindow(other);
  SetFocus(other);
  Pump();
  EXPECT_TRUE(win.form.log.empty()) << win.form.log.front();
  DestroyWindow(other);
}

TEST(WinFormViewNotices, EscapeIsTheCancelButtonWhileItIsEnabled) {
  WinViews win;
  auto escape = [&] {
    MSG m{win.control(kEdit), WM_KEYDOWN, VK_ESCAPE, 0, 0, {}};
    IsDialogMessageW(win.window(), &m);  // the dialog manager's Escape
    m.message = WM_KEYUP;
    IsDialogMessageW(win.window(), &m);
    Pump();
  };
  escape();
  win.view().Enable(IDCANCEL, false);
  escape();
  SendMessageW(win.control(IDCANCEL), BM_CLICK, 0, 0);
  SendMessageW(win.window(), WM_CLOSE, 0, 0);  // the close box
  EXPECT_EQ(win.form.log, (std::vector<std::string>{"command 2", "close"}));
}

TEST(WinFormViewNotices, NothingReachesTheFormAfterItEnded) {
  WinViews win;
  win.view().EndDialog(0);
  SendMessageW(win.control(kButton), BM_CLICK, 0, 0);
  SendMessageW(win.window(), WM_CLOSE, 0, 0);
  EXPECT_TRUE(win.form.log.empty());
  EXPECT_TRUE(win.view().Ended());
  EXPECT_EQ(win.view().Result(), 0);
}

// ---------------------------------------------------------------- screen readers

// What a screen reader hears for child `child` of window (0: the window
// itself), asked through the window's standard accessible object.
struct Heard {
  std::wstring description, name, value;
  long role = 0;
};
Heard HeardFor(HWND window, long child) {
  Heard h;
  IAccessible* acc = nullptr;
  if (FAILED(AccessibleObjectFromWindow(window, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                        reinterpret_cast<void**>(&acc))) || !acc) {
    return h;
  }
  VARIANT who;
  VariantInit(&who);
  who.vt = VT_I4;
  who.lVal = child;
  auto take = [](HRESULT hr, BSTR b, std::wstring& to) {
    if (SUCCEEDED(hr) && b) to = b;
    if (b) SysFreeString(b);
  };
  BSTR b = nullptr;
  take(acc->get_accDescription(who, &b), b, h.description);
  b = nullptr;
  take(acc->get_accName(who, &b), b, h.name);
  b = nullptr;
  take(acc->get_accValue(who, &b), b, h.value);
  VARIANT role;
  VariantInit(&role);
  if (SUCCEEDED(acc->get_accRole(who, &role)) && role.vt == VT_I4) h.role = role.lVal;
  acc->Release();
  return h;
}

// Whether this system's annotation service answers for what it is given
// (Wine's takes nothing: there only what the view asked can be checked).
bool ServiceAnswers(HWND window) {
  WinAnnotations probe;
  return probe.SetText(window, 0, WinAccProp::Description, L"probe");
}

// What a screen reader hears of line `line` (0-based) of list box id: read
// back through the accessible object where the service answers, and what the
// view asked it to say in any case.
std::wstring LineDescription(WinViews& win, int id, int line) {
  HWND list = win.control(id);
  const std::wstring asked = win.view().Annotations().Asked(list, line + 1, WinAccProp::Description);
  if (ServiceAnswers(list)) {
    EXPECT_EQ(HeardFor(list, line + 1).description, asked) << "line " << line;
  }
  return asked;
}

// A line's description reaches the screen reader as the line's, and stays
// with its line as lines go in and out before it; a cleared list forgets.
TEST(WinScreenReader, ListLinesAreDescribedAndTheDescriptionMovesWithItsLine) {
  ASSERT_TRUE(WinAnnotationsAvailable()) << "oleacc's annotation service";
  WinViews win;
  WinFormView& v = win.view();
  for (const char* line : {"1\t146.520", "2\t145.000", "3\t440.000"}) v.AddListItem(kListBox, line);
  v.SetListItemDescription(kListBox, 1, "channel 2, 145.000 MHz");
  v.SetListItemDescription(kListBox, 7, "past the end");  // nothing happens
  v.SetListItemDescription(kEdit, 0, "not a list");
  EXPECT_EQ(LineDescription(win, kListBox, 1), L"channel 2, 145.000 MHz");
  EXPECT_EQ(LineDescription(win, kListBox, 0), L"");
  EXPECT_EQ(v.Annotations().Asked(win.control(kListBox), 8, WinAccProp::Description), L"");
  EXPECT_EQ(v.Annotations().Asked(win.control(kEdit), 1, WinAccProp::Description), L"");

  v.InsertListItem(kListBox, 0, "0\t144.000");
  EXPECT_EQ(LineDescription(win, kListBox, 2), L"channel 2, 145.000 MHz");
  EXPECT_EQ(LineDescription(win, kListBox, 1), L"");

  v.DeleteListItem(kListBox, 0);
  v.DeleteListItem(kListBox, 0);
  EXPECT_EQ(LineDescription(win, kListBox, 0), L"channel 2, 145.000 MHz") << "line 2 moved up twice";
  EXPECT_EQ(LineDescription(win, kListBox, 1), L"");
  v.DeleteListItem(kListBox, 0);
  EXPECT_EQ(LineDescription(win, kListBox, 0), L"") << "its line was deleted";

  v.AddListItem(kListBox, "a");
  v.SetListItemDescription(kListBox, 0, "first");
  v.ClearList(kListBox);
  v.AddListItem(kListBox, "b");
  EXPECT_EQ(LineDescription(win, kListBox, 0), L"");
}

// ---------------------------------------------------------------- the bar

struct BarPixels {
  explicit BarPixels(const PcBar* bar) {
    HDC screen = GetDC(nullptr);
    dc = CreateCompatibleDC(screen);
    bits = CreateCompatibleBitmap(screen, 100, 20);
    ReleaseDC(nullptr, screen);
    old = SelectObject(dc, bits);
    RECT r{0, 0, 100, 20};
    DrawPcBar(dc, r, bar);
  }
  ~BarPixels() {
    SelectObject(dc, old);
    DeleteObject(bits);
    DeleteDC(dc);
  }
  COLORREF at(int x, int y) const { return GetPixel(dc, x, y); }
  HDC dc;
  HBITMAP bits;
  HGDIOBJ old;
};

struct FixedWindow : PcBarWindow {
  void PcBarClientSize(int& w, int& h) override {
    w = 100;
    h = 20;
  }
  void PcBarRepaint() override {}
};

TEST(WinPcBar, TheFilledStripIsBlueTheRestWhiteInsideABlackOutline) {
  FixedWindow window;
  PcBar bar;
  bar.PcBarInit(&window, 100);
  bar.PcBarNewDone(40);
  BarPixels p(&bar);
  ASSERT_GT(bar.Fill(), 10);
  EXPECT_EQ(p.at(0, 0), RGB(0, 0, 0));
  EXPECT_EQ(p.at(99, 19), RGB(0, 0, 0));
  EXPECT_EQ(p.at(3, 3), RGB(0, 0, 255)) << "inside the strip";
  EXPECT_EQ(p.at(96, 3), RGB(255, 255, 255)) << "past the strip";
  EXPECT_EQ(p.at(1 + bar.Fill() + 1, 3), RGB(255, 255, 255)) << "the strip is as wide as the model says";
  EXPECT_EQ(p.at(1 + bar.Fill() - 2, 3), RGB(0, 0, 255));
}

// At 50 % the percentage straddles the strip's edge: the digits over the
// strip are white, those past it blue, so neither half disappears.
TEST(WinPcBar, ThePercentageShowsOverTheStripAndPastIt) {
  FixedWindow window;
  PcBar bar;
  bar.PcBarInit(&window, 100);
  bar.PcBarNewDone(50);
  BarPixels p(&bar);
  const int edge = 1 + bar.Fill();
  int whiteInStrip = 0, blueOutside = 0;
  for (int y = 2; y < 18; ++y) {
    for (int x = 2; x < 98; ++x) {
      const COLORREF c = p.at(x, y);
      if (x < edge - 1 && c != RGB(0, 0, 255)) ++whiteInStrip;
      if (x > edge && c != RGB(255, 255, 255)) ++blueOutside;
    }
  }
  EXPECT_GT(whiteInStrip, 5) << "the digits over the strip";
  EXPECT_GT(blueOutside, 5) << "the digits past the strip";
}

TEST(WinPcBar, ABarNotYetStartedIsEmpty) {
  BarPixels p(nullptr);
  EXPECT_EQ(p.at(3, 3), RGB(255, 255, 255));
  EXPECT_EQ(p.at(0, 10), RGB(0, 0, 0));
}

// ---------------------------------------------------------------- templates

TEST(WinDialogTemplates, EveryDialogHasItsTemplateInTheProgramsResources) {
  for (int k = 0; k <= static_cast<int>(DialogKind::Printing); ++k) {
    const wchar_t* name = DialogTemplateName(static_cast<DialogKind>(k));
    ASSERT_NE(name, nullptr) << "kind " << k;
    EXPECT_NE(FindResourceW(GetModuleHandleW(nullptr), name, reinterpret_cast<LPCWSTR>(RT_DIALOG)), nullptr)
        << NarrowText(name);
  }
  EXPECT_NE(FindResourceW(GetModuleHandleW(nullptr), L"DLGMAIN", reinterpret_cast<LPCWSTR>(RT_DIALOG)), nullptr);
}

}  // namespace
