// A file someone was given, opened as a radio data file and as a template:
// the input is the file's bytes.  What loads is then used as the program
// uses an opened document: every channel's name and text line, the printed
// channel list, the read-back of the settings form, and saving again, whose
// record must load back as it was written.  A refused file gets exactly
// its loader's message.  The loaded record and every text buffer live in
// heap blocks of exactly their size, so a byte outside shows.

#include <cstring>
#include <memory>
#include <vector>

#include "fuzz_support.h"
#include "radio/chantext.h"
#include "radio/datafile.h"
#include "radio/doctext.h"
#include "radio/memchan.h"

namespace {

void UseDocument(DataFileKind kind, FT50DATAFILE& doc) {
  const int n = GetNumMemChans(&doc);
  FUZZ_CHECK(n >= 0 && n <= FT50_MAX_MEM_CHANS);
  int used = 0;
  auto line = std::make_unique<char[]>(MEMCHAN_TEXT_MAX + 1);
  for (int i = 0; i < n; ++i) {
    const std::string name = GetMemChanName(&doc, i + 1);
    FUZZ_CHECK(!name.empty() && name.size() <= 4);
    const int inUse = GetMemChanAsText(&doc, i, line.get());
    FUZZ_CHECK(std::strlen(line.get()) <= static_cast<std::size_t>(MEMCHAN_TEXT_MAX));
    FUZZ_CHECK(GetMemChanAsText(&doc, i) == line.get());
    used += inUse;
  }
  const std::vector<std::string> lines = GetDocTextLines(doc, "FUZZ.RDF");
  FUZZ_CHECK(lines.size() == static_cast<std::size_t>(5 + used));
  for (const std::string& l : lines) FUZZ_CHECK(l.size() <= static_cast<std::size_t>(DOC_TEXT_LINE_MAX));

  // Saving: the form's read-back, then the common records rebuilt from the
  // image; the saved record loads back unchanged, and saving that again
  // changes nothing.
  SyncChangesToMemory(&doc);
  SyncMemCommon(&doc);
  std::vector<unsigned char> saved(doc.bytes(), doc.bytes() + DOC_FILE_SIZE);
  auto again = std::make_unique<FT50DATAFILE>();
  const DataFileResult r = ParseDataFile(kind, saved.data(), saved.size(), again.get());
  FUZZ_CHECK(r.Ok());
  FUZZ_CHECK(std::memcmp(again->bytes(), saved.data(), DOC_FILE_SIZE) == 0);
  SyncChangesToMemory(again.get());
  SyncMemCommon(again.get());
  FUZZ_CHECK(std::memcmp(again->bytes(), saved.data(), DOC_FILE_SIZE) == 0);
}

void LoadAs(DataFileKind kind, const std::uint8_t* data, std::size_t size) {
  auto doc = std::make_unique<FT50DATAFILE>();
  std::memset(doc.get(), 0xA5, sizeof *doc);
  const DataFileResult r = ParseDataFile(kind, data, size, doc.get());
  const std::string text = DataFileResultText(kind, r, "/some/where/x.rdf");
  if (!r.Ok()) {
    FUZZ_CHECK(!text.empty());
    FUZZ_CHECK(r.radioName.size() <= static_cast<std::size_t>(DOC_RADIO_NAME_SIZE));
    // The record is left as it was.
    for (int k = 0; k < DOC_FILE_SIZE; ++k) FUZZ_CHECK(doc->bytes()[k] == 0xA5);
    return;
  }
  FUZZ_CHECK(text.empty());
  FUZZ_CHECK(size >= static_cast<std::size_t>(DOC_FILE_SIZE));
  FUZZ_CHECK(std::memcmp(doc->bytes(), data, DOC_FILE_SIZE) == 0);
  UseDocument(kind, *doc);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The parser gets the bytes in a block of exactly their size.
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[size ? size : 1]);
  if (size) std::memcpy(exact.get(), data, size);
  LoadAs(DataFileKind::Rdf, exact.get(), size);
  LoadAs(DataFileKind::Tpl, exact.get(), size);
  return 0;
}
