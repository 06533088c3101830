/*
 * Prints a document's text block: the text is built before a printer is chosen, then walked record
 * by record onto pages, once for each copy. One PrintJob flag ties the steps together. Cancel and
 * the failures of Ready and StartJob set it, and the page loops and later steps test it before
 * going on. The block is held through the whole job and freed on each way out.
 */
#include "forms/print.h"
#include "radio/catalog.h"

#include <cstdint>
#include <cstring>

namespace {

void Fail(MessageHost& messages, PrintJob& job, const char* text) {
  messages.ShowMessage(text, kPrintErrCaption, MsgIcon::Error, MsgButtons::Ok);
  job.bAbort = true;
}

}  // namespace

bool PrintingForm::OnInit(FormView& view) {
  view.SetText(IDC_PRINT_NAME, Fill(Tr("Printing %s"), {docName_}));
  view.SetFocus(IDCANCEL);
  return true;
}

void PrintingForm::OnCommand(int id) {
  if (id == IDCANCEL) job_.bAbort = true;
}

void PrintPages(Printer& printer, PrintProgress& progress, PrintJob& job, const char* block, int copies) {
  const int dpiX = printer.DpiX();
  const int dpiY = printer.DpiY();
  const int pageHeight = printer.PageHeight();
  int lineHeight = printer.LineHeight();
  if (lineHeight <= 0) lineHeight = PRINT_DEFAULT_LINE_HEIGHT;
  // Half-inch margins at the left and top; a page ends where the next line
  // would start within half an inch of the bottom.
  const int left = dpiX / 2;
  const int top = dpiY / 2;
  for (int copy = 1; copy <= copies && !job.bAbort; ++copy) {
    // TRANSLATORS: the copy being printed, then how many there are.
    if (copies > 1) progress.SetText(IDC_PRINT_COPY, Fill(Tr("Copy %s of %s"), {std::to_string(copy), std::to_string(copies)}));
    int page = 1;
    bool pageOpen = false;
    int offset = 0;
    for (const char* rec = block; !job.bAbort;) {
      std::uint16_t len;
      // The length is copied out because a record can start at an odd address, where a direct
      // 16-bit read may not be allowed.
      std::memcpy(&len, rec, 2);
      if (len == DOC_TEXT_END) break;
      // A page is opened only when a line is waiting for it, so text that exactly fills a page
      // leaves no blank one behind, and an empty block prints none.
      if (!pageOpen) {
        progress.SetText(IDC_PRINT_PAGE, Fill(Tr("Page %s"), {std::to_string(page++)}));
        printer.StartPage();
        offset = 0;
        pageOpen = true;
      }
      printer.DrawLine(left, top + offset, std::string(rec + 2, len));
      offset += lineHeight;
      // With dpiY 600, pageHeight 6600 and lineHeight 100 the limit is 6000, so the page ends
      // after 60 lines.
      if (offset >= pageHeight - dpiY) {
        printer.EndPage();
        pageOpen = false;
      }
      progress.Pump();
      // Steps over the length, the characters and one closing byte: a two-character line takes 5
      // bytes.
      rec += 2 + len + 1;
    }
    if (pageOpen && !job.bAbort) printer.EndPage();
  }
}

int CmFilePrint(Printer& printer, PrintProgress& progress, MessageHost& messages, const FT50DATAFILE& doc,
                const std::string& docName, DocTextBuilder& builder) {
  char* block = GetDocAsText(messages, doc, docName, builder);
  if (block == nullptr) return 0;
  int copies = 1;
  if (!printer.ChoosePrinter(copies)) {
    FreeDocAsText(block);
    return 0;
  }
  PrintJob job;
  PrintingForm form(job, docName);
  progress.Open(form);
  // A step that fails stops the job there: nothing after it is tried, so
  // one failure gives one message.
  bool started = false;
  if (!printer.Ready()) Fail(messages, job, kMsgPrintFailed1);
  if (!job.bAbort) {
    started = printer.StartJob(docName);
    if (!started) Fail(messages, job, kMsgPrintFailed2);
  }
  if (!job.bAbort) PrintPages(printer, progress, job, block, copies);
  bool printed = false;
  if (!job.bAbort) {
    printed = printer.EndJob();
    if (!printed) messages.ShowMessage(kMsgPrintFailed3, kPrintErrCaption, MsgIcon::Error, MsgButtons::Ok);
  } else if (started) {
    // Reached when Cancel came after StartJob succeeded; a job that never started has nothing to
    // drop.
    printer.AbandonJob();
  }
  FreeDocAsText(block);
  progress.Close();
  return printed ? 1 : 0;
}

int CmFilePrint(Printer& printer, PrintProgress& progress, MessageHost& messages, const FT50DATAFILE& doc,
                const std::string& docName) {
  DocTextBuilder builder;
  return CmFilePrint(printer, progress, messages, doc, docName, builder);
}
