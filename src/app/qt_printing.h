// File Print on the desktop: the printer chosen in the platform's print
// dialog (which offers printing to a PDF file where the platform has that),
// and the modeless "Printing" window over the disabled main window.
#pragma once

#include <functional>
#include <memory>

#include <QPointer>
#include <QPrinter>
#include <QWidget>

#include "forms/print.h"
#include "hostqt/qt_page_printer.h"

class QtFormDialog;

class QtDialogPrinter : public QtPagePrinter {
 public:
  explicit QtDialogPrinter(QWidget* owner);

  // The print dialog; true when the user chose a printer.  Tests replace it
  // to set up a printer without the dialog.
  std::function<bool(QPrinter& printer)> choose;

  bool ChoosePrinter(int& copies) override;
  bool Ready() override { return printer_.isValid(); }
  bool StartJob(const std::string& name) override;
  void AbandonJob() override;
  QPrinter& printer() { return printer_; }

 private:
  bool RunPrintDialog(QPrinter& printer);
  QWidget* owner_;
  QPrinter printer_;
};

class QtPrintingWindow : public PrintProgress {
 public:
  explicit QtPrintingWindow(QWidget* mainWindow);
  ~QtPrintingWindow() override;

  void Open(PrintingForm& form) override;
  void SetText(int id, const std::string& text) override;
  void Pump() override;
  void Close() override;

  // The window while a job runs (nullptr otherwise).
  QtFormDialog* window() const { return dialog_.get(); }
  // Called on every Pump, for tests that act while a job runs.
  std::function<void()> onPump;

 private:
  QPointer<QWidget> main_;
  std::unique_ptr<QtFormDialog> dialog_;
};
