// File Print: the document's text block sent to a printer page by page and
// copy by copy, with the modeless "Printing" window showing progress and
// offering Cancel.  The loop is written once against the small interfaces
// below; the GUI gives it a real printer and window, the command line a PDF
// file and no window, the tests fakes.
#pragma once

#include "radio/catalog.h"

#include <string>

#include "radio/ft50.h"
#include "radio/gettext.h"
#include "radio/host.h"
#include "ui/form.h"
#include "ui/form_view.h"

inline constexpr const char* kPrintErrCaption = N_("ERROR");
inline constexpr const char* kMsgPrintFailed1 = N_("Printing Failed (1).");
inline constexpr const char* kMsgPrintFailed2 = N_("Printing Failed (2).");
inline constexpr const char* kMsgPrintFailed3 = N_("Printing Failed (3)");
constexpr int PRINT_DEFAULT_LINE_HEIGHT = 20;  // dots, when the font cannot be measured
// The font the printers draw lines in: a fixed-pitch font at 9 points, set
// ten characters to the inch, as on a typewriter or a line printer, so the
// columns line up and the channel list's lines fit between the margins (a
// printer's own default font may be proportional, or far wider).
constexpr int PRINT_FONT_POINTS = 9;
constexpr int PRINT_CHARS_PER_INCH = 10;

// Controls of the "Printing" window.
constexpr int IDC_PRINT_NAME = 101;  // "Printing NAME"
constexpr int IDC_PRINT_PAGE = 102;  // "Page N"
constexpr int IDC_PRINT_COPY = 103;  // "Copy k of n", empty for one copy

// The printing services of the platform.
class Printer {
 public:
  virtual ~Printer() = default;
  // The print dialog: true with the chosen printer and its copies, false
  // when the user cancels.
  virtual bool ChoosePrinter(int& copies) = 0;
  // Whether the chosen printer can take a job (where the platform hooks in
  // its check for Cancel).
  virtual bool Ready() = 0;
  virtual bool StartJob(const std::string& name) = 0;
  // Dots per inch, the printable page height in dots, and the height of one
  // line of the printer's font in dots (0 or less when it cannot be read).
  virtual int DpiX() = 0;
  virtual int DpiY() = 0;
  virtual int PageHeight() = 0;
  virtual int LineHeight() = 0;
  virtual void StartPage() = 0;
  virtual void EndPage() = 0;
  // Draws one line with its top-left corner at (x, y) in dots.
  virtual void DrawLine(int x, int y, const std::string& text) = 0;
  virtual bool EndJob() = 0;
  // Drops the job when the user cancelled it; nothing is printed.
  virtual void AbandonJob() = 0;
};

// The abort flag of one job: set by Cancel or by a failed step.
struct PrintJob {
  bool bAbort = false;
};

// The "Printing" window's behaviour.
class PrintingForm : public Form {
 public:
  PrintingForm(PrintJob& job, std::string docName) : job_(job), docName_(std::move(docName)) {}
  // Shows "Printing NAME" and takes the focus (on Cancel).
  bool OnInit(FormView& view) override;
  // Cancel sets the abort flag.
  void OnCommand(int id) override;
  // The window has no close of its own: only Cancel ends a job.
  void OnClose() override {}

 private:
  PrintJob& job_;
  std::string docName_;
};

// The "Printing" window as the loop drives it, and the main window around
// it: Open disables the main window and shows the window running the form,
// Close destroys it and enables the main window again.
class PrintProgress {
 public:
  virtual ~PrintProgress() = default;
  virtual void Open(PrintingForm& form) = 0;
  virtual void SetText(int id, const std::string& text) = 0;
  // Lets waiting events through, so Cancel can be pressed while printing.
  virtual void Pump() = 0;
  virtual void Close() = 0;
};

// The whole command.  1 when the job was printed, 0 when it was cancelled
// or failed (the user has been told of a failure).
int CmFilePrint(Printer& printer, PrintProgress& progress, MessageHost& messages, const FT50DATAFILE& doc,
                const std::string& docName);
// The same with the text built by the given builder (tests run it out of
// memory).
int CmFilePrint(Printer& printer, PrintProgress& progress, MessageHost& messages, const FT50DATAFILE& doc,
                const std::string& docName, DocTextBuilder& builder);

// The pages of a text block, copy by copy: the loop of CmFilePrint once the
// job has started.  Stops when job.bAbort is set.
void PrintPages(Printer& printer, PrintProgress& progress, PrintJob& job, const char* block, int copies);
