#include "cli/cli_host.h"

#include "radio/catalog.h"

#include "cli/cli.h"

#include <cctype>
#include <initializer_list>
#include <iterator>
#include <string>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

bool CliIsTerminal(int fd) {
#ifdef _WIN32
  DWORD mode = 0;
  const HANDLE h = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
  // GetConsoleMode fails for files and pipes, so redirected streams are not taken for a terminal.
  return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &mode) != 0;
#else
  return isatty(fd) != 0;
#endif
}

CliMessageHost::CliMessageHost() : CliMessageHost(stderr, stdin, CliIsTerminal(0)) {}

CliMessageHost::CliMessageHost(std::FILE* out, std::FILE* in, bool interactive)
    : out_(out), in_(in), interactive_(interactive) {}

namespace {

// The key must be lower case, because Ask lowers what is typed before comparing.
struct Choice {
  char key;
  MsgAnswer answer;
};

// The letters a prompt offers, in order: "[j]a/[n]ein" gives "jn".
std::string OfferedKeys(const std::string& prompt) {
  std::string keys;
  for (std::size_t k = 0; k + 2 < prompt.size(); ++k) {
    if (prompt[k] == '[' && prompt[k + 2] == ']' && std::islower(static_cast<unsigned char>(prompt[k + 1]))) {
      keys.push_back(prompt[k + 1]);
    }
  }
  return keys;
}

// Reads answers until one of the choices is typed; end of input picks the
// last choice, which is always the cautious one.  The prompt is shown in
// the language chosen, and the letters its translation offers answer as
// well as the English ones (which scripts may type); a translation that
// does not offer one letter for each choice is not used.
MsgAnswer Ask(std::FILE* out, std::FILE* in, const char* englishPrompt, std::initializer_list<Choice> choices) {
  std::string prompt = Tr(englishPrompt);
  std::string keys = OfferedKeys(prompt);
  const bool distinct = [&] {
    for (std::size_t a = 0; a < keys.size(); ++a) {
      if (keys.find(keys[a], a + 1) != std::string::npos) return false;
    }
    return true;
  }();
  if (keys.size() != choices.size() || !distinct) {
    prompt = englishPrompt;
    keys = OfferedKeys(prompt);
  }
  for (;;) {
    std::fputs(prompt.c_str(), out);
    std::fputc(' ', out);
    std::fflush(out);
    std::string line;
    int ch;
    while ((ch = std::fgetc(in)) != EOF && ch != '\n') line.push_back(static_cast<char>(ch));
    if (ch == EOF && line.empty()) {
      std::fputc('\n', out);
      return std::data(choices)[choices.size() - 1].answer;
    }
    std::size_t k = 0;
    while (k < line.size() && std::isspace(static_cast<unsigned char>(line[k]))) ++k;
    if (k < line.size()) {
      const char key = static_cast<char>(std::tolower(static_cast<unsigned char>(line[k])));
      const std::size_t offered = keys.find(key);
      if (offered != std::string::npos) return std::data(choices)[offered].answer;
      for (const Choice& c : choices) {
        if (c.key == key) return c.answer;
      }
    }
  }
}

}  // namespace

MsgAnswer CliMessageHost::ShowMessage(const std::string& text, const std::string& /*caption*/,
                                      MsgIcon icon, MsgButtons buttons) {
  // An error says whose it is, as the other tools of a terminal do.
  if (icon == MsgIcon::Error) {
    std::fputs(CLI_PROGRAM, out_);
    std::fputs(": ", out_);
  }
  // A message of a fixed text is translated here; one with a name or a
  // number in it was built from translated pieces by the code that shows it.
  std::fputs(Tr(text).c_str(), out_);
  std::fputc('\n', out_);
  std::fflush(out_);
  switch (buttons) {
    case MsgButtons::Ok:
      return MsgAnswer::Ok;
    case MsgButtons::RetryCancel:
      if (!interactive_) return MsgAnswer::Cancel;
      // TRANSLATORS: the letters in brackets answer the question: one
      // lower-case ASCII letter in brackets for each choice, all different.
      return Ask(out_, in_, N_("Retry? [r]etry/[c]ancel"), {{'r', MsgAnswer::Retry}, {'c', MsgAnswer::Cancel}});
    case MsgButtons::YesNo:
      if (!interactive_) return MsgAnswer::No;
      // TRANSLATORS: the letters in brackets answer the question: one
      // lower-case ASCII letter in brackets for each choice, all different.
      return Ask(out_, in_, N_("[y]es/[n]o"), {{'y', MsgAnswer::Yes}, {'n', MsgAnswer::No}});
    case MsgButtons::YesNoCancel:
      if (!interactive_) return MsgAnswer::Cancel;
      // TRANSLATORS: the letters in brackets answer the question: one
      // lower-case ASCII letter in brackets for each choice, all different.
      return Ask(out_, in_, N_("[y]es/[n]o/[c]ancel"),
                 {{'y', MsgAnswer::Yes}, {'n', MsgAnswer::No}, {'c', MsgAnswer::Cancel}});
  }
  return MsgAnswer::Cancel;
}
