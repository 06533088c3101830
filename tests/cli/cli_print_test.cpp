// quorlin-cli print read back with pdftotext: the pages hold the lines of
// the printed channel list.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <sstream>

#include "../radio/doc_fixture.h"
#include "radio/doctext.h"
#include "run_cli.h"

namespace fs = std::filesystem;

namespace {

std::string Command(const std::string& cmd) {
  std::string out;
  if (std::FILE* p = popen(cmd.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) out.append(buf, n);
    pclose(p);
  }
  return out;
}

std::string RStrip(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}
// Runs of spaces as one, for pages where pdftotext has to guess the columns.
std::string Squeeze(const std::string& s) {
  std::string out;
  for (char c : RStrip(s)) {
    if (c == ' ' && !out.empty() && out.back() == ' ') continue;
    out.push_back(c);
  }
  return out;
}

// The pages of a PDF as pdftotext -layout reads them, each a list of lines.
std::vector<std::vector<std::string>> Pages(const std::string& pdf) {
  const std::string text = Command("pdftotext -layout '" + pdf + "' -");
  std::vector<std::vector<std::string>> pages(1);
  std::string line;
  for (char c : text) {
    if (c == '\f') {
      pages.emplace_back();
    } else if (c == '\n') {
      pages.back().push_back(RStrip(line));
      line.clear();
    } else {
      line.push_back(c);
    }
  }
  // pdftotext ends the last page with a form feed.
  if (pages.back().empty()) pages.pop_back();
  return pages;
}

class CliPrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Command("command -v pdftotext").empty()) << "pdftotext (poppler-utils) is needed";
    std::random_device rd;
    dir_ = fs::temp_directory_path() / ("quorlin-cli-print-" + std::to_string(rd()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  CliRun Run(const std::vector<std::string>& words) const { return RunCli(words, dir_); }
  void Save(FT50DATAFILE doc, const std::string& name) {
    SyncMemCommon(&doc);
    std::ofstream(Path(name), std::ios::binary).write(reinterpret_cast<const char*>(doc.bytes()), DOC_FILE_SIZE);
  }
  fs::path dir_;
};

FT50DATAFILE Busy(int channels) {
  FT50DATAFILE doc = NewDoc();
  const char* comments[] = {"club rpt", "weather  two", "", "thirty characters of a comment", "x"};
  for (int i = 0; i < channels; ++i) {
    Program(doc, i, {.rxKHz = 144000 + 25 * i, .shiftMode = i % 4, .shiftKHz = 600, .toneMode = i % 3,
                     .ctcss = i % 39, .paging = i % 2, .tag = i % 3 ? "AB" : "",
                     .info = static_cast<unsigned char>(i % 5 == 0 ? 0x07 : 0x03), .comment = comments[i % 5]});
  }
  return doc;
}

TEST_F(CliPrintTest, OnePageHoldsExactlyTheLinesOfTheList) {
  const FT50DATAFILE doc = Busy(40);
  Save(doc, "club.rdf");
  const CliRun r = Run({"print", Path("club.rdf")});
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out + r.err, "");
  const auto pages = Pages(Path("club.pdf"));
  ASSERT_EQ(pages.size(), 1u);
  std::vector<std::string> expect;
  for (const std::string& l : GetDocTextLines(doc, "club.rdf")) expect.push_back(RStrip(l));
  EXPECT_EQ(pages[0], expect);
  // The first line's top-left corner sits half an inch (36 points) in from
  // the paper's top-left corner.
  const std::string box = Command("pdftotext -bbox '" + Path("club.pdf") + "' -");
  const auto at = box.find("<word xMin=\"");
  ASSERT_NE(at, std::string::npos);
  double xMin = 0, yMin = 0;
  ASSERT_EQ(std::sscanf(box.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\"", &xMin, &yMin), 2);
  EXPECT_NEAR(xMin, 36.0, 0.1);
  EXPECT_NEAR(yMin, 36.0, 1.0);
  // Letter paper, a fixed-pitch font.
  const std::string info = Command("pdfinfo '" + Path("club.pdf") + "'");
  EXPECT_NE(info.find("612 x 792 pts (letter)"), std::string::npos) << info;
  EXPECT_NE(info.find("Title:           club.rdf"), std::string::npos) << info;
  EXPECT_NE(Command("pdffonts '" + Path("club.pdf") + "'").find("Mono"), std::string::npos);
}

TEST_F(CliPrintTest, AFullDocumentRunsOntoASecondPage) {
  const FT50DATAFILE doc = Busy(FT50_MAX_MEM_CHANS);
  Save(doc, "full.rdf");
  const CliRun r = Run({"print", "--page-size=A4", "--output=" + Path("out.pdf"), Path("full.rdf")});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  const auto pages = Pages(Path("out.pdf"));
  ASSERT_EQ(pages.size(), 2u);
  const std::vector<std::string> lines = GetDocTextLines(doc, "full.rdf");
  ASSERT_EQ(pages[0].size() + pages[1].size(), lines.size());
  // Half-inch margins: a page holds the lines that start above the last
  // inch of it.  The line spacing is the font's: measured between the two
  // rules (lines 3 and 5 of the page).
  const std::string box = Command("pdftotext -bbox '" + Path("out.pdf") + "' -");
  std::vector<double> tops;
  for (auto at = box.find("<word xMin="); at != std::string::npos; at = box.find("<word xMin=", at + 1)) {
    double x = 0, y = 0;
    std::sscanf(box.c_str() + at, "<word xMin=\"%lf\" yMin=\"%lf\"", &x, &y);
    if (tops.empty() || y > tops.back() + 0.01) tops.push_back(y);
  }
  ASSERT_GT(tops.size(), 4u);
  const double spacing = (tops[3] - tops[1]) / 2;  // the title, the rules and the heading have words
  const double a4Height = 841.89;
  const auto perPage = static_cast<std::size_t>(std::ceil((a4Height - 72) / spacing - 1e-6));
  EXPECT_EQ(pages[0].size(), perPage) << spacing;
  for (std::size_t k = 0; k < pages[0].size(); ++k) EXPECT_EQ(pages[0][k], RStrip(lines[k])) << k;
  // Without the rules of the heading pdftotext guesses the columns of the
  // next page a little wide; the words and lines are the same.
  for (std::size_t k = 0; k < pages[1].size(); ++k) {
    EXPECT_EQ(Squeeze(pages[1][k]), Squeeze(lines[pages[0].size() + k])) << k;
  }
  EXPECT_NE(Command("pdfinfo '" + Path("out.pdf") + "'").find("pts (A4)"), std::string::npos);
}

TEST_F(CliPrintTest, TheOutputIsReplacedOnlyWhenComplete) {
  Save(NewDoc(), "a.rdf");
  std::ofstream(Path("a.pdf")) << "old";
  EXPECT_EQ(Run({"print", Path("a.rdf")}).exitCode, 0);
  EXPECT_EQ(Slurp(Path("a.pdf")).substr(0, 5), "%PDF-");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);

  struct Case {
    std::vector<std::string> words;
    int exitCode;
    std::string err;
  };
  const std::string help = "Try 'quorlin-cli print --help' for more information.\n";
  const std::string noDir = Path("no/such/dir/x.pdf");
  const Case cases[] = {
      {{"print", "--output=" + noDir, Path("a.rdf")}, 1, "quorlin-cli: cannot create " + noDir + ": No such file or directory\n"},
      {{"print", Path("none.rdf")}, 1, "quorlin-cli: " + Path("none.rdf") + ": No such file or directory\n"},
      {{"print", "--page-size=B5", Path("a.rdf")}, 2, "quorlin-cli: print: --page-size is A4 or Letter\n" + help},
      {{"print", "--output=", Path("a.rdf")}, 2, "quorlin-cli: print: --output needs a file\n" + help},
      {{"print"}, 2, "quorlin-cli: print: missing FILE\n" + help},
      {{"print", "--copies=2", Path("a.rdf")}, 2, "quorlin-cli: print: unknown option '--copies=2'\n" + help},
  };
  for (const Case& c : cases) {
    const CliRun r = Run(c.words);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.err;
    EXPECT_EQ(r.err, c.err);
  }
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2);
}

}  // namespace
