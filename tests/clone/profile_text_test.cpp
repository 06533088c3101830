// The profile file as text: what a hand-typed file reads as, and what a
// write leaves of the rest of the file.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "clone/profile_text.h"

namespace {

TEST(ProfileText, ReadsEntriesAsTheyStand) {
  const std::string text =
      "; settings of the radio program\n"
      "[Other]\n"
      "Com=7\n"
      "[quorlin]\n"
      "DataDir = C:\\RADIO\\data  \n"
      "TemplateFile=/home/u/My, Radio/usa.tpl\n"
      "comdevice=@ByteArray(/dev/ttyS0)\n"
      "UseTemplate=\"0\"\n"
      "Calibrate='  250000 '\n"
      ";Com=5\n"
      "Com=#3 ; not a comment\n"
      "Com=4\n"
      "Empty=\n"
      "NoValue\n"
      "[Quorlin]\n"
      "Extra=second section\n";
  struct Case {
    const char* entry;
    std::optional<std::string> value;
  };
  const Case cases[] = {
      {"DataDir", "C:\\RADIO\\data"},                  // blanks around it go, backslashes stay
      {"TemplateFile", "/home/u/My, Radio/usa.tpl"},   // a comma is text
      {"ComDevice", "@ByteArray(/dev/ttyS0)"},         // names in any case; "@" is text
      {"UseTemplate", "0"},                            // one pair of quotes goes
      {"Calibrate", "  250000 "},                      // what is inside them stays
      {"Com", "#3 ; not a comment"},                   // the first entry counts, ";" lines are comments
      {"Empty", ""},
      {"NoValue", std::nullopt},
      {"Extra", std::nullopt},                         // only the first section counts
      {"Missing", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(GetProfileText(text, "Quorlin", c.entry), c.value) << c.entry;
  EXPECT_EQ(GetProfileText(text, "Other", "Com"), "7");
  EXPECT_EQ(GetProfileText("[Quorlin]\r\nCom=2\r\n", "Quorlin", "Com"), "2");
  EXPECT_EQ(GetProfileText("", "Quorlin", "Com"), std::nullopt);
}

TEST(ProfileText, WritesOneLineAndKeepsTheRest) {
  struct Case {
    const char* what;
    std::string before;
    std::string after;
  };
  const Case cases[] = {
      {"no file yet", "", "[Quorlin]\nCom=3\n"},
      {"another section only", "[Other]\nA=1", "[Other]\nA=1\n\n[Quorlin]\nCom=3\n"},
      {"replaced where it is", "; c\n[Quorlin]\nDataDir=x\n com = 1 \nB=2\n", "; c\n[Quorlin]\nDataDir=x\nCom=3\nB=2\n"},
      {"added after the section's last entry", "[Quorlin]\nA=1\n\n[Other]\nCom=9\n",
       "[Quorlin]\nA=1\nCom=3\n\n[Other]\nCom=9\n"},
      {"added to an empty last section", "[Quorlin]", "[Quorlin]\nCom=3\n"},
      {"line ends of the file kept", "[Quorlin]\r\nCom=1\r\nA=2\r\n", "[Quorlin]\r\nCom=3\r\nA=2\r\n"},
      {"new lines end as the file's do", "[Quorlin]\r\nA=2\r\n", "[Quorlin]\r\nA=2\r\nCom=3\r\n"},
      // A last line ended by a carriage return alone gets its line feed, and
      // its value stays as it was.
      {"a last line ended by a lone carriage return", "[Quorlin]\r\nA=\"x\"\r",
       "[Quorlin]\r\nA=\"x\"\r\nCom=3\r\n"},
      {"a lone carriage return before a new section", "[Other]\r\nA=\"x\"\r",
       "[Other]\r\nA=\"x\"\r\n\r\n[Quorlin]\r\nCom=3\r\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(SetProfileText(c.before, "Quorlin", "Com", "3"), c.after) << c.what;
}

TEST(ProfileText, EveryValueReadsBackAsWritten) {
  const std::string values[] = {"", "0", "C:\\RADIO", "/srv/a, b", " leading", "trailing\t", "\"quoted\"",
                                "'single'", "\"", "a=b", "[x]", ";x", "@Variant(x)"};
  for (const std::string& v : values) {
    TextProfile p;
    p.text = "[Quorlin]\nOther=kept\n";
    p.Set("TemplateFile", v);
    EXPECT_EQ(p.Get("TemplateFile"), v) << p.text;
    EXPECT_EQ(p.Get("Other"), "kept");
  }
  // A line break cannot be held by a line: the value ends there.
  TextProfile p;
  p.Set("DataDir", "/a\n[Quorlin]\nCom=9");
  EXPECT_EQ(p.Get("DataDir"), "/a");
  EXPECT_EQ(p.Get("Com"), std::nullopt);
}

}  // namespace
