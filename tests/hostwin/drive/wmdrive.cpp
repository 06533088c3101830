// wmdrive: drives another program's windows with window messages, as
// Windows UI-automation tools do, for the tests of quorlin.exe under Wine.
//
//   wmdrive.exe COMMAND...          each argument is one command
//   wmdrive.exe -f SCRIPT           one command per line ("#" starts a comment)
//
// A command is a word and its arguments; the last argument takes the rest of
// the line, so titles and texts need no quotes.  "\n" and "\t" in a text
// stand for a line break and a tab, "\\" for a backslash.
//
//   timeout SECONDS        how long window waits and expectations poll (10)
//   window TITLE           waits for a visible top-level window titled TITLE
//                          (a trailing "*" matches any end) and works on it
//   gone TITLE             waits until no visible window has that title
//   text ID                prints the text of control ID (WM_GETTEXT; 0 is
//                          the window itself)
//   expect ID TEXT         waits until control ID shows TEXT
//   settext ID TEXT        sets control ID's text (WM_SETTEXT)
//   focus ID               moves the dialog's focus to control ID
//   click ID               presses button ID (BM_CLICK)
//   checked ID 0|1|2       expects button ID's check state (BM_GETCHECK)
//   enabled ID 0|1         expects control ID to be enabled or not
//   listsel ID INDEX       selects a list box line (LB_SETCURSEL, or LB_SETSEL
//                          on a list of several selected lines; LBN_SELCHANGE)
//   listopen ID            a double click on the selected line (LBN_DBLCLK)
//   listcount ID N         expects the list box to hold N lines
//   listexpect ID INDEX TEXT   waits until line INDEX of a list box is TEXT
//   listtext ID INDEX      prints line INDEX of a list box (LB_GETTEXT)
//   combosel ID INDEX      selects a combo box entry (CB_SETCURSEL, CBN_SELCHANGE)
//   comboexpect ID INDEX   expects the combo box's selection
//   command ID             sends the window a menu command (WM_COMMAND)
//   close                  asks the window to close (WM_CLOSE)
//   dump                   prints the window's controls: id, class, text
//   sleep MS               waits MS milliseconds
//
// Messages that start something modal are posted, not sent, so the driver
// never waits inside the other program's dialog.  Exit code 0 when every
// command did what it says, 1 at the first that did not (with a line on
// standard error), 2 for a command it does not know.
#include <windows.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double g_timeout = 10.0;
HWND g_window = nullptr;
std::wstring g_title;

std::wstring Widen(const std::string& s) {
  if (s.empty()) return {};
  int n = MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), nullptr, 0);
  std::wstring w(static_cast<size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, s.data(), static_cast<int>(s.size()), w.data(), n);
  return w;
}

std::string Narrow(const std::wstring& w) {
  if (w.empty()) return {};
  int n = WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), nullptr, 0, nullptr, nullptr);
  std::string s(static_cast<size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, w.data(), static_cast<int>(w.size()), s.data(), n, nullptr, nullptr);
  return s;
}

// "\n", "\t" and "\\" in a command's text.
std::wstring Unescape(const std::wstring& in) {
  std::wstring out;
  for (size_t i = 0; i < in.size(); ++i) {
    if (in[i] == L'\\' && i + 1 < in.size()) {
      wchar_t c = in[i + 1];
      if (c == L'n') { out += L"\r\n"; ++i; continue; }
      if (c == L't') { out += L'\t'; ++i; continue; }
      if (c == L'\\') { out += L'\\'; ++i; continue; }
    }
    out += in[i];
  }
  return out;
}

// What the user sees as a line break: edit controls and message boxes hold
// "\r\n" or "\n"; both print as "\n".
std::string Shown(const std::wstring& w) {
  std::wstring t;
  for (wchar_t c : w) {
    if (c != L'\r') t += c;
  }
  return Narrow(t);
}

bool SameText(const std::wstring& a, const std::wstring& b) { return Shown(a) == Shown(b); }

bool TitleMatches(const std::wstring& title, const std::wstring& pattern) {
  if (!pattern.empty() && pattern.back() == L'*') {
    return title.compare(0, pattern.size() - 1, pattern, 0, pattern.size() - 1) == 0;
  }
  return title == pattern;
}

// WM_GETTEXT, which (unlike GetWindowText) reads another process's controls.
std::wstring TextOf(HWND w) {
  DWORD_PTR len = 0;
  if (!SendMessageTimeoutW(w, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, 5000, &len)) return {};
  std::wstring buf(static_cast<size_t>(len) + 1, L'\0');
  DWORD_PTR got = 0;
  SendMessageTimeoutW(w, WM_GETTEXT, buf.size(), reinterpret_cast<LPARAM>(buf.data()), SMTO_ABORTIFHUNG, 5000,
                      &got);
  buf.resize(static_cast<size_t>(got));
  return buf;
}

struct FindTop {
  const std::wstring* pattern;
  HWND found;
};

BOOL CALLBACK FindTopProc(HWND w, LPARAM lp) {
  auto* f = reinterpret_cast<FindTop*>(lp);
  if (!IsWindowVisible(w)) return TRUE;
  if (TitleMatches(TextOf(w), *f->pattern)) {
    f->found = w;
    return FALSE;
  }
  return TRUE;
}

HWND FindTopLevel(const std::wstring& pattern) {
  FindTop f{&pattern, nullptr};
  EnumWindows(FindTopProc, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

struct FindChild {
  int id;
  HWND direct;
  HWND found;
};

// A control by its id: the window's own children first, then those of a
// child dialog (the main window's settings form).
BOOL CALLBACK FindChildProc(HWND w, LPARAM lp) {
  auto* f = reinterpret_cast<FindChild*>(lp);
  if (GetDlgCtrlID(w) != f->id) return TRUE;
  if (GetParent(w) == f->direct) {
    f->found = w;
    return FALSE;
  }
  if (!f->found) f->found = w;
  return TRUE;
}

bool Fail(const std::string& what) {
  std::fprintf(stderr, "wmdrive: %s\n", what.c_str());
  return false;
}

std::string TitleForMessages() { return "\"" + Narrow(g_title) + "\""; }

HWND Control(int id) {
  if (!g_window) return nullptr;
  if (id == 0) return g_window;
  FindChild f{id, g_window, nullptr};
  EnumChildWindows(g_window, FindChildProc, reinterpret_cast<LPARAM>(&f));
  return f.found;
}

// Polls test() until it holds or the timeout passes.
template <class Test>
bool Poll(Test test) {
  const auto end = Clock::now() + std::chrono::milliseconds(static_cast<long>(g_timeout * 1000));
  for (;;) {
    if (test()) return true;
    if (Clock::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

LRESULT Send(HWND w, UINT msg, WPARAM wp, LPARAM lp) {
  DWORD_PTR result = 0;
  SendMessageTimeoutW(w, msg, wp, lp, SMTO_ABORTIFHUNG, 5000, &result);
  return static_cast<LRESULT>(result);
}

// Tells the control's parent what a user's change would have told it.
void Notify(HWND ctl, int code) {
  PostMessageW(GetParent(ctl), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(ctl), code), reinterpret_cast<LPARAM>(ctl));
}

std::wstring ListLine(HWND list, int index, UINT lenMsg, UINT textMsg) {
  LRESULT len = Send(list, lenMsg, static_cast<WPARAM>(index), 0);
  if (len < 0) return L"\x1f(no such line)";
  std::wstring buf(static_cast<size_t>(len) + 1, L'\0');
  LRESULT got = Send(list, textMsg, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buf.data()));
  buf.resize(got < 0 ? 0 : static_cast<size_t>(got));
  return buf;
}

struct Args {
  std::wstring word;
  std::wstring rest;
};

// Splits "WORD REST" at the first run of blanks.
Args Split(const std::wstring& line) {
  size_t a = line.find_first_not_of(L" \t");
  if (a == std::wstring::npos) return {};
  size_t b = line.find_first_of(L" \t", a);
  if (b == std::wstring::npos) return {line.substr(a), L""};
  size_t c = line.find_first_not_of(L" \t", b);
  return {line.substr(a, b - a), c == std::wstring::npos ? L"" : line.substr(c)};
}

bool ToInt(const std::wstring& s, int& out) {
  if (s.empty()) return false;
  wchar_t* end = nullptr;
  long v = std::wcstol(s.c_str(), &end, 10);
  if (*end != L'\0') return false;
  out = static_cast<int>(v);
  return true;
}

// "ID REST" with ID a number; the control must exist.
bool ControlArg(const std::wstring& text, HWND& ctl, int& id, std::wstring& rest) {
  Args a = Split(text);
  if (!ToInt(a.word, id)) return Fail("not a control id: '" + Narrow(a.word) + "'");
  rest = a.rest;
  if (!g_window) return Fail("no window chosen (use: window TITLE)");
  if (!Poll([&] { return (ctl = Control(id)) != nullptr; })) {
    return Fail("no control " + std::to_string(id) + " in " + TitleForMessages());
  }
  return true;
}

BOOL CALLBACK DumpProc(HWND w, LPARAM) {
  wchar_t cls[64] = {};
  GetClassNameW(w, cls, 64);
  std::printf("%d\t%s\t%s%s\t%s\n", GetDlgCtrlID(w), Narrow(cls).c_str(), IsWindowVisible(w) ? "" : "hidden ",
              IsWindowEnabled(w) ? "enabled" : "disabled", Shown(TextOf(w)).c_str());
  return TRUE;
}

bool Run(const std::wstring& line);

bool RunCommand(const std::wstring& word, const std::wstring& rest) {
  HWND ctl = nullptr;
  int id = 0;
  std::wstring arg;
  if (word == L"timeout") {
    g_timeout = std::wcstod(rest.c_str(), nullptr);
    return g_timeout > 0 || Fail("timeout needs a number of seconds");
  }
  if (word == L"window") {
    HWND w = nullptr;
    if (!Poll([&] { return (w = FindTopLevel(rest)) != nullptr; })) {
      return Fail("no window \"" + Narrow(rest) + "\" appeared");
    }
    g_window = w;
    g_title = rest;
    return true;
  }
  if (word == L"gone") {
    if (!Poll([&] { return FindTopLevel(rest) == nullptr; })) {
      return Fail("window \"" + Narrow(rest) + "\" is still open");
    }
    return true;
  }
  if (word == L"sleep") {
    std::this_thread::sleep_for(std::chrono::milliseconds(std::wcstol(rest.c_str(), nullptr, 10)));
    return true;
  }
  if (word == L"command") {
    if (!ToInt(rest, id)) return Fail("command needs an id");
    if (!g_window) return Fail("no window chosen (use: window TITLE)");
    PostMessageW(g_window, WM_COMMAND, MAKEWPARAM(id, 0), 0);
    return true;
  }
  if (word == L"close") {
    if (!g_window) return Fail("no window chosen (use: window TITLE)");
    PostMessageW(g_window, WM_CLOSE, 0, 0);
    return true;
  }
  if (word == L"dump") {
    if (!g_window) return Fail("no window chosen (use: window TITLE)");
    std::printf("0\twindow\t\t%s\n", Shown(TextOf(g_window)).c_str());
    EnumChildWindows(g_window, DumpProc, 0);
    std::fflush(stdout);
    return true;
  }
  // Everything below names a control.
  if (word == L"text") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    std::printf("%s\n", Shown(TextOf(ctl)).c_str());
    std::fflush(stdout);
    return true;
  }
  if (word == L"expect") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    const std::wstring want = Unescape(arg);
    if (!Poll([&] { return SameText(TextOf(ctl), want); })) {
      return Fail("control " + std::to_string(id) + " of " + TitleForMessages() + " shows \"" + Shown(TextOf(ctl)) +
                  "\", not \"" + Shown(want) + "\"");
    }
    return true;
  }
  if (word == L"settext") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    const std::wstring text = Unescape(arg);
    Send(ctl, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
    return true;
  }
  if (word == L"focus") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    PostMessageW(GetParent(ctl), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(ctl), TRUE);
    return true;
  }
  if (word == L"click") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    if (!Poll([&] { return IsWindowEnabled(ctl) != FALSE; })) {
      return Fail("button " + std::to_string(id) + " of " + TitleForMessages() + " stays disabled");
    }
    PostMessageW(ctl, BM_CLICK, 0, 0);
    return true;
  }
  if (word == L"checked" || word == L"enabled" || word == L"listcount" || word == L"comboexpect") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    int want = 0;
    if (!ToInt(arg, want)) return Fail(Narrow(word) + " needs a number");
    auto value = [&]() -> int {
      if (word == L"checked") return static_cast<int>(Send(ctl, BM_GETCHECK, 0, 0));
      if (word == L"enabled") return IsWindowEnabled(ctl) ? 1 : 0;
      if (word == L"listcount") return static_cast<int>(Send(ctl, LB_GETCOUNT, 0, 0));
      return static_cast<int>(Send(ctl, CB_GETCURSEL, 0, 0));
    };
    if (!Poll([&] { return value() == want; })) {
      return Fail(Narrow(word) + " of control " + std::to_string(id) + " in " + TitleForMessages() + " is " +
                  std::to_string(value()) + ", not " + std::to_string(want));
    }
    return true;
  }
  if (word == L"listsel" || word == L"combosel") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    int index = 0;
    if (!ToInt(arg, index)) return Fail(Narrow(word) + " needs a line number");
    const bool list = word == L"listsel";
    // A list box of several selected lines takes no LB_SETCURSEL: the line
    // alone is selected and becomes the caret line, as a click makes it.
    const bool several = list && (GetWindowLongW(ctl, GWL_STYLE) & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
    LRESULT r = 0;
    if (several) {
      if (index >= static_cast<int>(Send(ctl, LB_GETCOUNT, 0, 0))) {
        r = LB_ERR;
      } else {
        Send(ctl, LB_SETSEL, FALSE, static_cast<LPARAM>(-1));
        if (index >= 0) {
          r = Send(ctl, LB_SETSEL, TRUE, static_cast<LPARAM>(index));
          Send(ctl, LB_SETCARETINDEX, static_cast<WPARAM>(index), FALSE);
        }
      }
    } else {
      r = Send(ctl, list ? LB_SETCURSEL : CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    }
    if (r == LB_ERR && index >= 0) {
      return Fail("control " + std::to_string(id) + " of " + TitleForMessages() + " has no line " +
                  std::to_string(index));
    }
    Notify(ctl, list ? LBN_SELCHANGE : CBN_SELCHANGE);
    return true;
  }
  if (word == L"listopen") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    Notify(ctl, LBN_DBLCLK);
    return true;
  }
  if (word == L"listtext" || word == L"listexpect") {
    if (!ControlArg(rest, ctl, id, arg)) return false;
    Args a = Split(arg);
    int index = 0;
    if (!ToInt(a.word, index)) return Fail(Narrow(word) + " needs a line number");
    auto line = [&] { return ListLine(ctl, index, LB_GETTEXTLEN, LB_GETTEXT); };
    if (word == L"listtext") {
      std::printf("%s\n", Shown(line()).c_str());
      std::fflush(stdout);
      return true;
    }
    const std::wstring want = Unescape(a.rest);
    if (!Poll([&] { return SameText(line(), want); })) {
      return Fail("line " + std::to_string(index) + " of list " + std::to_string(id) + " in " + TitleForMessages() +
                  " is \"" + Shown(line()) + "\", not \"" + Shown(want) + "\"");
    }
    return true;
  }
  std::fprintf(stderr, "wmdrive: unknown command '%s'\n", Narrow(word).c_str());
  std::exit(2);
}

bool Run(const std::wstring& line) {
  Args a = Split(line);
  if (a.word.empty() || a.word[0] == L'#') return true;
  return RunCommand(a.word, a.rest);
}

}  // namespace

int main() {
  int argc = 0;
  wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
  std::vector<std::wstring> commands;
  for (int i = 1; i < argc; ++i) {
    std::wstring a = argv[i];
    if (a == L"-f" && i + 1 < argc) {
      std::ifstream in(std::filesystem::path(argv[++i]), std::ios::binary);
      if (!in) {
        std::fprintf(stderr, "wmdrive: cannot read %s\n", Narrow(argv[i]).c_str());
        return 2;
      }
      std::string line;
      while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        commands.push_back(Widen(line));
      }
    } else {
      commands.push_back(a);
    }
  }
  LocalFree(argv);
  for (const std::wstring& c : commands) {
    if (!Run(c)) {
      std::fprintf(stderr, "wmdrive: at \"%s\"\n", Narrow(c).c_str());
      return 1;
    }
  }
  return 0;
}
