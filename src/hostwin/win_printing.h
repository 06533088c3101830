// File Print on Win32: the print dialog and a printer device context behind
// the forms' Printer, and the modeless "Printing" window over the disabled
// main window behind PrintProgress.
#pragma once

#include "hostwin/win32.h"

#include <string>

#include "forms/print.h"
#include "hostwin/win_dialogs.h"

class WinPrinter : public Printer {
 public:
  explicit WinPrinter(HWND owner) : owner_(owner) {}
  ~WinPrinter() override;
  WinPrinter(const WinPrinter&) = delete;
  WinPrinter& operator=(const WinPrinter&) = delete;

  bool ChoosePrinter(int& copies) override;
  // Takes dc (from the print dialog) as the printer, with the print font
  // selected; the printer deletes it.
  void UseContext(HDC dc);
  bool Ready() override { return dc_ != nullptr; }
  bool StartJob(const std::string& name) override;
  int DpiX() override { return dc_ ? GetDeviceCaps(dc_, LOGPIXELSX) : 0; }
  int DpiY() override { return dc_ ? GetDeviceCaps(dc_, LOGPIXELSY) : 0; }
  int PageHeight() override { return dc_ ? GetDeviceCaps(dc_, VERTRES) : 0; }
  int LineHeight() override;
  void StartPage() override;
  void EndPage() override;
  void DrawLine(int x, int y, const std::string& text) override;
  bool EndJob() override;
  void AbandonJob() override;

 private:
  void SelectPrintFont();

  HWND owner_;
  HDC dc_ = nullptr;
  HFONT font_ = nullptr;
  HGDIOBJ oldFont_ = nullptr;
  bool inJob_ = false;
  bool failed_ = false;
};

// The font lines are printed in on dc: fixed-pitch, PRINT_FONT_POINTS high
// and PRINT_CHARS_PER_INCH characters to the inch at dc's resolution.  The
// caller deletes it.
HFONT CreatePrintFont(HDC dc);

class WinPrintingWindow : public PrintProgress {
 public:
  WinPrintingWindow(const WinDialogServices& services, HWND mainWindow)
      : main_(mainWindow), dialog_(services, mainWindow) {}
  ~WinPrintingWindow() override { Close(); }

  void Open(PrintingForm& form) override;
  void SetText(int id, const std::string& text) override;
  void Pump() override { dialog_.Pump(); }
  void Close() override;

 private:
  HWND main_;
  WinModelessDialog dialog_;
  bool open_ = false;
};
