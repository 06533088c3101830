// The document text block: its records, growth, limits and end.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "common/scripted_messages.h"
#include "doc_fixture.h"
#include "radio/doctext.h"
#include "radio/gettext.h"

namespace {

// Walks the records of a block and returns its size in bytes, end included.
std::size_t BlockSize(const char* block) {
  std::size_t at = 0;
  for (;;) {
    std::uint16_t len;
    std::memcpy(&len, block + at, 2);
    if (len == 0xFFFF) return at + 3;
    EXPECT_EQ(block[at + 2 + len], '\0');
    at += 3u + len;
  }
}

TEST(RadioGetText, EmptyDocumentGivesTheHeadingBlockOnly) {
  FT50DATAFILE doc = NewDoc();
  doc.image.memInfo[0] = 0;
  ScriptedMessages host;
  DocTextBuilder b;
  char* block = GetDocAsText(host, doc, "NONAME.RDF", b);
  ASSERT_NE(block, nullptr);
  const std::string rule(74, '-');
  EXPECT_EQ(DocTextBlockLines(block), (std::vector<std::string>{
                                          "Quorlin file: NONAME.RDF", "", rule,
                                          " #    Rx      Tx      CTCSS    Pg S M A/N  Comment", rule}));
  // Five lines and the end record, given back down to what they use.
  EXPECT_EQ(BlockSize(block), 24u + 3 + 0 + 3 + 74 + 3 + 50 + 3 + 74 + 3 + 3);
  EXPECT_EQ(b.allocated(), BlockSize(block));
  EXPECT_TRUE(host.ErrorTexts().empty());
  FreeDocAsText(block);
  FreeDocAsText(nullptr);
}

TEST(RadioGetText, FullDocumentGrowsOnceAndIsShrunk) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) {
    Program(doc, i, {.rxKHz = 440000 + i, .shiftMode = 2, .shiftKHz = 5000, .toneMode = 1, .tag = "ABCD",
                     .comment = "a comment of thirty letters..."});
  }
  ScriptedMessages host;
  DocTextBuilder b;
  char* block = GetDocAsText(host, doc, "full.rdf", b);
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(DocTextBlockLines(block), GetDocTextLines(doc, "full.rdf"));
  EXPECT_GT(b.used(), DOC_TEXT_START_SIZE);
  EXPECT_LT(b.used(), 15000u);
  EXPECT_EQ(b.allocated(), b.used());
  EXPECT_EQ(b.used(), BlockSize(block));
  FreeDocAsText(block);
}

TEST(RadioGetText, LongLinesAndTheSizeLimitEndTheBuild) {
  struct Case {
    std::size_t length;
    int added;
  };
  for (const Case c : {Case{0, 1}, Case{2496, 1}, Case{2497, 0}, Case{70000, 0}}) {
    DocTextBuilder b;
    b.Start();
    EXPECT_EQ(b.AddLine(std::string(c.length, 'x')), c.added) << c.length;
    EXPECT_EQ(b.HasBlock(), c.added == 1) << c.length;
    // Once the block is gone nothing more is appended.
    EXPECT_EQ(b.AddLine("short"), c.added) << c.length;
    char* block = b.Finish();
    EXPECT_EQ(block != nullptr, c.added == 1) << c.length;
    FreeDocAsText(block);
  }

  // A line grows the block exactly when its record would not fit whole.
  {
    DocTextBuilder g;
    g.Start();
    g.AddLine(std::string(2496, 'a'));
    g.AddLine(std::string(2495, 'b'));
    EXPECT_EQ(g.used(), 4997u);
    EXPECT_EQ(g.allocated(), 5000u);
    g.AddLine("c");  // 4 bytes: one too many
    EXPECT_EQ(g.allocated(), 7500u);
    FreeDocAsText(g.Finish());
  }

  // Lines of 2496 characters take 2499 bytes each: 23 fit below the largest
  // block (57500 bytes); the 24th would need a block of 60000.
  DocTextBuilder b;
  b.Start();
  int added = 0;
  std::size_t largest = 0;
  while (b.AddLine(std::string(2496, 'y')) == 1) {
    ++added;
    largest = b.allocated();
  }
  EXPECT_EQ(added, 23);
  EXPECT_EQ(largest, 57500u);
  EXPECT_FALSE(b.HasBlock());
  EXPECT_EQ(b.Finish(), nullptr);
  EXPECT_EQ(b.AddLine("x"), 0);
}

TEST(RadioGetText, FormattedLinesAreCutAtTheirBuffer) {
  DocTextBuilder b;
  b.Start();
  EXPECT_EQ(b.addf("Page %d of %s", 3, "x"), 1);
  EXPECT_EQ(b.addf("%s", std::string(400, 'z').c_str()), 1);
  char* block = b.Finish();
  EXPECT_EQ(DocTextBlockLines(block), (std::vector<std::string>{"Page 3 of x", std::string(259, 'z')}));
  FreeDocAsText(block);
  DocTextBuilder none;
  EXPECT_EQ(none.AddLine("no block started"), 0);
}

// Memory that runs out at a chosen call.
int gCalls = 0;
int gFailAt = -1;
void* FailingRealloc(void* p, std::size_t n) {
  return gCalls++ == gFailAt ? nullptr : std::realloc(p, n);
}

TEST(RadioGetText, RunningOutOfMemoryIsReported) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < FT50_MAX_MEM_CHANS; ++i) Program(doc, i, {.comment = "ten chars."});
  struct Case {
    const char* what;
    int failAt;  // 0 start, 1 growth, 2 shrink
    bool block;
  };
  for (const Case c : {Case{"start", 0, false}, Case{"growth", 1, false}, Case{"shrink", 2, true}}) {
    gCalls = 0;
    gFailAt = c.failAt;
    ScriptedMessages host;
    DocTextBuilder b(FailingRealloc);
    char* block = GetDocAsText(host, doc, "x.rdf", b);
    EXPECT_EQ(block != nullptr, c.block) << c.what;
    EXPECT_EQ(host.ErrorTexts(), c.block ? std::vector<std::string>{} : std::vector<std::string>{"Out of memory"}) << c.what;
    if (block != nullptr) {
      // A failed shrink keeps the larger block, whole.
      EXPECT_EQ(b.allocated(), 7500u) << c.what;
      EXPECT_EQ(DocTextBlockLines(block), GetDocTextLines(doc, "x.rdf")) << c.what;
    }
    FreeDocAsText(block);
  }
  gFailAt = -1;
}

}  // namespace
