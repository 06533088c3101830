// The printer interface of File Print over any Qt paged device (a QPrinter,
// a QPdfWriter): jobs and pages, the device's resolution and page height,
// and lines drawn in a fixed-pitch font so the channel list's columns line
// up.  Choosing the printer is left to the subclass.
#pragma once

#include <QFont>
#include <QPagedPaintDevice>
#include <QPainter>

#include "forms/print.h"

class QtPagePrinter : public Printer {
 public:
  explicit QtPagePrinter(QPagedPaintDevice& device);

  bool Ready() override { return true; }
  bool StartJob(const std::string& name) override;
  int DpiX() override { return device_.logicalDpiX(); }
  int DpiY() override { return device_.logicalDpiY(); }
  int PageHeight() override { return device_.height(); }
  int LineHeight() override;
  void StartPage() override;
  void EndPage() override {}
  void DrawLine(int x, int y, const std::string& text) override;
  bool EndJob() override;
  void AbandonJob() override;

  // The font lines are drawn in: the platform's fixed-pitch font (the
  // default fonts are proportional, which would break the columns) at
  // PRINT_FONT_POINTS, set PRINT_CHARS_PER_INCH characters to the inch.
  static QFont PrintFont();

 protected:
  QPagedPaintDevice& device_;
  QPainter painter_;
  int pages_ = 0;
};
