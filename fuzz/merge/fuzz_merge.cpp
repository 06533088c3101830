// A file chosen in Memory > Merge from...: the input is its bytes.  It is
// parsed as the merge parses it; a refused file gets one of the merge's load
// messages, and one that loads is counted and merged into a document with
// the dialog's settings in several combinations, exactly as OK does it.
// The source lives in a heap block of exactly its declared size, so a read
// outside it shows.

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "fuzz_support.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/merge.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  MergeSource src;
  const std::string msg = ReadFileForMerge(std::span<const unsigned char>(data, size), "IN.RDF", src);
  static const std::set<std::string> kLoadMessages = {
      "", "Not a radio data file:\nIN.RDF", "Radio data file has invalid format", "Out of Memory"};
  FUZZ_CHECK(kLoadMessages.count(msg) == 1);
  FUZZ_CHECK(msg.empty() == src.Loaded());
  if (!src.Loaded()) return 0;
  FUZZ_CHECK(src.file.size() == src.hdr.size && src.hdr.size <= size);

  const int available = CountAvailable(src);
  FUZZ_CHECK(available >= 0 && available <= src.hdr.numChans);
  struct Combo {
    int useKey, hamOnly, overwrite;
    const char* key;
  };
  for (const Combo c : {Combo{0, 0, 0, ""}, Combo{1, 0, 1, "rpt"}, Combo{0, 1, 1, ""}, Combo{1, 1, 0, "A"}}) {
    MergeSettings set;
    set.bUseKey = c.useKey;
    set.bHamOnly = c.hamOnly;
    set.bOverwrite = c.overwrite;
    set.SetKey(c.key);
    FUZZ_CHECK(CountSelected(src, set) <= available);
    auto doc = std::make_unique<FT50DATAFILE>();
    InitNewDocHeader(doc.get());
    SetFactory(&doc->image);
    for (long start : {1L, static_cast<long>(FindStartBiggestUnusedMemory(doc.get()) + 1)}) {
      if (CheckMerge(doc.get(), src, set, start) != MergeCheck::Ok) continue;
      DoMerge(doc.get(), src, set, static_cast<int>(start));
      SyncChangesToMemory(doc.get());
    }
    // The document keeps its own layout: its header is untouched and it
    // saves as a file that loads back.
    FUZZ_CHECK(GetNumMemChans(doc.get()) == FT50_MAX_MEM_CHANS);
    SyncMemCommon(doc.get());
    auto again = std::make_unique<FT50DATAFILE>();
    FUZZ_CHECK(ParseDataFile(DataFileKind::Rdf, doc->bytes(), DOC_FILE_SIZE, again.get()).Ok());
  }
  return 0;
}
