// The command line's message host: text to the error stream, questions on a
// terminal, cautious answers without one.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "cli/cli_host.h"
#include "radio/catalog.h"

namespace {

// Drives the message host over temporary files in place of a terminal, so a test lays down the
// typed answers beforehand and reads back the text printed. Each case makes its own Streams and
// its own host, calls ShowMessage once, then compares both the answer and the whole output.
// Whether a question is asked depends on the flag given to the host, since the streams are plain
// files in either case.
struct Streams {
  explicit Streams(const std::string& input) {
    in = std::tmpfile();
    out = std::tmpfile();
    std::fputs(input.c_str(), in);
    // The answers were written through this same stream, so without going back to the start the
    // host would meet the end of input at once.
    std::rewind(in);
  }
  ~Streams() {
    std::fclose(in);
    std::fclose(out);
  }
  std::string Output() {
    std::rewind(out);
    std::string s;
    // An int keeps EOF apart from a byte of value 0xFF.
    for (int ch; (ch = std::fgetc(out)) != EOF;) s.push_back(static_cast<char>(ch));
    return s;
  }
  std::FILE* in;
  std::FILE* out;
};

TEST(CliHost, AnswersAndPrompts) {
  const std::string prompt = "Retry? [r]etry/[c]ancel ";
  struct Case {
    const char* what;
    bool interactive;
    MsgButtons buttons;
    std::string input;
    MsgAnswer answer;
    std::string output;  // after the message line
  };
  // In "what\n\n  R\n" the unknown word and the empty line each bring the prompt again, and the
  // third line counts despite its spaces and capital: three prompts in all.
  const Case cases[] = {
      {"plain message", true, MsgButtons::Ok, "", MsgAnswer::Ok, ""},
      {"retry", true, MsgButtons::RetryCancel, "r\n", MsgAnswer::Retry, prompt},
      {"asks again until it understands", true, MsgButtons::RetryCancel, "what\n\n  R\n", MsgAnswer::Retry,
       prompt + prompt + prompt},
      {"cancel", true, MsgButtons::RetryCancel, "c\n", MsgAnswer::Cancel, prompt},
      {"end of input cancels", true, MsgButtons::RetryCancel, "", MsgAnswer::Cancel, prompt + "\n"},
      {"no terminal cancels without asking", false, MsgButtons::RetryCancel, "r\n", MsgAnswer::Cancel, ""},
      {"yes", true, MsgButtons::YesNoCancel, "yes\n", MsgAnswer::Yes, "[y]es/[n]o/[c]ancel "},
      {"no terminal: no", false, MsgButtons::YesNo, "y\n", MsgAnswer::No, ""},
      {"no terminal: cancel", false, MsgButtons::YesNoCancel, "y\n", MsgAnswer::Cancel, ""},
  };
  for (const Case& c : cases) {
    Streams s(c.input);
    CliMessageHost host(s.out, s.in, c.interactive);
    EXPECT_EQ(host.ShowMessage("COM1: Device in use.", "Communications Error", MsgIcon::Error, c.buttons), c.answer)
        << c.what;
    EXPECT_EQ(s.Output(), "quorlin-cli: COM1: Device in use.\n" + c.output) << c.what;
  }
}

// In another language the prompt is the translation's, and its letters
// answer as the English ones still do.
TEST(CliHost, PromptsInTheLanguageChosen) {
  MoCatalog german;
  ASSERT_TRUE(german.LoadFile(std::string(QUORLIN_TEST_BIN) + "/../share/locale/de/LC_MESSAGES/quorlin.mo"));
  SetCatalog(std::move(german));
  const std::string prompt = std::string(Tr("[y]es/[n]o/[c]ancel")) + " ";
  struct Case {
    std::string input;
    MsgAnswer answer;
  };
  const Case cases[] = {{"j\n", MsgAnswer::Yes}, {"Nein\n", MsgAnswer::No}, {"a\n", MsgAnswer::Cancel},
                        {"y\n", MsgAnswer::Yes}, {"c\n", MsgAnswer::Cancel}};
  for (const Case& c : cases) {
    Streams s(c.input);
    CliMessageHost host(s.out, s.in, true);
    EXPECT_EQ(host.ShowMessage("x.rdf has been changed.", "Quorlin", MsgIcon::Question, MsgButtons::YesNoCancel),
              c.answer)
        << c.input;
    EXPECT_EQ(s.Output(), "x.rdf has been changed.\n" + prompt) << c.input;
  }
  // Pins the German text itself; the loop only compares the host with what Tr returns.
  EXPECT_EQ(prompt, "[j]a/[n]ein/[a]bbrechen ");
  // The German catalog would otherwise stay set for tests run later in this process.
  SetCatalog(MoCatalog());
}

}  // namespace
