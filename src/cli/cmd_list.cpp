// quorlin-cli list FILE: the channel list of a radio data file, as the lines
// of the printed list.

#include <cstdio>
#include <filesystem>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_host.h"
#include "cli/cli_list_table.h"
#include "radio/datafile.h"
#include "radio/pathtext.h"
#include "radio/catalog.h"

namespace {

int RunList(const CliCommand& self, const std::vector<std::string>& args) {
  std::string file;
  if (int rc = TakeOneFile(self, args, file); rc != CLI_EXIT_OK) return rc;
  static FT50DATAFILE doc;
  if (!CliLoad(DataFileKind::Rdf, &doc, file)) return CLI_EXIT_FAILED;
  // The document is named by its file name without the folder, as when it
  // is opened in the program.
  const std::string name = PathText(FsPath(file).filename());
  std::printf("Quorlin file: %s\n\n", name.c_str());
  for (const std::string& latin1 : CliChannelTable(doc)) {
    // The file holds Latin-1; terminals and pipes today take UTF-8.
    std::string line;
    for (char c : latin1) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x80) {
        line.push_back(c);
      } else {
        line.push_back(static_cast<char>(0xC0 | (b >> 6)));
        line.push_back(static_cast<char>(0x80 | (b & 0x3F)));
      }
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
  }
  return std::fflush(stdout) == 0 ? CLI_EXIT_OK : CLI_EXIT_FAILED;
}

}  // namespace

extern const CliCommand CmdList = {
    "list",
    "list FILE",
    N_("    Loads the radio data file FILE and prints its channels in use:\n"
    "    \"Quorlin file: NAME\", an empty line, a heading, then one line per\n"
    "    channel, in these columns:\n"
    "      Chan      the channel: 1 to 100, the scan limits L1 to U5\n"
    "      Receive   the receive frequency in MHz\n"
    "      Duplex    - or + (transmit below or above by Offset), split (on the\n"
    "                frequency in Transmit), or empty for simplex\n"
    "      Offset    the shift in MHz of a - or + channel\n"
    "      Transmit  the transmit frequency in MHz\n"
    "      Mode      FM, AM or WFM\n"
    "      Tone      Tone (encode), TSQL (encode and decode) or DCS, and\n"
    "      Value     its CTCSS tone in Hz or DCS code\n"
    "      Pg        paging: P, TP or C\n"
    "      S         skipped on scan\n"
    "      M         masked (hidden on the radio)\n"
    "      Tag       the alpha tag, then the channel's Comment\n"
    "    Text is written in UTF-8."),
    RunList,
};
