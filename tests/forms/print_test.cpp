// File Print against a recording printer and "Printing" window: page
// geometry, copies, Cancel and the failure messages.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "common/doc_fixture.h"
#include "common/memory_view.h"
#include "common/scripted_messages.h"
#include "forms/print.h"
#include "radio/doctext.h"

namespace {

// By default everything succeeds: the user accepts one copy on a ready printer. Tests change a
// field to make one step fail. Drawn lines go to their own list, so events shows just the frame of
// the job.
struct FakePrinter : Printer {
  // Set-up
  bool chosen = true;
  int copies = 1;
  bool ready = true, starts = true, ends = true;
  // At 300 dots an inch, 3300 dots are an 11 inch page. Half an inch off at top and bottom leaves
  // 3000 dots, or 60 lines of 50.
  int dpiX = 300, dpiY = 300, pageHeight = 3300, lineHeight = 50;
  // What happened, in order: "job NAME", "page", "end page", "end job",
  // "abandon", and the lines drawn.
  std::vector<std::string> events;
  // The page number runs on through all copies, because pages is not reset when a new copy starts.
  struct Drawn {
    int page, x, y;
    std::string text;
  };
  std::vector<Drawn> lines;
  int pages = 0;

  // The number of copies is handed back through the reference, and the return value tells whether
  // the user accepted.
  bool ChoosePrinter(int& c) override {
    events.push_back("choose");
    c = copies;
    return chosen;
  }
  bool Ready() override { return ready; }
  bool StartJob(const std::string& name) override {
    events.push_back("job " + name);
    return starts;
  }
  int DpiX() override { return dpiX; }
  int DpiY() override { return dpiY; }
  int PageHeight() override { return pageHeight; }
  int LineHeight() override { return lineHeight; }
  void StartPage() override {
    // Counted before any line is drawn, so lines on the first page are recorded with page 1.
    ++pages;
    events.push_back("page");
  }
  void EndPage() override { events.push_back("end page"); }
  void DrawLine(int x, int y, const std::string& text) override { lines.push_back({pages, x, y, text}); }
  bool EndJob() override {
    events.push_back("end job");
    return ends;
  }
  void AbandonJob() override { events.push_back("abandon"); }
};

// The "Printing" window: runs the form on a fake view, records the texts of
// 102 and 103 as they change, and presses Cancel at a chosen pump.
struct FakeProgress : PrintProgress {
  MemoryFormView view;
  PrintingForm* form = nullptr;
  std::vector<std::string> texts;  // "102=Page 1", ...
  int pumps = 0;
  // pumps is raised before it is compared, so it starts at 1 and the default of -1 never matches.
  int cancelAtPump = -1;
  // open follows the window, while wasOpened stays set after Close. Together they tell a closed
  // window from one that was never shown.
  bool open = false, wasOpened = false;

  void Open(PrintingForm& f) override {
    form = &f;
    open = wasOpened = true;
    EXPECT_TRUE(view.Open(f));
    EXPECT_EQ(view.GetFocus(), IDCANCEL);
  }
  // Only texts set while printing are recorded. The document name is filled in by the form itself,
  // so it is read from the view and does not appear in texts.
  void SetText(int id, const std::string& text) override {
    view.SetText(id, text);
    texts.push_back(std::to_string(id) + "=" + text);
  }
  void Pump() override {
    if (++pumps == cancelAtPump) view.Press(IDCANCEL);
  }
  void Close() override { open = false; }
};

// With all 110 channels in use the text has 115 lines, five of them the heading block, which is
// enough to need a second page.
FT50DATAFILE FullDoc() {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) Program(doc, i, {.rxKHz = 144000 + 5 * i});
  return doc;
}

struct PrintTest : ::testing::Test {
  FakePrinter printer;
  FakeProgress progress;
  ScriptedMessages host;  // the owner of message boxes
  int Print(const FT50DATAFILE& doc, const std::string& name = "club.rdf") {
    return CmFilePrint(printer, progress, host, doc, name);
  }
};

TEST_F(PrintTest, SixtyLinesOnAPageWithHalfInchMargins) {
  const FT50DATAFILE doc = FullDoc();
  EXPECT_EQ(Print(doc), 1);
  const std::vector<std::string> expect = GetDocTextLines(doc, "club.rdf");
  ASSERT_EQ(printer.lines.size(), expect.size());  // 115 lines: 60 and 55
  for (std::size_t k = 0; k < expect.size(); ++k) {
    const int onPage = static_cast<int>(k % 60);
    EXPECT_EQ(printer.lines[k].text, expect[k]);
    EXPECT_EQ(printer.lines[k].page, static_cast<int>(k / 60) + 1) << k;
    EXPECT_EQ(printer.lines[k].x, 150);
    EXPECT_EQ(printer.lines[k].y, 150 + 50 * onPage) << k;
  }
  EXPECT_EQ(printer.events, (std::vector<std::string>{"choose", "job club.rdf", "page", "end page", "page",
                                                      "end page", "end job"}));
  EXPECT_EQ(progress.view.GetText(IDC_PRINT_NAME), "Printing club.rdf");
  EXPECT_EQ(progress.texts, (std::vector<std::string>{"102=Page 1", "102=Page 2"}));
  EXPECT_TRUE(progress.wasOpened);
  EXPECT_FALSE(progress.open);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(PrintTest, PageGeometry) {
  struct Case {
    const char* what;
    int dpiX, dpiY, pageHeight, lineHeight;
    int x, firstY, linesOnFirstPage, step;
  };
  // The margins are half the resolution, rounded down: 301 and 201 give 150 and 100. The line
  // count is the page height less a full inch, divided by the line height and rounded up: 3300
  // gives 3000 / 50 = 60, 3301 gives 61, and 2201 - 201 = 2000 gives 50. A line height of 0 is
  // replaced by 20, which leaves room for 150 lines, so all 115 fit on one page.
  const Case cases[] = {
      {"300 dpi letter", 300, 300, 3300, 50, 150, 150, 60, 50},
      {"a page ending on a line boundary plus one", 300, 300, 3301, 50, 150, 150, 61, 50},
      {"unequal resolutions, halves rounded down", 301, 201, 2201, 40, 150, 100, 50, 40},
      {"unreadable font: 20 dots", 300, 300, 3300, 0, 150, 150, 115, 20},
      {"a line taller than the page: one line a page", 300, 300, 400, 500, 150, 150, 1, 0},
  };
  for (const Case& c : cases) {
    FakePrinter p;
    p.dpiX = c.dpiX;
    p.dpiY = c.dpiY;
    p.pageHeight = c.pageHeight;
    p.lineHeight = c.lineHeight;
    FakeProgress win;
    ScriptedMessages owner;
    EXPECT_EQ(CmFilePrint(p, win, owner, FullDoc(), "x"), 1) << c.what;
    int onFirst = 0;
    for (const auto& l : p.lines) onFirst += l.page == 1;
    EXPECT_EQ(onFirst, c.linesOnFirstPage) << c.what;
    EXPECT_EQ(p.lines.front().x, c.x) << c.what;
    EXPECT_EQ(p.lines.front().y, c.firstY) << c.what;
    // When a page takes one line, the second line starts the next page at the same height, so the
    // step is 0.
    EXPECT_EQ(p.lines[1].y - p.lines[0].y, c.step) << c.what;
  }
}

TEST_F(PrintTest, CopiesCountInTheWindowAndPagesRestart) {
  printer.copies = 3;
  EXPECT_EQ(Print(FullDoc()), 1);
  // The copy line is set before the first page of its copy, and page numbers start again at 1 each
  // time.
  EXPECT_EQ(progress.texts, (std::vector<std::string>{"103=Copy 1 of 3", "102=Page 1", "102=Page 2",
                                                      "103=Copy 2 of 3", "102=Page 1", "102=Page 2",
                                                      "103=Copy 3 of 3", "102=Page 1", "102=Page 2"}));
  // Three copies of two pages. The printer's own count does not restart with each copy.
  EXPECT_EQ(printer.pages, 6);
  EXPECT_EQ(printer.lines.size(), 3 * 115u);
  EXPECT_EQ(printer.events.back(), "end job");
}

TEST_F(PrintTest, OneCopyLeavesTheCopyLineEmpty) {
  FT50DATAFILE doc = NewDoc();
  EXPECT_EQ(Print(doc), 1);
  // The copy line is written only when more than one copy was asked for.
  EXPECT_EQ(progress.view.GetText(IDC_PRINT_COPY), "");
  EXPECT_EQ(progress.texts, (std::vector<std::string>{"102=Page 1"}));
  EXPECT_EQ(printer.lines.size(), 6u);  // the heading block and channel 1
}

TEST_F(PrintTest, CancelInTheFirstCopyPreventsTheSecond) {
  printer.copies = 2;
  // The window is pumped once for each line, so the 70th pump falls on the tenth line of page 2.
  // That line is still drawn, which is why 70 lines are expected.
  progress.cancelAtPump = 70;  // on page 2 of copy 1
  EXPECT_EQ(Print(FullDoc()), 0);
  EXPECT_EQ(printer.lines.size(), 70u);
  EXPECT_EQ(progress.texts, (std::vector<std::string>{"103=Copy 1 of 2", "102=Page 1", "102=Page 2"}));
  // The job is dropped, not ended; the windows are put back.
  EXPECT_EQ(printer.events, (std::vector<std::string>{"choose", "job club.rdf", "page", "end page", "page",
                                                      "abandon"}));
  EXPECT_FALSE(progress.open);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(PrintTest, CancellingThePrintDialogPrintsNothing) {
  printer.chosen = false;
  EXPECT_EQ(Print(FullDoc()), 0);
  // The progress window opens only after the print dialog was accepted, so nothing has to be
  // closed here.
  EXPECT_EQ(printer.events, (std::vector<std::string>{"choose"}));
  EXPECT_FALSE(progress.wasOpened);
  EXPECT_TRUE(host.shown.empty());
}

TEST_F(PrintTest, FailuresAreReportedOnceAndCleanedUp) {
  struct Case {
    const char* what;
    bool ready, starts, ends;
    std::string message;
    std::vector<std::string> events;
  };
  // The three failures come in the order of the job. A printer that is not ready is found before
  // StartJob, so only "choose" is recorded. A job that did not start gets neither pages nor an
  // abandon. A failing EndJob is noticed after the page has been sent, and the job is not
  // abandoned then either.
  const Case cases[] = {
      {"printer not ready", false, true, true, "Printing Failed (1).", {"choose"}},
      {"job does not start", true, false, true, "Printing Failed (2).", {"choose", "job d"}},
      {"job does not end", true, true, false, "Printing Failed (3)",
       {"choose", "job d", "page", "end page", "end job"}},
  };
  for (const Case& c : cases) {
    FakePrinter p;
    p.ready = c.ready;
    p.starts = c.starts;
    p.ends = c.ends;
    FakeProgress win;
    ScriptedMessages owner;
    EXPECT_EQ(CmFilePrint(p, win, owner, NewDoc(), "d"), 0) << c.what;
    ASSERT_EQ(owner.shown.size(), 1u) << c.what;
    EXPECT_EQ(owner.shown[0].text, c.message) << c.what;
    EXPECT_EQ(owner.shown[0].caption, "ERROR") << c.what;
    EXPECT_EQ(owner.shown[0].icon, MsgIcon::Error) << c.what;
    EXPECT_EQ(p.events, c.events) << c.what;
    // The window is already open when the printer is asked whether it is ready, so it must be
    // closed again on each of these paths.
    EXPECT_TRUE(win.wasOpened) << c.what;
    EXPECT_FALSE(win.open) << c.what;
  }
}

int gCalls = 0;
void* NoMemory(void* p, std::size_t n) { return gCalls++ == 0 ? nullptr : std::realloc(p, n); }

TEST_F(PrintTest, NoMemoryForTheTextStopsBeforeThePrintDialog) {
  // The builder gets its memory through the function it is given, which lets the test make an
  // allocation fail.
  DocTextBuilder builder(NoMemory);
  EXPECT_EQ(CmFilePrint(printer, progress, host, FullDoc(), "x", builder), 0);
  ASSERT_EQ(host.shown.size(), 1u);
  EXPECT_EQ(host.shown[0].text, "Out of memory");
  EXPECT_EQ(host.shown[0].caption, "Quorlin");
  // The text is built before the printer is chosen, so running out of memory leaves the printer
  // untouched, without even a "choose".
  EXPECT_TRUE(printer.events.empty());
}

}  // namespace
