// quorlin-cli info FILE: the header of a radio data file or a template.

#include <cstdio>
#include <cstring>

#include "cli/cli.h"
#include "cli/cli_files.h"
#include "cli/cli_host.h"
#include "radio/datafile.h"
#include "radio/memchan.h"
#include "radio/catalog.h"

namespace {

// A text field of the header, up to its terminator or the field's end.
std::string Field(const FT50DATAFILE& doc, int offset, int width) {
  // The offset counts bytes from the start of the header. The caller must keep offset plus width
  // inside it, since nothing here checks that.
  const char* p = reinterpret_cast<const char*>(doc.header + offset);
  // The width bounds the search, so a field that fills its space without a terminator does not run
  // into the next one: with width 4, "TPL" plus a NUL gives 3 characters, and four non-zero bytes
  // give 4.
  std::size_t n = 0;
  while (n < static_cast<std::size_t>(width) && p[n] != '\0') ++n;
  return std::string(p, n);
}

void PrintLine(const char* label, const std::string& value) { std::printf("%s: %s\n", label, value.c_str()); }
// The header's 16-bit and 32-bit numbers widen to this overload, so one format serves them all.
void PrintLine(const char* label, unsigned long value) { std::printf("%s: %lu\n", label, value); }

int RunInfo(const CliCommand& self, const std::vector<std::string>& args) {
  std::string file;
  // TakeOneFile hands back an exit status, passed on unchanged; file is usable only when that
  // status is CLI_EXIT_OK.
  if (int rc = TakeOneFile(self, args, file); rc != CLI_EXIT_OK) return rc;
  static FT50DATAFILE doc;
  // Accepts a template as well as a data file, unlike the commands that ask CliLoad for
  // DataFileKind::Rdf.
  if (!CliLoadEither(&doc, file)) return CLI_EXIT_FAILED;

  using H = FT50DATAFILE;
  PrintLine("Magic", Field(doc, H::HDR_MAGIC, 4));
  PrintLine(Tr("Radio tag"), Field(doc, H::HDR_TAG, 4));
  PrintLine("Version", doc.GetU32(H::HDR_VERSION));
  PrintLine("Size", doc.GetU32(H::HDR_SIZE));
  PrintLine(Tr("Radio name"), HeaderRadioName(doc));
  PrintLine(Tr("Channel count"), doc.GetU16(H::HDR_NUM_CHANS));
  PrintLine(Tr("Common record size"), doc.GetU16(H::HDR_COMMON_SIZE));
  PrintLine(Tr("Alpha text size"), doc.GetU16(H::HDR_ALPHA_SIZE));
  PrintLine(Tr("Comment size"), doc.GetU16(H::HDR_COMMENT_SIZE));
  PrintLine(Tr("Common records offset"), doc.GetU32(H::HDR_COMMON_OFS));
  PrintLine(Tr("Alpha texts offset"), doc.GetU32(H::HDR_ALPHA_OFS));
  PrintLine(Tr("Comments offset"), doc.GetU32(H::HDR_COMMENTS_OFS));
  PrintLine(Tr("Image offset"), doc.GetU32(H::HDR_IMAGE_OFS));
  // The comment is the last field read, so its width is whatever remains between its offset and
  // the end of the header.
  PrintLine("Comment", Field(doc, H::HDR_COMMENT, DOC_HEADER_SIZE - H::HDR_COMMENT));
  unsigned long used = 0;
  // Adds up the used bits, with channels counted from 0. The bound is GetNumMemChans and not the
  // raw count printed above, so a header declaring more channels than the radio has does not
  // stretch the loop.
  for (int i = 0; i < GetNumMemChans(&doc); ++i) used += static_cast<unsigned long>(GetMemChanUsedBit(&doc, i));
  PrintLine(Tr("Channels in use"), used);
  // Output that could not be delivered, as to a full disk, turns into a failed exit status here.
  return std::fflush(stdout) == 0 ? CLI_EXIT_OK : CLI_EXIT_FAILED;
}

}  // namespace

// The extern gives this const object external linkage, which it would otherwise lack.
extern const CliCommand CmdInfo = {
    "info",
    "info FILE",
    N_("    Loads FILE (a template when it begins with the magic \"TPL\", else a\n"
    "    radio data file) and prints its header, one \"Label: value\" line each:\n"
    "      Magic, Radio tag, Version, Size, Radio name, Channel count,\n"
    "      Common record size, Alpha text size, Comment size,\n"
    "      Common records offset, Alpha texts offset, Comments offset,\n"
    "      Image offset, Comment\n"
    "    and then \"Channels in use\", the number of channels programmed (at\n"
    "    most 110, however many channels the header declares)."),
    RunInfo,
};
