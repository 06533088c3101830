// The compiled resources of the Windows program, loaded as the program
// loads them: every dialog template is created (hidden) from its name and
// checked for the controls its form addresses, their window classes,
// styles and texts, its keyboard use (tab stops, labels before their
// controls, mnemonics), that nothing is cut off or overlaps, and that it
// fits a 1024 x 768 screen; the menu is the forms' menu table; the icon,
// accelerators, version and manifest are there.  Runs under Wine.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <map>
#include <set>
#include <string>

#include "forms/menu.h"
#include "template_table.h"
#include "hostwin/resources/ids.h"

#ifndef UNICODE
#define UNICODE
#endif
#include <windows.h>
#include <cstdlib>

#include <commctrl.h>

#include "forms/language.h"
#include "hostwin/win_text.h"
#include "radio/catalog.h"

// hostwin/win_translate.h, whose header takes the forms' IDOK for its own.
void TranslateDialogTexts(HWND dialog);
void FitFormTexts(HWND dialog);

namespace {

std::wstring Wide(const std::string& utf8) { return WidenText(utf8); }

std::string Narrow(const std::wstring& w) { return NarrowText(w); }

// The checks run in the language QUORLIN_TEST_LANGUAGE names (English
// without it), with the catalogs the Windows build puts beside the program.
const bool kLanguageSet = [] {
  const char* language = std::getenv("QUORLIN_TEST_LANGUAGE");
  if (language == nullptr || *language == '\0') return false;
  wchar_t self[MAX_PATH] = {};
  GetModuleFileNameW(nullptr, self, MAX_PATH);
  std::string tests = NarrowPath(self);
  tests = tests.substr(0, tests.find_last_of("\\/"));
  const std::string program = tests.substr(0, tests.find_last_of("\\/")) + "\\bin\\quorlin.exe";
  return UseLanguage(language, program) == language;
}();

std::string TextOf(HWND w) {
  wchar_t buf[512] = {};
  GetWindowTextW(w, buf, 512);
  return Narrow(buf);
}

std::string ClassOf(HWND w) {
  wchar_t buf[64] = {};
  GetClassNameW(w, buf, 64);
  std::string s = Narrow(buf);
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

const char* ClassFor(CtlKind k) {
  switch (k) {
    case CtlKind::Static:
    case CtlKind::Label:
    case CtlKind::OwnerDraw:
      return "static";
    case CtlKind::Edit:
      return "edit";
    case CtlKind::DropList:
    case CtlKind::DropDown:
      return "combobox";
    case CtlKind::ChannelList:
      return "listbox";
    default:
      return "button";
  }
}

LONG StyleOf(HWND w) { return GetWindowLongW(w, GWL_STYLE); }

bool IsGroupBox(HWND w) { return ClassOf(w) == "button" && (StyleOf(w) & BS_TYPEMASK) == BS_GROUPBOX; }
bool IsLabel(HWND w) {
  return ClassOf(w) == "static" && (StyleOf(w) & SS_TYPEMASK) != SS_OWNERDRAW && !TextOf(w).empty();
}
// A control the user types into or chooses from.
bool TakesInput(HWND w) {
  const std::string c = ClassOf(w);
  return c == "edit" || c == "combobox" || c == "listbox";
}

// The styles the template gives its controls, by id, read from the
// resource itself: a combo box or list box moves WS_VSCROLL from its own
// window to its list, or shows it only while there is something to
// scroll, so the created windows do not tell.
std::map<int, DWORD> TemplateStyles(const std::string& name) {
  std::map<int, DWORD> styles;
  HMODULE self = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(self, Wide(name).c_str(), MAKEINTRESOURCEW(5));
  if (!res) return styles;
  const BYTE* p = static_cast<const BYTE*>(LockResource(LoadResource(self, res)));
  auto word = [&p] {
    WORD w;
    std::memcpy(&w, p, 2);
    p += 2;
    return w;
  };
  auto dword = [&p] {
    DWORD d;
    std::memcpy(&d, p, 4);
    p += 4;
    return d;
  };
  // A string, or 0xFFFF and an ordinal.
  auto skipSzOrOrd = [&] {
    const WORD first = word();
    if (first == 0xFFFF) {
      word();
    } else if (first != 0) {
      while (word() != 0) {
      }
    }
  };
  const BYTE* start = p;
  auto align = [&](int n) { p = start + ((p - start + n - 1) / n) * n; };
  word();                // version
  if (word() != 0xFFFF) return styles;  // not DIALOGEX
  dword();               // help id
  dword();               // extended style
  const DWORD style = dword();
  const WORD count = word();
  for (int k = 0; k < 4; ++k) word();  // x, y, cx, cy
  skipSzOrOrd();  // menu
  skipSzOrOrd();  // class
  skipSzOrOrd();  // title
  if (style & (DS_SETFONT | DS_SHELLFONT)) {
    word();  // point size
    word();  // weight
    word();  // italic, charset
    skipSzOrOrd();
  }
  for (WORD k = 0; k < count; ++k) {
    align(4);
    dword();  // help id
    dword();  // extended style
    const DWORD itemStyle = dword();
    for (int c = 0; c < 4; ++c) word();
    const int id = static_cast<int>(dword());
    skipSzOrOrd();  // class
    skipSzOrOrd();  // title
    const WORD extra = word();
    p += extra;
    styles[id] = itemStyle;
  }
  return styles;
}

INT_PTR CALLBACK QuietProc(HWND, UINT msg, WPARAM, LPARAM) { return msg == WM_INITDIALOG; }

// A hidden frame for the settings form, which is a child window.
HWND Frame() {
  static HWND frame = [] {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"ResourceTestFrame";
    RegisterClassW(&wc);
    return CreateWindowW(L"ResourceTestFrame", L"frame", WS_OVERLAPPEDWINDOW, 0, 0, 800, 600, nullptr, nullptr,
                         wc.hInstance, nullptr);
  }();
  return frame;
}

// In the pseudo-language every text of the program is in brackets: a word
// outside them (other than the radio's and the units' names) skipped the
// catalog.
std::string EnglishOutsideBrackets(const std::string& text) {
  static const std::set<std::string> same = {"FT", "CTCSS", "DCS", "DTMF", "MHz", "kHz", "Hz", "COM",
                                             "Quorlin", "CLON", "CERR", "LOAD", "Yaesu", "ARTS", "PTT"};
  std::string outside, english;
  int depth = 0;
  for (char c : text) {
    if (c == '[') ++depth;
    if (depth == 0) outside += c;
    if (c == ']' && depth > 0) --depth;
  }
  std::string word;
  for (std::size_t i = 0; i <= outside.size(); ++i) {
    const char c = i < outside.size() ? outside[i] : ' ';
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      word += c;
      continue;
    }
    if (word.size() >= 2 && !same.count(word)) english += word + " ";
    word.clear();
  }
  return english;
}

struct Dialog {
  HWND hwnd = nullptr;
  explicit Dialog(const TemplateSpec& t) {
    hwnd = CreateDialogParamW(GetModuleHandleW(nullptr), Wide(t.name).c_str(), t.child ? Frame() : nullptr, QuietProc, 0);
    // The program translates each dialog as it opens, and makes room; then
    // for the lists the form fills (their widest entries, translated).
    if (hwnd && kLanguageSet) {
      TranslateDialogTexts(hwnd);
      for (const CtlSpec& c : t.controls) {
        if ((c.kind == CtlKind::DropList || c.kind == CtlKind::DropDown) && !c.sample.empty()) {
          SendMessageW(GetDlgItem(hwnd, c.id), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(Tr(c.sample)).c_str()));
        }
      }
      FitFormTexts(hwnd);
    }
  }
  ~Dialog() {
    if (hwnd) DestroyWindow(hwnd);
  }
  HWND Item(int id) const { return GetDlgItem(hwnd, id); }
};

std::vector<HWND> Children(HWND dlg) {
  std::vector<HWND> all;
  for (HWND c = GetWindow(dlg, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) all.push_back(c);
  return all;
}

}  // namespace

// The program's own measures (hostwin/win_translate.h; that header brings
// the forms' IDOK, and these checks use the system's).
int TextWidth(HWND ctl, std::wstring text, bool prefix);
int LineHeight(HWND ctl);

namespace {

// The width of a text (UTF-8) in the control's font, in pixels, measured
// as the program measures it.
int TextWidth(HWND ctl, const std::string& text, bool prefix) { return TextWidth(ctl, Wide(text), prefix); }

// The height of text wrapped at width pixels in the control's font, as a
// static control shows it.
int TextHeight(HWND ctl, const std::string& latin1, int width) {
  const std::wstring w = Wide(latin1);
  HDC dc = GetDC(ctl);
  HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(ctl, WM_GETFONT, 0, 0)));
  RECT r{0, 0, width, 0};
  DrawTextW(dc, w.c_str(), static_cast<int>(w.size()), &r, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX | DT_EXPANDTABS);
  SelectObject(dc, old);
  ReleaseDC(ctl, dc);
  return r.bottom - r.top;
}

RECT ClientRectIn(HWND ctl, HWND dlg) {
  RECT r;
  GetWindowRect(ctl, &r);
  MapWindowPoints(nullptr, dlg, reinterpret_cast<POINT*>(&r), 2);
  return r;
}

class Template : public ::testing::TestWithParam<size_t> {
 protected:
  const TemplateSpec& tmpl() const { return Templates()[GetParam()]; }
};

TEST_P(Template, LoadsByItsNameWithItsCaption) {
  Dialog d(tmpl());
  ASSERT_TRUE(d.hwnd) << tmpl().name << ": no template (error " << GetLastError() << ")";
  const LONG style = StyleOf(d.hwnd);
  EXPECT_FALSE(style & WS_VISIBLE) << "the host shows the dialog itself";
  if (tmpl().child) {
    EXPECT_TRUE(style & WS_CHILD);
    EXPECT_FALSE(style & WS_CAPTION);
    EXPECT_TRUE(GetWindowLongW(d.hwnd, GWL_EXSTYLE) & WS_EX_CONTROLPARENT) << "DS_CONTROL: Tab runs through it";
  } else {
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_EQ((style & WS_CAPTION), WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_EQ(TextOf(d.hwnd), Tr(tmpl().caption));
    EXPECT_EQ(static_cast<bool>(style & WS_THICKFRAME), tmpl().resizable) << "a sizing frame";
    EXPECT_EQ(static_cast<bool>(style & WS_MAXIMIZEBOX), tmpl().resizable) << "a maximise box";
  }
}

TEST_P(Template, HoldsEveryControlItsFormAddresses) {
  Dialog d(tmpl());
  ASSERT_TRUE(d.hwnd);
  const std::map<int, DWORD> styles = TemplateStyles(tmpl().name);
  for (const CtlSpec& c : tmpl().controls) {
    SCOPED_TRACE(tmpl().name + " control " + std::to_string(c.id));
    HWND w = d.Item(c.id);
    ASSERT_TRUE(w) << "missing";
    EXPECT_EQ(ClassOf(w), ClassFor(c.kind));
    ASSERT_TRUE(styles.count(c.id));
    const LONG style = static_cast<LONG>(styles.at(c.id));
    switch (c.kind) {
      case CtlKind::OwnerDraw:
        EXPECT_EQ(style & SS_TYPEMASK, SS_OWNERDRAW);
        break;
      case CtlKind::Static:
        EXPECT_NE(style & SS_TYPEMASK, SS_OWNERDRAW);
        EXPECT_TRUE(style & SS_NOPREFIX) << "filled by the form: its text shows as it stands";
        break;
      case CtlKind::Label:
        EXPECT_FALSE(style & SS_NOPREFIX) << "its mnemonic reaches the control after it";
        break;
      case CtlKind::Group:
        EXPECT_EQ(style & BS_TYPEMASK, BS_GROUPBOX);
        break;
      case CtlKind::Push:
        EXPECT_EQ(style & BS_TYPEMASK, BS_PUSHBUTTON);
        break;
      case CtlKind::DefPush:
        EXPECT_EQ(style & BS_TYPEMASK, BS_DEFPUSHBUTTON);
        break;
      case CtlKind::Check:
        EXPECT_EQ(style & BS_TYPEMASK, BS_AUTOCHECKBOX);
        break;
      case CtlKind::Edit:
        EXPECT_TRUE(style & ES_AUTOHSCROLL);
        break;
      case CtlKind::DropList:
        EXPECT_EQ(style & 3, CBS_DROPDOWNLIST);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_FALSE(style & CBS_SORT) << "an entry's position is the stored code";
        break;
      case CtlKind::DropDown:
        EXPECT_EQ(style & 3, CBS_DROPDOWN);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_FALSE(style & CBS_SORT) << "an entry's position is the stored code";
        break;
      case CtlKind::ChannelList:
        EXPECT_TRUE(style & LBS_USETABSTOPS);
        EXPECT_TRUE(style & LBS_NOTIFY);
        EXPECT_TRUE(style & WS_VSCROLL);
        EXPECT_FALSE(style & LBS_SORT) << "a line's position is its channel";
        EXPECT_EQ(static_cast<bool>(style & LBS_EXTENDEDSEL), c.multiSelect) << "Shift and Ctrl select lines";
        break;
    }
    // A text the form fills starts as the template's (empty, or the first
    // value the form shows).
    if (!c.text.empty() || c.kind == CtlKind::Static) {
      EXPECT_EQ(TextOf(w), Tr(c.text));
    }
    const bool input = c.kind != CtlKind::Static && c.kind != CtlKind::Label && c.kind != CtlKind::OwnerDraw &&
                       c.kind != CtlKind::Group;
    if (input) {
      EXPECT_EQ(static_cast<bool>(style & WS_TABSTOP), c.tabStop) << "Tab reaches it";
    }
  }
}

TEST_P(Template, FitsTheScreenWithNothingCutOffOrOverlapping) {
  Dialog d(tmpl());
  ASSERT_TRUE(d.hwnd);
  RECT outer;
  GetWindowRect(d.hwnd, &outer);
  int width = outer.right - outer.left, height = outer.bottom - outer.top;
  // The settings form fills the main window under its caption and menu bar.
  if (tmpl().child) height += GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYMENU);
  EXPECT_LE(width, 1024) << tmpl().name;
  EXPECT_LE(height, 768) << tmpl().name;

  RECT client;
  GetClientRect(d.hwnd, &client);
  const std::vector<HWND> kids = Children(d.hwnd);
  const char* language = std::getenv("QUORLIN_TEST_LANGUAGE");
  if (language != nullptr && std::string(language) == "qps") {
    EXPECT_EQ(EnglishOutsideBrackets(TextOf(d.hwnd)), "") << tmpl().name << " caption";
    for (HWND w : kids) EXPECT_EQ(EnglishOutsideBrackets(TextOf(w)), "") << tmpl().name << " \"" << TextOf(w) << "\"";
  }
  for (HWND w : kids) {
    const RECT r = ClientRectIn(w, d.hwnd);
    const std::string what = tmpl().name + " " + ClassOf(w) + " " + std::to_string(GetDlgCtrlID(w)) + " \"" + TextOf(w) + "\"";
    EXPECT_TRUE(r.left >= 0 && r.top >= 0 && r.right <= client.right && r.bottom <= client.bottom)
        << what << " reaches outside the dialog";
    // Controls stand side by side; only group boxes hold others.
    if (IsGroupBox(w)) continue;
    for (HWND v : kids) {
      if (v == w || IsGroupBox(v)) continue;
      const RECT s = ClientRectIn(v, d.hwnd);
      RECT both;
      if (w < v && IntersectRect(&both, &r, &s)) {
        ADD_FAILURE() << what << " overlaps " << ClassOf(v) << " " << GetDlgCtrlID(v) << " \"" << TextOf(v) << "\"";
      }
    }
    // Its own text, in its own font, within its width.
    const std::string cls = ClassOf(w);
    const LONG style = StyleOf(w);
    const int inner = r.right - r.left;
    if (cls == "static" && (style & SS_TYPEMASK) != SS_OWNERDRAW && !(style & SS_ENDELLIPSIS) &&
        r.bottom - r.top < 2 * LineHeight(w)) {
      EXPECT_LE(TextWidth(w, TextOf(w), !(style & SS_NOPREFIX)), inner) << what << " is cut off";
    } else if (cls == "button" && !TextOf(w).empty()) {
      const LONG type = style & BS_TYPEMASK;
      const int room = type == BS_AUTOCHECKBOX ? inner - GetSystemMetrics(SM_CXMENUCHECK) - 4
                       : type == BS_GROUPBOX  ? inner - 12
                                              : inner - 6;
      EXPECT_LE(TextWidth(w, TextOf(w), true), room) << what << " is cut off";
    }
  }
  // What the form puts into its boxes and lists fits them too.
  for (const CtlSpec& c : tmpl().controls) {
    if (c.sample.empty()) continue;
    HWND w = d.Item(c.id);
    ASSERT_TRUE(w);
    RECT r;
    GetClientRect(w, &r);
    int room = r.right - 4;
    if (c.kind == CtlKind::DropList || c.kind == CtlKind::DropDown) room -= GetSystemMetrics(SM_CXVSCROLL) + 2;
    // A text that ends in an ellipsis needs no width; one that wraps onto
    // more lines needs their height.
    if (c.kind == CtlKind::Static && (StyleOf(w) & SS_ENDELLIPSIS)) continue;
    if (c.kind == CtlKind::Static && r.bottom >= 2 * LineHeight(w)) {
      EXPECT_LE(TextHeight(w, Tr(c.sample), r.right), r.bottom)
          << tmpl().name << " " << c.id << " cuts off lines of \"" << c.sample << "\"";
      continue;
    }
    EXPECT_LE(TextWidth(w, Tr(c.sample), false), room) << tmpl().name << " " << c.id << " cuts off \"" << c.sample << "\"";
  }
}

TEST_P(Template, WorksFromTheKeyboardAndNamesItsControls) {
  Dialog d(tmpl());
  ASSERT_TRUE(d.hwnd);
  const std::vector<HWND> kids = Children(d.hwnd);
  std::map<wchar_t, std::string> mnemonics;
  // Alt and a letter of the menu bar must still open its menu: the letters
  // of every menu of the forms' table (File, Edit, Radio, ...).
  if (tmpl().child) {
    for (const MenuDef& menu : MainMenu()) {
      // As the menu bar shows it: in the language of the run.
      const std::wstring title = Wide(Tr(menu.title));
      const size_t amp = title.find(L'&');
      ASSERT_TRUE(amp != std::wstring::npos && amp + 1 < title.size()) << Tr(menu.title) << " has no mnemonic";
      mnemonics[static_cast<wchar_t>(std::towupper(title[amp + 1]))] = std::string("the menu bar's ") + Tr(menu.title);
    }
  }
  int defaults = 0;
  for (size_t i = 0; i < kids.size(); ++i) {
    HWND w = kids[i];
    const std::string what = tmpl().name + " " + ClassOf(w) + " " + std::to_string(GetDlgCtrlID(w)) + " \"" + TextOf(w) + "\"";
    if (ClassOf(w) == "button" && (StyleOf(w) & BS_TYPEMASK) == BS_DEFPUSHBUTTON) ++defaults;
    // A box or list is named by the label or group box right before it,
    // as a screen reader names it.
    if (TakesInput(w)) {
      ASSERT_GT(i, 0u) << what;
      EXPECT_TRUE(IsLabel(kids[i - 1]) || (IsGroupBox(kids[i - 1]) && !TextOf(kids[i - 1]).empty()))
          << what << " has no label before it";
    }
    const bool prefixed = ClassOf(w) == "button" || (ClassOf(w) == "static" && !(StyleOf(w) & SS_NOPREFIX));
    if (!prefixed) continue;
    const std::wstring t = Wide(TextOf(w));
    // Every check box with a text, and every label of a box the user can
    // reach with Tab, has a mnemonic of its own.
    const UINT type = StyleOf(w) & BS_TYPEMASK;
    const bool check = ClassOf(w) == "button" && (type == BS_AUTOCHECKBOX || type == BS_CHECKBOX ||
                                                  type == BS_AUTO3STATE || type == BS_3STATE);
    const bool labelOfBox = ClassOf(w) == "static" && i + 1 < kids.size() && TakesInput(kids[i + 1]) &&
                            (StyleOf(kids[i + 1]) & WS_TABSTOP);
    if ((check || labelOfBox) && !t.empty()) {
      EXPECT_NE(t.find(L'&'), std::wstring::npos) << what << " has no mnemonic";
    }
    for (size_t k = 0; k + 1 < t.size(); ++k) {
      if (t[k] != L'&') continue;
      if (t[k + 1] == L'&') {
        ++k;
        continue;
      }
      const wchar_t m = static_cast<wchar_t>(std::towupper(t[k + 1]));
      auto [it, fresh] = mnemonics.emplace(m, what);
      EXPECT_TRUE(fresh) << what << " and " << it->second << " share the mnemonic " << static_cast<char>(m);
      // A label's mnemonic moves to the control after it.
      if (ClassOf(w) == "static") {
        ASSERT_LT(i + 1, kids.size()) << what;
        EXPECT_TRUE(StyleOf(kids[i + 1]) & WS_TABSTOP) << what << " is not followed by its control";
      }
      break;
    }
  }
  EXPECT_LE(defaults, 1) << tmpl().name << ": Enter presses one default button";
}

INSTANTIATE_TEST_SUITE_P(AllDialogs, Template, ::testing::Range<size_t>(0, Templates().size()),
                         [](const ::testing::TestParamInfo<size_t>& p) { return Templates()[p.param].name; });

TEST(ResourceFiles, IconHasTheFourSizes) {
  HMODULE self = GetModuleHandleW(nullptr);
  const wchar_t* const names[] = {MAKEINTRESOURCEW(IDI_QUORLIN), L"Quorlin", L"Ft50Icon"};
  for (const wchar_t* name : names) {
    HRSRC res = FindResourceW(self, name, RT_GROUP_ICON);
    ASSERT_TRUE(res);
    const BYTE* dir = static_cast<const BYTE*>(LockResource(LoadResource(self, res)));
    ASSERT_TRUE(dir);
    WORD count;
    std::memcpy(&count, dir + 4, 2);
    std::set<int> sizes;
    for (WORD k = 0; k < count; ++k) sizes.insert(dir[6 + 14 * k] == 0 ? 256 : dir[6 + 14 * k]);
    EXPECT_EQ(sizes, (std::set<int>{16, 32, 48, 256}));
  }
  HICON small = static_cast<HICON>(LoadImageW(self, MAKEINTRESOURCEW(IDI_QUORLIN), IMAGE_ICON, 16, 16, 0));
  EXPECT_TRUE(small);
  if (small) DestroyIcon(small);
}

TEST(ResourceFiles, VersionIsTheProjects) {
  wchar_t path[MAX_PATH];
  GetModuleFileNameW(nullptr, path, MAX_PATH);
  DWORD handle = 0;
  const DWORD size = GetFileVersionInfoSizeW(path, &handle);
  ASSERT_GT(size, 0u);
  std::vector<BYTE> data(size);
  ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, data.data()));
  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT len = 0;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\", reinterpret_cast<void**>(&fixed), &len));
  const std::string version = QUORLIN_PROJECT_VERSION;  // "1.07"
  const int major = std::stoi(version.substr(0, version.find('.')));
  const int minor = std::stoi(version.substr(version.find('.') + 1));
  EXPECT_EQ(HIWORD(fixed->dwFileVersionMS), major);
  EXPECT_EQ(LOWORD(fixed->dwFileVersionMS), minor);
  wchar_t* text = nullptr;
  ASSERT_TRUE(VerQueryValueW(data.data(), L"\\StringFileInfo\\040904B0\\ProductVersion", reinterpret_cast<void**>(&text), &len));
  EXPECT_EQ(Narrow(text), version);
}

TEST(ResourceFiles, ManifestAsksForCommonControls6AndPerMonitorDpi) {
  HMODULE self = GetModuleHandleW(nullptr);
  HRSRC res = FindResourceW(self, MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24));
  ASSERT_TRUE(res);
  const std::string xml(static_cast<const char*>(LockResource(LoadResource(self, res))), SizeofResource(self, res));
  EXPECT_NE(xml.find("Microsoft.Windows.Common-Controls"), std::string::npos);
  EXPECT_NE(xml.find("version=\"6.0.0.0\""), std::string::npos);
  EXPECT_NE(xml.find("PerMonitorV2, System"), std::string::npos);
  EXPECT_NE(xml.find("level=\"asInvoker\""), std::string::npos);
  EXPECT_EQ(xml.find("activeCodePage"), std::string::npos) << "the program needs no UTF-8 code page";
  // And Windows took it: the dialogs' buttons are those of the common
  // controls' version 6, which knows its ideal size (the system's own
  // button class does not).
  InitCommonControls();
  Dialog about(Templates()[1]);
  ASSERT_TRUE(about.hwnd);
  SIZE ideal{};
  EXPECT_TRUE(SendMessageW(about.Item(IDOK), BCM_GETIDEALSIZE, 0, reinterpret_cast<LPARAM>(&ideal)));
}

}  // namespace
