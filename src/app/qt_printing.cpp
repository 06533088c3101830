#include "app/qt_printing.h"

#include <QCoreApplication>
#include <QFile>
#include <QPrintDialog>
#include <QTimer>

#include "app/dialog_table.h"
#include "app/qt_form_dialog.h"
#include "app/qt_text.h"

QtDialogPrinter::QtDialogPrinter(QWidget* owner)
    : QtPagePrinter(printer_), owner_(owner), printer_(QPrinter::HighResolution) {
  choose = [this](QPrinter& p) { return RunPrintDialog(p); };
}

bool QtDialogPrinter::RunPrintDialog(QPrinter& printer) {
  QPrintDialog dialog(&printer, owner_);
  // One copy to start with, all pages, no page numbers or selection to
  // choose from, copies collated.
  printer.setCopyCount(1);
  printer.setCollateCopies(true);
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
  // Qt's own dialog on Linux enables its page choices ("Pages from ... to",
  // the current page, the selection) when it shows itself, whatever the
  // options say; every page is printed, so they are turned off once the
  // dialog is up.  (A platform's native
  // dialog has no such widgets and keeps to the options.)
  QTimer::singleShot(0, &dialog, [&dialog] {
    for (const char* name :
         {"printRange", "from", "to", "pagesRadioButton", "pagesLineEdit", "printCurrentPage", "printSelection"}) {
      if (auto* w = dialog.findChild<QWidget*>(QLatin1String(name))) w->setEnabled(false);
    }
  });
  return dialog.exec() == QDialog::Accepted;
}

bool QtDialogPrinter::ChoosePrinter(int& copies) {
  if (!choose(printer_)) return false;
  // The loop prints every copy itself, so the printer is asked for one.
  copies = std::max(1, printer_.copyCount());
  printer_.setCopyCount(1);
  return true;
}

bool QtDialogPrinter::StartJob(const std::string& name) {
  // The job carries the document's name in the printer's queue.
  printer_.setDocName(ToQt(name));
  return QtPagePrinter::StartJob(name);
}

void QtDialogPrinter::AbandonJob() {
  const bool aborted = printer_.abort();
  QtPagePrinter::AbandonJob();
  // Printing into a file cannot be called back; what was written of a
  // cancelled job is not left behind as if it were the whole list.
  if (!aborted && !printer_.outputFileName().isEmpty()) QFile::remove(printer_.outputFileName());
}

QtPrintingWindow::QtPrintingWindow(QWidget* mainWindow) : main_(mainWindow) {}

QtPrintingWindow::~QtPrintingWindow() { Close(); }

void QtPrintingWindow::Open(PrintingForm& form) {
  if (main_) main_->setEnabled(false);
  dialog_ = ShowQtDialog(main_, form, DialogKind::Printing);
  QCoreApplication::processEvents();
}

void QtPrintingWindow::SetText(int id, const std::string& text) {
  if (dialog_) dialog_->view().SetText(id, text);
}

void QtPrintingWindow::Pump() {
  QCoreApplication::processEvents();
  if (onPump) onPump();
}

void QtPrintingWindow::Close() {
  dialog_.reset();
  if (main_) main_->setEnabled(true);
}
