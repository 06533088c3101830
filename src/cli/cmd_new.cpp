// quorlin-cli new FILE: writes a new document exactly as the program saves a
// document it has just made: the new header, the factory image and the
// common records rebuilt from it.

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/catalog.h"

namespace {

int RunNew(const CliCommand& self, const std::vector<std::string>& args) {
  std::string file;
  if (int rc = TakeOneFile(self, args, file); rc != CLI_EXIT_OK) return rc;
  static FT50DATAFILE doc;
  InitNewDocHeader(&doc);
  SetFactory(&doc.image);
  return CliSave(&doc, file) ? CLI_EXIT_OK : CLI_EXIT_FAILED;
}

}  // namespace

extern const CliCommand CmdNew = {
    "new",
    "new FILE",
    N_("    Writes FILE as a new radio data file: the factory settings with one\n"
    "    channel (1, 144.000 MHz) in use, no comments.  An existing FILE is\n"
    "    replaced only once the new one is completely written."),
    RunNew,
};
