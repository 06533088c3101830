// A file chosen in Memory > Merge from..., merged with the dialog's
// settings.  The input is the settings, then the file's bytes:
//   byte 0   bit 0 Use Key, bit 1 Only ham frequencies, bit 2 Overwrite
//            existing memories, bit 3 start at the channel the dialog
//            proposes (else byte 1 is the start channel typed)
//   byte 1   the start channel typed (0 and above the count are refused)
//   byte 2   the key's length n (up to 63; the dialog keeps 31)
//   n bytes  the comment key
//   the rest the file
// The file is parsed as the merge parses it; a refused file gets one of the
// load messages.  A loaded one is counted and, when OK's checks pass, merged
// into a new document as OK merges it.  The merge changes only the channels
// it places, from the start channel on, leaves every text ended inside its
// entry, and the document saves as a file that loads.
//
// The source is kept in a heap block of exactly its declared size, so a
// table the merge reads outside it shows.

#include <cstring>
#include <memory>
#include <set>
#include <string>

#include "fuzz_support.h"
#include "radio/chancsv.h"
#include "radio/chantext.h"
#include "radio/datafile.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/merge.h"

namespace {

std::uint32_t Le32(const std::uint8_t* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

bool Terminated(const char* field, std::size_t size) { return std::memchr(field, '\0', size) != nullptr; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzInput in(data, size);
  const std::uint8_t flags = in.Byte();
  const std::uint8_t typedStart = in.Byte();
  const std::size_t keyLen = in.Byte() & 63;
  const std::vector<std::uint8_t> keyBytes = in.Take(keyLen);
  const std::vector<std::uint8_t> fileBytes = in.Take(in.Left());
  // The file in a block of exactly its size.
  std::unique_ptr<std::uint8_t[]> exact(new std::uint8_t[fileBytes.size() + 1]);
  if (!fileBytes.empty()) std::memcpy(exact.get(), fileBytes.data(), fileBytes.size());
  const std::span<const unsigned char> file(exact.get(), fileBytes.size());

  MergeSource src;
  const std::string msg = ReadFileForMerge(file, "IN.RDF", src);
  static const std::set<std::string> kLoadMessages = {
      "", "Not a radio data file:\nIN.RDF", "Radio data file has invalid format", "Out of Memory"};
  FUZZ_CHECK(kLoadMessages.count(msg) == 1);
  FUZZ_CHECK(msg.empty() == src.Loaded());
  if (FuzzTrace() && !msg.empty()) std::fprintf(stderr, "  refused: %s\n", msg.c_str());
  if (!src.Loaded()) return 0;
  // What loads is a whole file of at least a header, exactly as declared.
  const std::uint32_t declared = Le32(exact.get() + FT50DATAFILE::HDR_SIZE);
  FUZZ_CHECK(declared >= static_cast<std::uint32_t>(DOC_HEADER_SIZE) && declared <= file.size());
  FUZZ_CHECK(src.file.size() == declared && src.hdr.size == declared);
  FUZZ_CHECK(std::memcmp(src.file.data(), file.data(), declared) == 0);
  FUZZ_CHECK(src.hdr.radioName.size() <= static_cast<std::size_t>(DOC_RADIO_NAME_SIZE));
  // The source's own copy holds exactly its declared size, so the sanitizer
  // sees any table read beyond it.
  src.file.shrink_to_fit();

  MergeSettings set;
  set.bUseKey = flags & 1;
  set.bHamOnly = (flags >> 1) & 1;
  set.bOverwrite = (flags >> 2) & 1;
  set.SetKey(std::string(keyBytes.begin(), keyBytes.end()));
  FUZZ_CHECK(set.key.size() <= static_cast<std::size_t>(MERGE_KEY_MAX) && set.keyUpper.size() == set.key.size());

  const int available = CountAvailable(src);
  const int selected = CountSelected(src, set);
  FUZZ_CHECK(available >= 0 && available <= src.hdr.numChans);
  FUZZ_CHECK(selected >= 0 && selected <= available);
  for (int j = 0; j <= src.hdr.numChans + 1; ++j) {
    const bool inside = j >= 1 && j <= src.hdr.numChans;
    FUZZ_CHECK(GetMergeMemCommon(src, j) == nullptr || inside);
    FUZZ_CHECK(!TestSelected(src, set, j) || TestAvailable(src, j));
  }

  auto doc = std::make_unique<FT50DATAFILE>();
  InitNewDocHeader(doc.get());
  SetFactory(&doc->image);
  const int n = GetNumMemChans(doc.get());
  const long start = (flags & 8) ? FindStartBiggestUnusedMemory(doc.get()) + 1 : typedStart;
  const MergeCheck check = CheckMerge(doc.get(), src, set, start);
  if (FuzzTrace()) {
    std::fprintf(stderr, "  %d available, %d selected, start %ld: %s\n", available, selected, start,
                 check == MergeCheck::Ok ? "merged" : MergeCheckText(check));
  }
  if (check != MergeCheck::Ok) {
    FUZZ_CHECK(*MergeCheckText(check) != '\0');
    FUZZ_CHECK((check == MergeCheck::IllegalStart) == (start < 1 || start > n));
    FUZZ_CHECK(check != MergeCheck::NoneSelected || selected == 0);
    return 0;
  }
  FUZZ_CHECK(selected > 0 && start >= 1 && start <= n);
  const auto before = std::make_unique<FT50DATAFILE>(*doc);
  DoMerge(doc.get(), src, set, static_cast<int>(start));
  SyncChangesToMemory(doc.get());

  // Only channels from the start on, at most one per selected channel,
  // changed; without overwrite they were all free.
  const int first = static_cast<int>(start) - 1;
  for (int i = 0; i < n; ++i) {
    FUZZ_CHECK(Terminated(doc->alpha[i], DOC_ALPHA_SIZE) && Terminated(doc->comments[i], DOC_COMMENT_SIZE));
    const bool target = i >= first && i < first + selected;
    const bool changed = !(doc->image.mem[i] == before->image.mem[i]) ||
                         doc->image.memInfo[i] != before->image.memInfo[i] ||
                         std::memcmp(doc->alpha[i], before->alpha[i], DOC_ALPHA_SIZE) != 0 ||
                         std::memcmp(doc->comments[i], before->comments[i], DOC_COMMENT_SIZE) != 0;
    FUZZ_CHECK(!changed || target);
    if (target && changed) FUZZ_CHECK(GetMemChanUsedBit(doc.get(), i));
    if (target && !set.bOverwrite) FUZZ_CHECK(!GetMemChanUsedBit(before.get(), i));
  }
  {
    // Nothing else in the document changed, but the current channel.
    auto rest = std::make_unique<FT50DATAFILE>(*doc);
    std::memcpy(rest->image.mem, before->image.mem, sizeof rest->image.mem);
    std::memcpy(rest->image.memInfo, before->image.memInfo, sizeof rest->image.memInfo);
    std::memcpy(rest->alpha, before->alpha, sizeof rest->alpha);
    std::memcpy(rest->comments, before->comments, sizeof rest->comments);
    rest->image.curMemChan = before->image.curMemChan;
    rest->image.curMemInfo = before->image.curMemInfo;
    FUZZ_CHECK(std::memcmp(rest.get(), before.get(), sizeof *rest) == 0);
  }
  FUZZ_CHECK(GetMemChanUsedBit(doc.get(), 0));

  // What was merged is used as any channel: its name and text line, the
  // export, and saving, whose file loads back.
  auto line = std::make_unique<char[]>(MEMCHAN_TEXT_MAX + 1);
  for (int i = 0; i < n; ++i) {
    FUZZ_CHECK(!GetMemChanName(doc.get(), i + 1).empty());
    GetMemChanAsText(doc.get(), i, line.get());
    FUZZ_CHECK(std::strlen(line.get()) <= static_cast<std::size_t>(MEMCHAN_TEXT_MAX));
  }
  FUZZ_CHECK(!ExportChannelsCsv(*doc).empty());
  SyncMemCommon(doc.get());
  auto again = std::make_unique<FT50DATAFILE>();
  FUZZ_CHECK(ParseDataFile(DataFileKind::Rdf, doc->bytes(), DOC_FILE_SIZE, again.get()).Ok());
  return 0;
}
