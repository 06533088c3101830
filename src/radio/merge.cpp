#include "radio/merge.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <new>
#include <system_error>

#include "radio/memchan.h"
#include "radio/misc.h"
#include "radio/pathtext.h"
#include "radio/text.h"

namespace {

// The largest size a header can declare: it must fit in 16 bits.
constexpr std::uint32_t kMaxDeclaredSize = 0xFFFF;
// Bytes of one alpha text and one comment the merge copies into a document.
constexpr int kAlphaCopyMax = DOC_ALPHA_SIZE;
constexpr int kCommentCopyMax = DOC_COMMENT_SIZE;

// The translated text with path in place of its "%s".
std::string WithPath(const char* fmt, const std::string& path) {
  std::string out = Tr(fmt);
  if (auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, path);
  return out;
}

std::uint16_t U16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t U32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

MergeHeader ParseHeader(const unsigned char* h) {
  MergeHeader m;
  m.size = U32(h + FT50DATAFILE::HDR_SIZE);
  m.numChans = U16(h + FT50DATAFILE::HDR_NUM_CHANS);
  m.commonSize = U16(h + FT50DATAFILE::HDR_COMMON_SIZE);
  m.alphaSize = U16(h + FT50DATAFILE::HDR_ALPHA_SIZE);
  m.commentSize = U16(h + FT50DATAFILE::HDR_COMMENT_SIZE);
  m.commonOfs = U16(h + FT50DATAFILE::HDR_COMMON_OFS);
  m.alphaOfs = U16(h + FT50DATAFILE::HDR_ALPHA_OFS);
  m.commentOfs = U16(h + FT50DATAFILE::HDR_COMMENTS_OFS);
  m.sameLayout = std::memcmp(h + FT50DATAFILE::HDR_TAG, DOC_RADIO_TAG, 4) == 0 &&
                 U32(h + FT50DATAFILE::HDR_VERSION) == DOC_VERSION && m.size == DOC_FILE_SIZE &&
                 U32(h + FT50DATAFILE::HDR_IMAGE_OFS) == static_cast<std::uint32_t>(DOC_IMAGE_OFS);
  const char* name = reinterpret_cast<const char*>(h + FT50DATAFILE::HDR_RADIO_NAME);
  m.radioName.assign(name, std::find(name, name + DOC_RADIO_NAME_SIZE, '\0'));
  return m;
}

// True when the table of count entries of stride bytes at ofs, of which
// width bytes of each are read, lies inside size bytes.
bool TableInside(long long ofs, int count, int stride, int width, std::uint32_t size) {
  if (count == 0 || width == 0) return true;
  return ofs + static_cast<long long>(count - 1) * stride + width <= static_cast<long long>(size);
}

const unsigned char* Entry(const MergeSource& src, int j, int ofs, int stride) {
  if (j < 1 || j > src.hdr.numChans) return nullptr;
  // A table of empty entries may be declared anywhere; its entries then
  // start outside the file and have nothing to read.
  const std::size_t at = static_cast<std::size_t>(ofs) + static_cast<std::size_t>(j - 1) * static_cast<std::size_t>(stride);
  if (at > src.file.size()) return nullptr;
  return src.file.data() + at;
}

std::uint32_t RxOf(const unsigned char* common) { return U32(common + 2); }
std::uint32_t TxOf(const unsigned char* common) { return U32(common + 6); }

bool InRadioRange(std::uint32_t f) {
  return f >= static_cast<std::uint32_t>(MINFREQHZ * 100) && f <= static_cast<std::uint32_t>(MAXFREQHZ * 100);
}
bool InHamBand(std::uint32_t f) {
  return (f >= HAM_2M_LOW && f <= HAM_2M_HIGH) || (f >= HAM_70CM_LOW && f <= HAM_70CM_HIGH);
}


// Builds a channel record from a file of another layout's common record.
void BuildFromCommon(FT50MCHN& rec, unsigned char& info, const unsigned char* common) {
  const unsigned char flags = common[0];
  std::memset(&rec, 0, sizeof rec);
  AsciiToChanAlpha(&rec, "----");
  info |= MEMINFO_SHOWN;
  const long rx = static_cast<long>(RxOf(common) / 100);
  const long tx = static_cast<long>(TxOf(common) / 100);
  SetBcd(rec.RxFreqField(), rx, 6);
  rec.SetRxRefFlag(GetRxRefFreq(&rec) & 1);
  const int shiftMode = (flags >> 4) & 3;
  rec.SetShiftMode(shiftMode);
  const long shift = shiftMode == 1 ? rx - tx : shiftMode == 2 ? tx - rx : tx;
  SetBcd(rec.ShiftField(), shift, 6);
  rec.SetTxRefFlag(GetTxRefFreq(&rec) & 1);
  const int k = GetCTCSSNdx(U16(common + 10));
  if (k >= 0) {
    rec.SetCtcssIndex(k);
    rec.SetToneMode((flags & 0x04) ? 2 : (flags & 0x02) ? 1 : 0);
  }
  info |= MEMINFO_USED;
  info = static_cast<unsigned char>((flags & 0x08) ? (info | MEMINFO_SKIP) : (info & ~MEMINFO_SKIP));
}

// Copies len bytes of text into an entry and ends the copy there.
void CopyText(char* entry, const char* text, int len) {
  if (len <= 0 || text == nullptr) return;
  std::memcpy(entry, text, static_cast<std::size_t>(len));
  entry[len - 1] = '\0';
}

}  // namespace

void MergeSettings::SetKey(const std::string& text) {
  key = text.substr(0, MERGE_KEY_MAX);
  keyUpper = ToUpperAscii(key);
}

std::string ReadFileForMerge(std::span<const unsigned char> bytes, const std::string& path, MergeSource& src) {
  src = MergeSource{};
  if (bytes.size() < static_cast<std::size_t>(DOC_HEADER_SIZE) ||
      std::memcmp(bytes.data() + FT50DATAFILE::HDR_MAGIC, DOC_MAGIC_RDF, 4) != 0) {
    return WithPath(kMsgMergeNotRadioFile, path);
  }
  const MergeHeader hdr = ParseHeader(bytes.data());
  // A size below the header's own could not hold even the header.
  if (hdr.size > kMaxDeclaredSize || hdr.size < static_cast<std::uint32_t>(DOC_HEADER_SIZE)) {
    return WithPath(kMsgMergeNotRadioFile, path);
  }
  std::vector<unsigned char> file;
  try {
    file.resize(hdr.size);
  } catch (const std::bad_alloc&) {
    return kMsgMergeOutOfMemory;
  }
  if (bytes.size() < hdr.size) return kMsgMergeBadFormat;
  // A common record shorter than the fields read from it would make every
  // channel read its neighbours' bytes (with a size of 0, all the first one).
  if (hdr.numChans > 0 && hdr.commonSize < MERGE_COMMON_READ) return kMsgMergeBadFormat;
  // Every table the merge reads must lie inside the file.
  const bool inside =
      TableInside(hdr.commonOfs, hdr.numChans, hdr.commonSize, MERGE_COMMON_READ, hdr.size) &&
      TableInside(hdr.alphaOfs, hdr.numChans, hdr.alphaSize, std::min(hdr.alphaSize, kAlphaCopyMax), hdr.size) &&
      TableInside(hdr.commentOfs, hdr.numChans, hdr.commentSize, std::min(hdr.commentSize, kCommentCopyMax),
                  hdr.size);
  if (!inside) return kMsgMergeBadFormat;
  std::copy(bytes.begin(), bytes.begin() + hdr.size, file.begin());
  src.file = std::move(file);
  src.hdr = hdr;
  return {};
}

int LoadFileForMerge(MessageHost& host, const std::string& path, MergeSource& src) {
  src = MergeSource{};
  auto fail = [&](const std::string& text) {
    host.ShowMessage(text, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return 0;
  };
  // Only regular files: a device or pipe might never end.
  std::error_code ec;
  const auto st = std::filesystem::status(FsPath(path), ec);
  if (!ec && std::filesystem::exists(st) && !std::filesystem::is_regular_file(st)) {
    return fail(WithPath(kMsgMergeCannotOpen, path));
  }
  std::FILE* f = OpenPathFile(path, "rb");
  if (f == nullptr) return fail(WithPath(kMsgMergeCannotOpen, path));
  // No declared size is larger than this, so nothing beyond it is ever read.
  std::vector<unsigned char> bytes(kMaxDeclaredSize);
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  const std::string msg = ReadFileForMerge(bytes, path, src);
  if (!msg.empty()) return fail(msg);
  return 1;
}

const unsigned char* GetMergeMemCommon(const MergeSource& src, int j) {
  return Entry(src, j, src.hdr.commonOfs, src.hdr.commonSize);
}
const char* GetMergeMemAlpha(const MergeSource& src, int j) {
  return reinterpret_cast<const char*>(Entry(src, j, src.hdr.alphaOfs, src.hdr.alphaSize));
}
const char* GetMergeMemComment(const MergeSource& src, int j) {
  return reinterpret_cast<const char*>(Entry(src, j, src.hdr.commentOfs, src.hdr.commentSize));
}

int TestAvailable(const MergeSource& src, int j) {
  const unsigned char* r = GetMergeMemCommon(src, j);
  return r != nullptr && (r[0] & 1) != 0 && InRadioRange(RxOf(r)) ? 1 : 0;
}

int TestSelected(const MergeSource& src, const MergeSettings& set, int j) {
  if (!TestAvailable(src, j)) return 0;
  const std::uint32_t f = RxOf(GetMergeMemCommon(src, j));
  if (set.bHamOnly && !InHamBand(f)) return 0;
  if (!InRadioRange(f)) return 0;
  if (!set.bUseKey || set.keyUpper.empty()) return 1;
  // The comment up to its end mark, never beyond its entry nor the file
  // (only the part a merge copies has to lie inside it).
  const char* c = GetMergeMemComment(src, j);
  std::string comment;
  if (c != nullptr) {
    const auto left = static_cast<int>(src.file.data() + src.file.size() - reinterpret_cast<const unsigned char*>(c));
    const int limit = std::min({src.hdr.commentSize, MERGE_KEY_SCAN, left});
    comment.assign(c, std::find(c, c + limit, '\0'));
  }
  return ToUpperAscii(comment).find(set.keyUpper) != std::string::npos ? 1 : 0;
}

int CountAvailable(const MergeSource& src) {
  int n = 0;
  for (int j = 1; j <= src.hdr.numChans; ++j) n += TestAvailable(src, j);
  return n;
}

int CountSelected(const MergeSource& src, const MergeSettings& set) {
  int n = 0;
  for (int j = 1; j <= src.hdr.numChans; ++j) n += TestSelected(src, set, j);
  return n;
}

int GetConsectFreeChannels(const FT50DATAFILE* doc, int first, int /*unused*/) {
  int n = 0;
  for (int i = std::max(first, 0); i < GetNumMemChans(doc) && !GetMemChanUsedBit(doc, i); ++i) ++n;
  return first < 0 ? 0 : n;
}

int FindStartBiggestUnusedMemory(const FT50DATAFILE* doc, int* length) {
  int best = 0, bestStart = 0;
  for (int i = 0; i < GetNumMemChans(doc); ++i) {
    const int run = GetConsectFreeChannels(doc, i);
    if (run > best) {
      bestStart = i;
      best = run;
      i += run;
    }
  }
  if (length != nullptr) *length = best;
  return bestStart;
}

MergeCheck CheckMerge(const FT50DATAFILE* doc, const MergeSource& src, const MergeSettings& set, long startChan) {
  const int n = GetNumMemChans(doc);
  if (startChan < 1 || startChan > n) return MergeCheck::IllegalStart;
  const int selected = CountSelected(src, set);
  if (selected == 0) return MergeCheck::NoneSelected;
  const int start = static_cast<int>(startChan);
  const int room = set.bOverwrite ? n - start + 1 : GetConsectFreeChannels(doc, start - 1);
  return selected > room ? MergeCheck::CannotFit : MergeCheck::Ok;
}

const char* MergeCheckText(MergeCheck c) {
  switch (c) {
    case MergeCheck::IllegalStart: return kMsgIllegalStart;
    case MergeCheck::NoneSelected: return kMsgNoneSelected;
    case MergeCheck::CannotFit: return kMsgCannotFit;
    case MergeCheck::Ok: break;
  }
  return "";
}

void DoMerge(FT50DATAFILE* doc, const MergeSource& src, const MergeSettings& set, int startChan) {
  const MergeHeader& h = src.hdr;
  const int commentLen = std::min(h.commentSize, kCommentCopyMax);
  const int alphaLen = std::min(h.alphaSize, kAlphaCopyMax);
  // The source's own channel records, for a file of this layout: its image
  // sits at the same place as in a document and the file is a whole one.
  const FT50DATAFILE* same = nullptr;
  FT50DATAFILE sourceDoc;
  if (h.sameLayout) {
    std::memcpy(&sourceDoc, src.file.data(), DOC_FILE_SIZE);
    same = &sourceDoc;
  }
  int t = startChan - 1;
  for (int j = 1; j <= h.numChans; ++j) {
    if (!TestSelected(src, set, j)) continue;
    if (t < 0 || t >= GetNumMemChans(doc)) break;
    FT50MCHN* rec = GetMemChan(doc, t);
    unsigned char* info = GetMemInfo(doc, t);
    if (same != nullptr) {
      const FT50MCHN* from = GetMemChan(same, j - 1);
      if (from == nullptr) continue;
      *rec = *from;
      *info = *GetMemInfo(same, j - 1);
      SetMemChanUsedBit(doc, t, 1);
    } else {
      BuildFromCommon(*rec, *info, GetMergeMemCommon(src, j));
    }
    CopyText(doc->alpha[t], GetMergeMemAlpha(src, j), alphaLen);
    CopyText(doc->comments[t], GetMergeMemComment(src, j), commentLen);
    if (same == nullptr && doc->alpha[t][0] != '\0') {
      AsciiToChanAlpha(rec, doc->alpha[t]);
      rec->SetAlphaShown(1);
    }
    ++t;
  }
}
