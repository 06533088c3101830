// quorlin-cli print [--output=OUT.pdf] [--page-size=A4|Letter] FILE: File
// Print into a PDF file, through the same page loop as the program.

#include <QFileInfo>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QBuffer>
#include <QByteArray>

#include <cstdio>
#include <filesystem>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_host.h"
#include "forms/print.h"
#include "hostqt/qt_page_printer.h"
#include "radio/datafile.h"
#include "radio/catalog.h"

namespace {

// One copy into the PDF file; there is no dialog to ask.
class PdfPrinter : public QtPagePrinter {
 public:
  explicit PdfPrinter(QPdfWriter& writer) : QtPagePrinter(writer) {}
  bool ChoosePrinter(int& copies) override {
    copies = 1;
    return true;
  }
};

// The command line has no "Printing" window.
class NoProgress : public PrintProgress {
 public:
  void Open(PrintingForm&) override {}
  void SetText(int, const std::string&) override {}
  void Pump() override {}
  void Close() override {}
};

// Qt's notes about the session it runs in (no runtime folder, no display)
// are not the command's messages; real failures are reported by the command.
void QuietQt(QtMsgType type, const QMessageLogContext&, const QString& msg) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", msg.toLocal8Bit().constData());
}

std::string DefaultOutput(const std::string& file) {
  std::filesystem::path p(file);
  p.replace_extension(".pdf");
  return p.string();
}

int RunPrint(const CliCommand& self, const std::vector<std::string>& args) {
  const std::string name = self.name;
  const CliWords w = SplitWords(args);
  std::string output;
  QPageSize pageSize(QPageSize::Letter);
  for (const std::string& o : w.options) {
    if (o.rfind("--output=", 0) == 0) {
      output = o.substr(9);
      if (output.empty()) return UsageError(Fill(Tr("%s: --output needs a file"), {name}));
    } else if (o == "--page-size=A4" || o == "--page-size=a4") {
      pageSize = QPageSize(QPageSize::A4);
    } else if (o == "--page-size=Letter" || o == "--page-size=letter") {
      pageSize = QPageSize(QPageSize::Letter);
    } else if (o.rfind("--page-size=", 0) == 0) {
      return UsageError(Fill(Tr("%s: --page-size is A4 or Letter"), {name}));
    } else {
      return UsageError(Fill(Tr("%s: unknown option '%s'"), {name, o}));
    }
  }
  if (w.words.empty()) return UsageError(Fill(Tr("%s: missing FILE"), {name}));
  if (w.words.size() > 1) return UsageError(Fill(Tr("%s: unexpected word '%s'"), {name, w.words[1]}));
  const std::string file = w.words.front();
  if (file.empty()) return UsageError(Fill(Tr("%s: FILE is empty"), {name}));
  if (output.empty()) output = DefaultOutput(file);

  static FT50DATAFILE doc;
  CliMessageHost host;
  if (!CliLoad(DataFileKind::Rdf, &doc, file)) return CLI_EXIT_FAILED;
  if (output != kCliStdStream && !CliCanWrite(output)) return CLI_EXIT_FAILED;
  const std::string docName = std::filesystem::path(file).filename().string();

  // Fonts need a GUI application; the command line never shows a window.
  static char arg0[] = "quorlin-cli", arg1[] = "-platform", arg2[] = "offscreen";
  static char* argv[] = {arg0, arg1, arg2, nullptr};
  static int argc = 3;
  qInstallMessageHandler(QuietQt);
  QGuiApplication app(argc, argv);

  // The PDF is made in memory and then written as every file of the command
  // line is: replacing OUT only once complete, into a device or a pipe, or
  // to standard output for "-".
  QByteArray pdf;
  {
    QBuffer out(&pdf);
    out.open(QIODevice::WriteOnly);
    QPdfWriter writer(&out);
    writer.setPageSize(pageSize);
    writer.setTitle(QString::fromStdString(docName));
    writer.setCreator(QStringLiteral("Quorlin"));
    PdfPrinter printer(writer);
    NoProgress progress;
    if (!CmFilePrint(printer, progress, host, doc, docName)) return CLI_EXIT_FAILED;
  }
  if (!CliWriteOut(pdf.constData(), static_cast<std::size_t>(pdf.size()), output)) return CLI_EXIT_FAILED;
  return CLI_EXIT_OK;
}

}  // namespace

extern const CliCommand CmdPrint = {
    "print",
    "print [--output=OUT.pdf] [--page-size=A4|Letter] FILE",
    N_("    Prints the channel list of the radio data file FILE into a PDF file, page\n"
    "    for page as File > Print puts it on paper: half-inch margins, a fixed-pitch\n"
    "    font, one copy.\n"
    "    --output=OUT.pdf   the PDF file (default: FILE with the extension .pdf);\n"
    "                       an existing one is replaced once the new one is complete;\n"
    "                       \"-\" is standard output\n"
    "    --page-size=SIZE   Letter (the default) or A4"),
    RunPrint,
};
