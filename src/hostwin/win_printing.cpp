#include "hostwin/win_printing.h"

#include <commdlg.h>

#include <algorithm>

#include "hostwin/win_lazy.h"
#include "hostwin/win_text.h"

HFONT CreatePrintFont(HDC dc) {
  LOGFONTW lf{};
  lf.lfHeight = -MulDiv(PRINT_FONT_POINTS, GetDeviceCaps(dc, LOGPIXELSY), 72);
  // A fixed-pitch font's average width is its every character's advance.
  lf.lfWidth = MulDiv(1, GetDeviceCaps(dc, LOGPIXELSX), PRINT_CHARS_PER_INCH);
  lf.lfWeight = FW_NORMAL;
  lf.lfCharSet = DEFAULT_CHARSET;
  lf.lfOutPrecision = OUT_TT_PRECIS;
  lf.lfPitchAndFamily = FIXED_PITCH | FF_MODERN;
  lstrcpynW(lf.lfFaceName, L"Courier New", LF_FACESIZE);
  return CreateFontIndirectW(&lf);
}

WinPrinter::~WinPrinter() {
  if (inJob_) AbortDoc(dc_);
  UseContext(nullptr);
}

void WinPrinter::UseContext(HDC dc) {
  if (dc_ && oldFont_) SelectObject(dc_, oldFont_);
  oldFont_ = nullptr;
  if (font_) DeleteObject(font_);
  font_ = nullptr;
  if (dc_) DeleteDC(dc_);
  dc_ = dc;
  SelectPrintFont();
}

void WinPrinter::SelectPrintFont() {
  // Without it the printer's default font is used, which may be
  // proportional or so wide that the lines run off the page.
  if (!dc_) return;
  if (!font_) font_ = CreatePrintFont(dc_);
  if (!font_) return;
  HGDIOBJ old = SelectObject(dc_, font_);
  if (!oldFont_) oldFont_ = old;
}

bool WinPrinter::ChoosePrinter(int& copies) {
  PRINTDLGW pd{};
  pd.lStructSize = sizeof(pd);
  pd.hwndOwner = owner_;
  // All pages, no page numbers or selection to choose from; the copies are
  // printed one by one by the loop.
  pd.Flags = PD_RETURNDC | PD_NOPAGENUMS | PD_NOSELECTION | PD_HIDEPRINTTOFILE;
  pd.nCopies = 1;
  auto* printDlg = LazyFunction<decltype(PrintDlgW)>(L"comdlg32.dll", "PrintDlgW");
  if (!printDlg || !printDlg(&pd)) return false;
  if (pd.hDevMode) GlobalFree(pd.hDevMode);
  if (pd.hDevNames) GlobalFree(pd.hDevNames);
  UseContext(pd.hDC);
  copies = std::max<int>(1, pd.nCopies);
  return dc_ != nullptr;
}

bool WinPrinter::StartJob(const std::string& name) {
  if (!dc_) return false;
  // The job is named by the document's file name.
  const std::wstring wname = WidenPath(name);
  DOCINFOW info{};
  info.cbSize = sizeof(info);
  info.lpszDocName = wname.c_str();
  inJob_ = StartDocW(dc_, &info) > 0;
  failed_ = !inJob_;
  return inJob_;
}

int WinPrinter::LineHeight() {
  TEXTMETRICW tm{};
  if (!dc_ || !GetTextMetricsW(dc_, &tm)) return 0;
  return tm.tmHeight + tm.tmExternalLeading;
}

void WinPrinter::StartPage() {
  if (inJob_ && ::StartPage(dc_) <= 0) failed_ = true;
  // Some printer drivers reset the context at each page.
  if (inJob_) SelectPrintFont();
}

void WinPrinter::EndPage() {
  if (inJob_ && ::EndPage(dc_) <= 0) failed_ = true;
}

void WinPrinter::DrawLine(int x, int y, const std::string& text) {
  if (!inJob_) return;
  const std::wstring w = WidenText(text);
  // Tabs in a line move to the next stop of eight characters.
  TabbedTextOutW(dc_, x, y, w.c_str(), static_cast<int>(w.size()), 0, nullptr, x);
}

bool WinPrinter::EndJob() {
  if (!inJob_) return false;
  inJob_ = false;
  return EndDoc(dc_) > 0 && !failed_;
}

void WinPrinter::AbandonJob() {
  if (inJob_) AbortDoc(dc_);
  inJob_ = false;
}

void WinPrintingWindow::Open(PrintingForm& form) {
  if (main_) EnableWindow(main_, FALSE);
  open_ = dialog_.Open(form, DialogKind::Printing);
  if (open_) {
    // Only Cancel ends a job: the close box is greyed.
    if (HMENU sys = GetSystemMenu(dialog_.View()->Window(), FALSE)) {
      EnableMenuItem(sys, SC_CLOSE, MF_BYCOMMAND | MF_GRAYED);
    }
  }
  Pump();
}

void WinPrintingWindow::SetText(int id, const std::string& text) {
  if (WinFormView* v = dialog_.View()) v->SetText(id, text);
}

void WinPrintingWindow::Close() {
  if (main_) EnableWindow(main_, TRUE);
  dialog_.Close();
  if (open_ && main_) SetActiveWindow(main_);
  open_ = false;
}
