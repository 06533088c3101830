// Memory > Merge from... and File > Print on screen (offscreen): the
// chooser, the "Merge Memories" dialog and its refusal box, the print
// dialog, and a print job into a PDF with the "Printing" window beside it.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPdfWriter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "../radio/merge_fixture.h"
#include "app/main_window.h"
#include "app/qt_app.h"
#include "app/qt_form_dialog.h"
#include "app/qt_printing.h"
#include "app_test_util.h"
#include "common/scripted_messages.h"
#include "forms/dlg_merge_mem.h"
#include "forms/menu.h"
#include "radio/doctext.h"

namespace {

QPushButton* Button(QWidget* w, const char* text) {
  for (QPushButton* b : w->findChildren<QPushButton*>()) {
    if (b->text() == QLatin1String(text)) return b;
  }
  return nullptr;
}

// The widget a label of this text names (its buddy), or the count it
// describes.
QWidget* Named(QWidget* w, const char* text) {
  for (QLabel* l : w->findChildren<QLabel*>()) {
    if (l->text() == QLatin1String(text) && l->buddy()) return l->buddy();
    if (l->accessibleDescription() == QLatin1String(text)) return l;
  }
  return nullptr;
}

class MergePrintGuiTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(dir.isValid()); }
  int Start(std::function<void()> scenario) {
    QtAppOptions o;
    o.instanceKey = dir.path().toStdString();
    o.moduleFile = dir.filePath("quorlin").toStdString();
    o.loadIni = [this](Profile&, Settings& s) {
      s.pszDataDir = dir.path().toStdString();
      s.pszTemplateFile = dir.filePath("radio.tpl").toStdString();  // no first-run hint
    };
    o.runLoop = std::move(scenario);
    qt = std::make_unique<QtApp>(profile, driver, SystemClock(), o);
    return qt->Run();
  }
  QTemporaryDir dir;
  MapProfile profile;
  NoPortDriver driver;
  std::unique_ptr<QtApp> qt;
};

TEST_F(MergePrintGuiTest, MergeFromAFileThroughTheDialog) {
  ForeignFile f;
  f.chans = {{.rx = 14694000, .tx = 14634000, .flags = 0x11, .comment = "club RPT"},
             {.rx = 16255000, .comment = "weather"}};
  const std::string path = dir.filePath("club.rdf").toStdString();
  const auto bytes = f.Bytes();
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<long>(bytes.size()));
  ModalScript script;
  std::map<std::string, std::string> shown;
  script.Then([&](QWidget* w) { AcceptFile(qobject_cast<QFileDialog*>(w), QString::fromStdString(path)); });
  script.Then([&](QWidget* w) {
    shown["fixed"] = HasFixedSize(w) ? "yes" : "no";
    for (QGroupBox* g : w->findChildren<QGroupBox*>()) shown["group " + g->title().toStdString()] = "";
    shown["radio"] = w->findChildren<QLabel*>().front()->text().toStdString();
    auto* available = qobject_cast<QLabel*>(Named(w, "Available memories:"));
    auto* selected = qobject_cast<QLabel*>(Named(w, "Selected:"));
    auto* key = qobject_cast<QLineEdit*>(Named(w, "Comment &key"));
    auto* start = qobject_cast<QLineEdit*>(Named(w, "&Starting memory channel"));
    ASSERT_TRUE(available && selected && key && start);
    shown["available"] = available->text().toStdString();
    shown["start"] = start->text().toStdString();
    shown["key name"] = key->accessibleName().toStdString();
    shown["count name"] = available->accessibleName().toStdString();
    shown["selected name"] = selected->accessibleName().toStdString();
    // The user types a key and ticks "Use Key": the count follows.
    key->setFocus();
    QTest::keyClicks(key, "rpt");
    for (QCheckBox* c : w->findChildren<QCheckBox*>()) {
      if (c->text() == QLatin1String("&Use Key")) c->click();
    }
    shown["selected"] = selected->text().toStdString();
    // OK with an illegal start: the box (answered below) leaves the dialog
    // open, and OK with a good one merges.
    start->setText(QStringLiteral("0"));
    Button(w, "OK")->click();
    shown["open after refusal"] = w->isVisible() ? "yes" : "no";
    start->setText(QStringLiteral("2"));
    Button(w, "OK")->click();
  });
  script.ThenBox(QMessageBox::Ok);  // "Illegal Start Channel"
  Start([&] {
    qt->mainWindow()->Action(CM_MEMMERGE)->trigger();
    qt->mainWindow()->Destroy();
  });
  ASSERT_GE(script.seen().size(), 3u);
  EXPECT_EQ(script.seen()[0].caption, "Radio File for Merge");
  EXPECT_EQ(script.seen()[1].caption, "Merge Memories");
  EXPECT_EQ(script.seen()[2].caption, "Quorlin");
  EXPECT_EQ(script.seen()[2].text, "Illegal Start Channel");
  EXPECT_EQ(shown["fixed"], "yes");
  EXPECT_EQ(shown["open after refusal"], "yes");
  EXPECT_EQ(shown.count("group  Merge From "), 1u);
  EXPECT_EQ(shown.count("group  Merge To "), 1u);
  EXPECT_EQ(shown["radio"], "Radio Type: Other Radio 2000");
  EXPECT_EQ(shown["available"], "2");
  EXPECT_EQ(shown["selected"], "1");
  EXPECT_EQ(shown["start"], "2");  // channel 1 of the new document is in use
  EXPECT_EQ(shown["key name"], "Comment key");
  // Named for what they count; the number is their text.
  EXPECT_EQ(shown["count name"], "Available memories");
  EXPECT_EQ(shown["selected name"], "Selected memories");
  const FT50DATAFILE& doc = qt->app().doc().Doc;
  EXPECT_EQ(GetRxFreq(&doc.image.mem[1]), 146940);
  EXPECT_EQ(GetMemChanUsedBit(&doc, 2), 0);
  EXPECT_EQ(qt->app().doc().bDocDirty, 1);
}

TEST_F(MergePrintGuiTest, FilePrintOffersThePrintDialogAndCancellingItPrintsNothing) {
  ModalScript script;
  bool mainEnabled = false;
  int pageChoices = -1;  // page numbers and ranges still offered
  script.Then([&](QWidget* w) {
    mainEnabled = qt->mainWindow()->isEnabled();
    // Every page is printed: Qt's dialog offers no page numbers to choose.
    pageChoices = 0;
    for (const char* name : {"printRange", "pagesRadioButton", "printCurrentPage", "printSelection"}) {
      if (auto* c = w->findChild<QWidget*>(QLatin1String(name)); c && c->isEnabled()) ++pageChoices;
    }
    qobject_cast<QDialog*>(w)->reject();
  });
  Start([&] {
    qt->mainWindow()->Action(CM_FILEPRINT)->trigger();
    EXPECT_TRUE(qt->mainWindow()->isEnabled());
    qt->mainWindow()->Destroy();
  });
  ASSERT_EQ(script.seen().size(), 1u);
  EXPECT_EQ(script.seen()[0].caption, "Print");
  EXPECT_TRUE(mainEnabled);  // the print dialog comes before the job
  EXPECT_EQ(pageChoices, 0);
}

// A job of the real adapters into a PDF file.
struct PdfJob {
  QWidget main;
  QtDialogPrinter printer{&main};
  QtPrintingWindow window{&main};
  ScriptedMessages messages;
  explicit PdfJob(const QString& file, int copies) {
    printer.choose = [file, copies](QPrinter& p) {
      p.setOutputFormat(QPrinter::PdfFormat);
      p.setOutputFileName(file);
      p.setCopyCount(copies);
      return true;
    };
    main.show();
  }
};

struct SheetPrinter : QtPagePrinter {
  using QtPagePrinter::QtPagePrinter;
  bool ChoosePrinter(int& copies) override {
    copies = 1;
    return true;
  }
};

TEST(PrintGeometry, EveryDeviceIsLaidOutOnTheWholeSheet) {
  // The print dialog's printer and the command line's PDF writer, each with
  // the margins it comes with: a page is the whole A4 sheet on both.
  QTemporaryDir dir;
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(dir.filePath("dialog.pdf"));
  printer.setPageSize(QPageSize(QPageSize::A4));
  QPdfWriter writer(dir.filePath("cli.pdf"));
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15));
  SheetPrinter fromDialog(printer);
  SheetPrinter fromCli(writer);
  for (SheetPrinter* p : {&fromDialog, &fromCli}) {
    ASSERT_TRUE(p->StartJob("list"));
    EXPECT_NEAR(double(p->PageHeight()) / p->DpiY(), 297 / 25.4, 0.01);
    p->StartPage();
    p->DrawLine(p->DpiX() / 2, p->DpiY() / 2, "1 146.520");
    p->EndPage();
    EXPECT_TRUE(p->EndJob());
  }
}

FT50DATAFILE FullDoc() {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) Program(doc, i, {.rxKHz = 144000 + 25 * i, .comment = "rpt"});
  return doc;
}

TEST_F(MergePrintGuiTest, ThePrintingWindowCountsCopiesAndPagesWhileTheMainWindowWaits) {
  const QString pdf = dir.filePath("out.pdf");
  PdfJob job(pdf, 3);
  std::vector<std::string> seen;
  bool mainDisabled = true, closable = true;
  std::string title;
  job.window.onPump = [&] {
    QtFormDialog* w = job.window.window();
    ASSERT_NE(w, nullptr);
    title = w->windowTitle().toStdString();
    mainDisabled = mainDisabled && !job.main.isEnabled() && w->isEnabled();
    closable = closable && (w->windowFlags() & Qt::WindowCloseButtonHint);
    std::string line;
    for (QLabel* l : w->findChildren<QLabel*>()) line += l->text().toStdString() + "|";
    if (seen.empty() || seen.back() != line) seen.push_back(line);
  };
  EXPECT_EQ(CmFilePrint(job.printer, job.window, job.messages, FullDoc(), "club.rdf"), 1);
  EXPECT_EQ(title, "Printing");
  EXPECT_TRUE(mainDisabled);
  EXPECT_FALSE(closable);
  EXPECT_EQ(seen, (std::vector<std::string>{
                      "Printing club.rdf|Page 1|Copy 1 of 3|", "Printing club.rdf|Page 2|Copy 1 of 3|",
                      "Printing club.rdf|Page 1|Copy 2 of 3|", "Printing club.rdf|Page 2|Copy 2 of 3|",
                      "Printing club.rdf|Page 1|Copy 3 of 3|", "Printing club.rdf|Page 2|Copy 3 of 3|"}));
  EXPECT_EQ(job.window.window(), nullptr);
  EXPECT_TRUE(job.main.isEnabled());
  EXPECT_TRUE(job.messages.shown.empty());
  // The loop makes the copies, so the printer itself is asked for one (a
  // printer would otherwise print each of them three times).
  EXPECT_EQ(job.printer.printer().copyCount(), 1);
  // Three copies of two pages, one after the other.
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().count("/Type /Page\n") + 0, 6);
}

TEST_F(MergePrintGuiTest, CancelStopsTheJobBeforeTheNextCopy) {
  const QString pdf = dir.filePath("cancelled.pdf");
  PdfJob job(pdf, 2);
  int pumps = 0;
  job.window.onPump = [&] {
    if (++pumps == 10) Button(job.window.window(), "Cancel")->click();
  };
  EXPECT_EQ(CmFilePrint(job.printer, job.window, job.messages, FullDoc(), "club.rdf"), 0);
  EXPECT_LT(pumps, 20);
  EXPECT_EQ(job.window.window(), nullptr);
  EXPECT_TRUE(job.main.isEnabled());
  EXPECT_TRUE(job.messages.shown.empty());
  // Nothing of the cancelled job is left as a file.
  EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
