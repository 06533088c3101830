#include "hostwin/win_dialogs.h"
#include "radio/catalog.h"

#include <iterator>
#include <string>
#include <vector>

#include <commctrl.h>
#include <oleacc.h>

#include "forms/clone_dialog.h"
#include "forms/dlg_auto_dial.h"
#include "forms/dlg_edit_memory.h"
#include "forms/dlg_merge_mem.h"
#include "forms/dlg_page_codes.h"
#include "forms/dlg_page_options.h"
#include "forms/dlg_review_write.h"
#include "clone/wire.h"
#include "hostwin/win_text.h"
#include "hostwin/win_translate.h"

namespace {

struct TemplateRow {
  DialogKind kind;
  const wchar_t* name;
  // The dialog's own keys, an accelerator table of the resources.
  const wchar_t* keys = nullptr;
};

constexpr TemplateRow kTemplates[] = {
    {DialogKind::About, L"DLGABOUT"},
    {DialogKind::SetupPort, L"DLGSETUPPORT"},
    {DialogKind::ReadFT50, L"DLGREADFT50"},
    {DialogKind::WriteFT50, L"DLGWRITEFT50"},
    {DialogKind::WriteFT50Done, L"DLGWRITEFT50DONE"},
    {DialogKind::CreateTemplate, L"DLGCREATETEMPLATE"},
    {DialogKind::PageOptions, L"DLGPAGEOPTIONS"},
    {DialogKind::PageCodes, L"DLGPAGECODES"},
    {DialogKind::AutoDial, L"DLGAUTODIAL"},
    {DialogKind::ReviewWrite, L"DLGREVIEWWRITE"},
    {DialogKind::ListMemory, L"DLGLISTMEMORY", L"LISTMEMORYACCEL"},
    {DialogKind::EditMemory, L"DLGEDITMEMORY"},
    {DialogKind::ImportChannels, L"DLGIMPORTCHANNELS"},
    {DialogKind::SortMemory, L"DLGSORTMEMORY"},
    {DialogKind::FindMemory, L"DLGFINDMEMORY"},
    {DialogKind::MergeMem, L"DLGMERGEMEM"},
    {DialogKind::Printing, L"DLGPRINTING"},
};

// Names for screen readers where the template's labels do not give one:
// boxes that follow a group box, two boxes both labelled "Mode", counts
// that would be read by their value, rows labelled by their number only,
// and check boxes without text.
struct AccNameRow {
  DialogKind kind;
  int id;
  std::string name;
};

std::vector<AccNameRow> BuildAccNames() {
  using K = DialogKind;
  std::vector<AccNameRow> rows = {
      {K::EditMemory, IDC_EM_RXMODE, Tr("Receive Mode")},
      {K::EditMemory, IDC_EM_TONEMODE, Tr("Tone Squelch Mode")},
      {K::EditMemory, IDC_EM_SHIFT, Tr("TX Shift")},
      {K::EditMemory, IDC_EM_STEP, Tr("Step Size")},
      {K::EditMemory, IDC_EM_ALPHA, Tr("Alpha Display")},
      {K::EditMemory, IDC_EM_COMMENT, Tr("Comment")},
      {K::EditMemory, IDC_EM_PAGING, Tr("Paging Mode")},
      {K::MergeMem, DlgMergeMem::IDC_MERGE_AVAILABLE, Tr("Available memories")},
      {K::MergeMem, DlgMergeMem::IDC_MERGE_SELECTED, Tr("Selected memories")},
      {K::PageOptions, IDC_PAGE_CWACTIVE, kPageCwActiveLabel},
  };
  for (int n = 1; n <= CODE_ROWS; ++n) {
    rows.push_back({K::PageCodes, IDC_CODE_ROW1 + n - 1, Tr("Page Code ") + std::to_string(n)});
    rows.push_back({K::PageCodes, IDC_DECODE_ROW1 + n - 1, Tr("Decode ") + std::to_string(n)});
  }
  for (int n = 1; n <= 9; ++n) {
    rows.push_back({K::AutoDial, n == 9 ? IDC_DIAL_NUMBER9 : IDC_DIAL_NUMBER1 + n - 1, Tr("Number ") + std::to_string(n)});
  }
  return rows;
}

const std::vector<AccNameRow>& AccNames() {
  static const std::vector<AccNameRow> rows = BuildAccNames();
  return rows;
}

// The progress bar, for screen readers: a progress bar named "Progress"
// whose value is the percentage shown.
constexpr const char* kBarName = N_("Progress");

void NameControls(HWND dialog, DialogKind kind, WinAnnotations& annotations) {
  for (const AccNameRow& row : AccNames()) {
    if (row.kind != kind) continue;
    HWND c = GetDlgItem(dialog, row.id);
    if (!c) continue;
    const std::wstring name = WidenText(row.name);
    annotations.SetText(c, CHILDID_SELF, WinAccProp::Name, name);
    // A combo box's edit field is a window of its own.
    COMBOBOXINFO info{};
    info.cbSize = sizeof(info);
    if (GetComboBoxInfo(c, &info) && info.hwndItem && info.hwndItem != c) {
      annotations.SetText(info.hwndItem, CHILDID_SELF, WinAccProp::Name, name);
    }
  }
}

// The timer that looks at the port for a transfer dialog besides the port's
// own notices, apart from the forms' own timer ids.
constexpr UINT_PTR kPortTimer = 0x5150;
constexpr UINT kPortTimerMs = 50;

}  // namespace

// One dialog on screen: its form, its view and what it needs around it.
struct WinModelessDialog::State {
  const WinDialogServices* services = nullptr;
  Form* form = nullptr;
  // Which dialog, when it was opened as one of the program's.
  DialogKind kind = DialogKind::About;
  bool known = false;
  CloneDialog* transfer = nullptr;
  bool modal = true;
  bool inPortNotice = false;
  std::unique_ptr<WinFormView> view;
  HWND hwnd = nullptr;
  // The dialog's own keys (none for most).
  HACCEL keys = nullptr;
  // A dialog with a sizing frame: its size as the template made it (the
  // smallest it may become), its client area then, and where each control
  // stood then.
  SIZE minSize{};
  SIZE startClient{};
  struct Placed {
    HWND control;
    RECT rect;
    bool grows;   // a list: grows with the window
    bool follows; // beside a list, on its right: moves with its right edge
  };
  std::vector<Placed> placed;
};

namespace {

using DialogState = WinModelessDialog::State;

void HearPort(DialogState& st) {
  if (!st.transfer || st.inPortNotice || st.view->Ended() || st.view->Busy()) return;
  if (!st.services->portHasBytes || !st.services->portHasBytes()) return;
  st.inPortNotice = true;
  st.transfer->OnCommNotify(CN_RECEIVE);
  st.inPortNotice = false;
}

// The dialogs with keys of their own, newest last, and the hook that gives
// them their keys inside the dialog manager's loop.
std::vector<DialogState*>& Keyed() {
  static std::vector<DialogState*> open;
  return open;
}
HHOOK g_keyHook = nullptr;

LRESULT CALLBACK DialogKeysHook(int code, WPARAM wParam, LPARAM lParam) {
  auto* msg = reinterpret_cast<MSG*>(lParam);
  if (code == MSGF_DIALOGBOX && msg && !Keyed().empty()) {
    DialogState* st = Keyed().back();
    // Only for keys typed into that dialog, not into one it opened.
    if (msg->hwnd && GetAncestor(msg->hwnd, GA_ROOT) == st->hwnd && IsWindowEnabled(st->hwnd) &&
        TranslateAcceleratorW(st->hwnd, st->keys, msg)) {
      return TRUE;
    }
  }
  return CallNextHookEx(g_keyHook, code, wParam, lParam);
}

void AddKeys(DialogState& st) {
  if (!st.keys) return;
  if (Keyed().empty()) g_keyHook = SetWindowsHookExW(WH_MSGFILTER, DialogKeysHook, nullptr, GetCurrentThreadId());
  Keyed().push_back(&st);
}

void DropKeys(DialogState& st) {
  if (!st.keys) return;
  std::erase(Keyed(), &st);
  if (Keyed().empty() && g_keyHook) {
    UnhookWindowsHookEx(g_keyHook);
    g_keyHook = nullptr;
  }
}

// A dialog with a sizing frame notes where its controls stand: its list
// boxes grow with the window, the controls to the right of a list move
// with its right edge, everything else keeps its place.
void NoteLayout(DialogState& st) {
  HWND hwnd = st.hwnd;
  if (!(GetWindowLongPtrW(hwnd, GWL_STYLE) & WS_THICKFRAME)) return;
  RECT window{};
  GetWindowRect(hwnd, &window);
  st.minSize = {window.right - window.left, window.bottom - window.top};
  RECT client{};
  GetClientRect(hwnd, &client);
  st.startClient = {client.right, client.bottom};
  std::vector<RECT> lists;
  for (HWND c = GetWindow(hwnd, GW_CHILD); c; c = GetWindow(c, GW_HWNDNEXT)) {
    RECT r{};
    GetWindowRect(c, &r);
    MapWindowPoints(nullptr, hwnd, reinterpret_cast<POINT*>(&r), 2);
    const bool list = ControlKindOf(c) == WinControlKind::ListBox;
    if (list) lists.push_back(r);
    st.placed.push_back({c, r, list, false});
  }
  for (auto& p : st.placed) {
    for (const RECT& l : lists) {
      if (!p.grows && p.rect.left >= l.right) p.follows = true;
    }
  }
}

void FollowSize(const DialogState& st, int width, int height) {
  if (st.placed.empty()) return;
  const int dx = width - st.startClient.cx > 0 ? width - st.startClient.cx : 0;
  const int dy = height - st.startClient.cy > 0 ? height - st.startClient.cy : 0;
  HDWP moves = BeginDeferWindowPos(static_cast<int>(st.placed.size()));
  for (const auto& p : st.placed) {
    if (!moves) break;
    const RECT& r = p.rect;
    if (p.grows) {
      moves = DeferWindowPos(moves, p.control, nullptr, r.left, r.top, r.right - r.left + dx, r.bottom - r.top + dy,
                             SWP_NOZORDER | SWP_NOACTIVATE);
    } else if (p.follows) {
      moves = DeferWindowPos(moves, p.control, nullptr, r.left + dx, r.top, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
  }
  if (moves) EndDeferWindowPos(moves);
  InvalidateRect(st.hwnd, nullptr, TRUE);
}

// The transfer dialogs on screen, newest last.
std::vector<DialogState*>& Transfers() {
  static std::vector<DialogState*> open;
  return open;
}

INT_PTR CALLBACK FormDialogProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* st = reinterpret_cast<DialogState*>(GetWindowLongPtrW(hwnd, DWLP_USER));
  if (message == WM_INITDIALOG) {
    st = reinterpret_cast<DialogState*>(lParam);
    SetWindowLongPtrW(hwnd, DWLP_USER, lParam);
    st->hwnd = hwnd;
    TranslateDialogTexts(hwnd);
    NoteLayout(*st);
    AddKeys(*st);
    st->view = std::make_unique<WinFormView>(hwnd, st->modal);
    WinFormView& v = *st->view;
    Form* form = st->form;
    const WinDialogServices* services = st->services;
    v.command = [form](int id) { form->OnCommand(id); };
    v.notify = [form](int id, Notice n) { form->OnNotify(id, n); };
    v.timer = [form](int id) { form->OnTimer(id); };
    v.close = [form] { form->OnClose(); };
    v.help = services->help;
    v.runner = [services](HWND owner, Form& f, DialogKind kind) { return RunWinDialog(*services, owner, f, kind); };
    // The channel editor names the channel or record it edits in its title.
    if (auto* editor = dynamic_cast<DlgEditMemory*>(form)) SetWindowTextW(hwnd, WidenText(editor->Title()).c_str());
    CenterWinPopup(hwnd, GetWindow(hwnd, GW_OWNER));
    st->transfer = dynamic_cast<CloneDialog*>(st->form);
    if (st->transfer) {
      SetTimer(hwnd, kPortTimer, kPortTimerMs, nullptr);
      Transfers().push_back(st);
    }
    if (st->known) NameControls(hwnd, st->kind, v.Annotations());
    // The review's channel lines are columns: they line up in a fixed-pitch font.
    if (st->kind == DialogKind::ReviewWrite) UseFixedPitchFont(GetDlgItem(hwnd, DlgReviewWrite::IDC_CHANGES));
    if (HWND bar = GetDlgItem(hwnd, IDC_PCBAR); bar && st->transfer) {
      v.Annotations().SetText(bar, CHILDID_SELF, WinAccProp::Name, WidenText(Tr(kBarName)).c_str());
      v.Annotations().SetRole(bar, CHILDID_SELF, ROLE_SYSTEM_PROGRESSBAR);
      v.Annotations().SetText(bar, CHILDID_SELF, WinAccProp::Value, L"0%");
    }
    const bool focused = form->OnInit(v);
    FitFormTexts(hwnd);
    return focused ? FALSE : TRUE;
  }
  if (!st || !st->view) return FALSE;
  WinFormView& v = *st->view;
  switch (message) {
    case WM_COMMAND:
      return v.HandleCommand(wParam, lParam) ? TRUE : FALSE;
    case WM_TIMER:
      if (wParam == kPortTimer) {
        HearPort(*st);
      } else {
        v.HandleTimer(wParam);
      }
      return TRUE;
    case WM_APP_FOCUSIN:
    case WM_APP_FOCUSOUT:
      v.HandleFocusMessage(message, wParam, lParam);
      return TRUE;
    case WM_CLOSE:
      v.UserClose();
      return TRUE;
    case WM_HELP:
      // F1 is the Help button, where the dialog has one.
      if (HWND help = GetDlgItem(hwnd, IDHELP); help && IsWindowEnabled(help)) v.UserCommand(IDHELP);
      return TRUE;
    case WM_DRAWITEM: {
      auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(lParam);
      if (!item || wParam != IDC_PCBAR || !st->transfer) return FALSE;
      DrawPcBar(item->hDC, item->rcItem, &st->transfer->Bar());
      // Screen readers read the bar's text, as they read a standard
      // progress bar's value.
      const PcBar& bar = st->transfer->Bar();
      const std::wstring text = WidenText(bar.IsOpen() ? bar.Text() : std::string("0%"));
      wchar_t now[16] = {};
      GetWindowTextW(item->hwndItem, now, 15);
      if (text != now) {
        SetWindowTextW(item->hwndItem, text.c_str());
        v.Annotations().SetText(item->hwndItem, CHILDID_SELF, WinAccProp::Value, text);
        NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, item->hwndItem, OBJID_CLIENT, CHILDID_SELF);
      }
      return TRUE;
    }
    case WM_SIZE:
      if (wParam != SIZE_MINIMIZED) FollowSize(*st, LOWORD(lParam), HIWORD(lParam));
      return FALSE;
    case WM_GETMINMAXINFO:
      if (!st->placed.empty()) {
        auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
        info->ptMinTrackSize = {st->minSize.cx, st->minSize.cy};
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      v.Annotations().ClearAll();
      KillTimer(hwnd, kPortTimer);
      std::erase(Transfers(), st);
      DropKeys(*st);
      return FALSE;
    default:
      return FALSE;
  }
}

}  // namespace

void TellTransferDialog() {
  if (!Transfers().empty()) HearPort(*Transfers().back());
}

const wchar_t* DialogTemplateName(DialogKind kind) {
  for (const TemplateRow& row : kTemplates) {
    if (row.kind == kind) return row.name;
  }
  return nullptr;
}

HACCEL DialogKeysOf(HINSTANCE instance, DialogKind kind) {
  for (const TemplateRow& row : kTemplates) {
    if (row.kind == kind && row.keys) return LoadAcceleratorsW(instance, row.keys);
  }
  return nullptr;
}

int RunWinDialog(const WinDialogServices& services, HWND owner, Form& form, DialogKind kind) {
  const wchar_t* name = DialogTemplateName(kind);
  if (!name) return -1;
  DialogState st;
  st.services = &services;
  st.form = &form;
  st.modal = true;
  st.keys = DialogKeysOf(services.instance, kind);
  st.kind = kind;
  st.known = true;
  const INT_PTR r = DialogBoxParamW(services.instance, name, owner, FormDialogProc, reinterpret_cast<LPARAM>(&st));
  if (!st.view) return -1;  // the template could not be made
  (void)r;
  return st.view->Ended() ? st.view->Result() : -1;
}

void UseFixedPitchFont(HWND control) {
  if (!control) return;
  // One font for the run, made at the size of the dialog's own.
  static const HFONT fixed = [control] {
    LOGFONTW lf{};
    auto* dialogFont = reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0));
    if (!dialogFont || !GetObjectW(dialogFont, sizeof lf, &lf)) lf.lfHeight = -11;
    lf.lfWidth = 0;
    lf.lfWeight = FW_NORMAL;
    lf.lfItalic = FALSE;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfOutPrecision = OUT_TT_PRECIS;
    lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
    lstrcpynW(lf.lfFaceName, L"Courier New", LF_FACESIZE);
    return CreateFontIndirectW(&lf);
  }();
  if (fixed) SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(fixed), FALSE);
}

void DrawPcBar(HDC dc, const RECT& client, const PcBar* bar) {
  const int w = client.right - client.left;
  const int h = client.bottom - client.top;
  if (w <= 0 || h <= 0) return;
  const bool open = bar && bar->IsOpen();
  const bool picture = !open || bar->HasPicture();
  const int percent = open ? bar->Percent() : 0;
  const int fill = open ? bar->Fill() : 0;

  // Drawn off screen first, so the bar does not flicker while it grows.
  HDC mem = CreateCompatibleDC(dc);
  HBITMAP bits = CreateCompatibleBitmap(dc, w, h);
  HGDIOBJ oldBits = SelectObject(mem, bits);
  HGDIOBJ oldFont = SelectObject(mem, reinterpret_cast<HGDIOBJ>(SendMessageW(WindowFromDC(dc), WM_GETFONT, 0, 0)));
  const COLORREF blue = RGB(0, 0, 255);
  const COLORREF white = RGB(255, 255, 255);

  RECT all{0, 0, w, h};
  HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
  FillRect(mem, &all, face);
  // Outline through (0,0), (w-1,0), (w-1,h-1), (0,h-1).
  HBRUSH black = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
  FrameRect(mem, &all, black);
  RECT inner{1, 1, w - 1, h - 1};
  if (picture && inner.right > inner.left && inner.bottom > inner.top) {
    const std::wstring text = std::to_wstring(percent) + L"%";
    HBRUSH whiteBrush = CreateSolidBrush(white);
    HBRUSH blueBrush = CreateSolidBrush(blue);
    FillRect(mem, &inner, whiteBrush);
    SetBkMode(mem, TRANSPARENT);
    SetTextColor(mem, blue);
    RECT t = inner;
    DrawTextW(mem, text.c_str(), -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (fill > 0) {
      RECT strip{1, 1, 1 + (fill < inner.right - 1 ? fill : inner.right - 1), h - 1};
      HRGN clip = CreateRectRgnIndirect(&strip);
      SelectClipRgn(mem, clip);
      FillRect(mem, &strip, blueBrush);
      SetTextColor(mem, white);
      t = inner;
      DrawTextW(mem, text.c_str(), -1, &t, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
      SelectClipRgn(mem, nullptr);
      DeleteObject(clip);
    }
    DeleteObject(whiteBrush);
    DeleteObject(blueBrush);
  }
  BitBlt(dc, client.left, client.top, w, h, mem, 0, 0, SRCCOPY);
  SelectObject(mem, oldFont);
  SelectObject(mem, oldBits);
  DeleteObject(bits);
  DeleteDC(mem);
}

// ---------------------------------------------------------------- modeless

WinModelessDialog::WinModelessDialog(const WinDialogServices& services, HWND owner)
    : services_(services), owner_(owner) {}

WinModelessDialog::~WinModelessDialog() { Close(); }

bool WinModelessDialog::Open(Form& form, DialogKind kind) {
  const wchar_t* name = DialogTemplateName(kind);
  if (!name) return false;
  kind_ = kind;
  known_ = true;
  const bool opened = Open(form, name);
  known_ = false;
  return opened;
}

bool WinModelessDialog::Open(Form& form, const wchar_t* name) {
  Close();
  state_ = std::make_unique<State>();
  state_->services = &services_;
  state_->form = &form;
  state_->modal = false;
  state_->kind = kind_;
  state_->known = known_;
  window_ = CreateDialogParamW(services_.instance, name, owner_, FormDialogProc,
                               reinterpret_cast<LPARAM>(state_.get()));
  if (!window_) {
    state_.reset();
    return false;
  }
  ShowWindow(window_, SW_SHOW);
  UpdateWindow(window_);
  return true;
}

WinFormView* WinModelessDialog::View() { return state_ ? state_->view.get() : nullptr; }

void WinModelessDialog::Pump() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    if (msg.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(msg.wParam));
      return;
    }
    if (window_ && IsDialogMessageW(window_, &msg)) continue;
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

void WinModelessDialog::Close() {
  if (window_) DestroyWindow(window_);
  window_ = nullptr;
  state_.reset();
}
