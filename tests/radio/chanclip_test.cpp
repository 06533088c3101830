// Channels copied to the clipboard as CSV text, and pasted text placed from
// a chosen channel on.

#include <gtest/gtest.h>

#include <sstream>

#include "common/doc_fixture.h"
#include "radio/chanclip.h"
#include "radio/chancsv.h"

namespace {

CsvImport Read(const std::string& text) {
  std::istringstream in(text);
  return ReadChannelsCsv(in, 110);
}

TEST(ChanClip, CopyWritesTheChosenChannelsInUseWithTheHeader) {
  FT50DATAFILE doc = NewDoc();
  for (int i = 0; i < 110; ++i) doc.image.memInfo[i] = 0;
  Program(doc, 0, {.rxKHz = 145000});
  Program(doc, 4, {.rxKHz = 146520, .comment = "calling"});
  Program(doc, 6, {.rxKHz = 446000});
  const std::string text = CopyChannelsCsv(doc, {3, 4, 6});
  const CsvImport back = Read(text);
  ASSERT_EQ(back.rows.size(), 2u);
  EXPECT_EQ(back.rows[0].position, 4);
  EXPECT_EQ(back.rows[1].position, 6);
  EXPECT_EQ(text.substr(0, 19), "Location,Name,Frequ");
  EXPECT_NE(text.find("calling"), std::string::npos);
  EXPECT_EQ(text.find("145.000"), std::string::npos);  // channel 1 was not chosen
}

}  // namespace
