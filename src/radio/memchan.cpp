#include "radio/memchan.h"

#include <algorithm>
#include <cstring>

#include "radio/factory.h"
#include "radio/misc.h"

int GetNumMemChans(const FT50DATAFILE* doc) {
  // The header's count is not checked on load; the tables never hold more
  // than 110 channels, so a larger count is held to that.
  return std::min<int>(doc->GetU16(FT50DATAFILE::HDR_NUM_CHANS), FT50_MAX_MEM_CHANS);
}

namespace {
bool InRange(const FT50DATAFILE* doc, int i) { return i >= 0 && i < GetNumMemChans(doc); }
}  // namespace

FT50MCHN* GetMemChan(FT50DATAFILE* doc, int i) { return InRange(doc, i) ? &doc->image.mem[i] : nullptr; }
const FT50MCHN* GetMemChan(const FT50DATAFILE* doc, int i) {
  return InRange(doc, i) ? &doc->image.mem[i] : nullptr;
}
unsigned char* GetMemInfo(FT50DATAFILE* doc, int i) {
  return InRange(doc, i) ? &doc->image.memInfo[i] : nullptr;
}
const unsigned char* GetMemInfo(const FT50DATAFILE* doc, int i) {
  return InRange(doc, i) ? &doc->image.memInfo[i] : nullptr;
}

int GetMemChanUsedBit(const FT50DATAFILE* doc, int i) {
  const unsigned char* info = GetMemInfo(doc, i);
  return info != nullptr && (*info & MEMINFO_USED) != 0 ? 1 : 0;
}
void SetMemChanUsedBit(FT50DATAFILE* doc, int i, int v) {
  if (unsigned char* info = GetMemInfo(doc, i)) {
    *info = static_cast<unsigned char>((*info & ~MEMINFO_USED) | (v & 1));
  }
}
int GetMemChanMaskBit(const FT50DATAFILE* doc, int i) {
  const unsigned char* info = GetMemInfo(doc, i);
  return info != nullptr && (*info & MEMINFO_SHOWN) != 0 ? 1 : 0;
}
void SetMemChanMaskBit(FT50DATAFILE* doc, int i, int v) {
  if (unsigned char* info = GetMemInfo(doc, i)) {
    *info = static_cast<unsigned char>((*info & ~MEMINFO_SHOWN) | ((v & 1) << 1));
  }
}

void SwapMemChans(FT50DATAFILE* doc, int a, int b) {
  if (!InRange(doc, a) || !InRange(doc, b)) return;
  std::swap(doc->image.mem[a], doc->image.mem[b]);
  // In-use, shown and skip travel with the channel, as a copy carries them,
  // so a move does not change which channels the radio scans; the bits whose
  // meaning is not known stay with the position.
  constexpr unsigned char kMoving = MEMINFO_USED | MEMINFO_SHOWN | MEMINFO_SKIP;
  unsigned char& ia = doc->image.memInfo[a];
  unsigned char& ib = doc->image.memInfo[b];
  const unsigned char movingA = ia & kMoving;
  ia = static_cast<unsigned char>((ia & ~kMoving) | (ib & kMoving));
  ib = static_cast<unsigned char>((ib & ~kMoving) | movingA);
  std::swap(doc->alpha[a], doc->alpha[b]);
  std::swap(doc->comments[a], doc->comments[b]);
}

void CopyMemChan(FT50DATAFILE* doc, int dst, int src) {
  if (!InRange(doc, dst) || !InRange(doc, src) || dst == src) return;
  doc->image.mem[dst] = doc->image.mem[src];
  doc->image.memInfo[dst] = doc->image.memInfo[src];
  std::memcpy(doc->alpha[dst], doc->alpha[src], DOC_ALPHA_SIZE);
  std::memcpy(doc->comments[dst], doc->comments[src], DOC_COMMENT_SIZE);
}

void ClearMemChan(FT50DATAFILE* doc, int i) {
  if (!InRange(doc, i)) return;
  doc->image.memInfo[i] &= static_cast<unsigned char>(~(MEMINFO_USED | MEMINFO_SHOWN));
  doc->alpha[i][0] = '\0';
  doc->comments[i][0] = '\0';
}

void ChanAlphaToAscii(char* text, const FT50MCHN* rec) { FT50ToAscii(text, rec->AlphaField(), 4); }
void AsciiToChanAlpha(FT50MCHN* rec, const char* text) { AsciiToFT50(rec->AlphaField(), text, 4); }

long GetRxFreq(const FT50MCHN* rec) { return GetBcd(rec->RxFreqField(), 6); }
long GetShiftFreq(const unsigned char* field) { return GetBcd(field, 6); }

long GetTxFreq(const FT50MCHN* rec) {
  const long rx = GetRxFreq(rec);
  const long shift = GetShiftFreq(rec->ShiftField());
  switch (rec->ShiftMode()) {
    case 1: return rx - shift;
    case 2: return rx + shift;
    case 3: return shift;  // split: the field holds the transmit frequency
    default: return rx;
  }
}

namespace {
// 1 when the stored whole-kHz value lost a half kHz: off the 5 kHz raster and
// half a kHz below a multiple of 12.5 kHz.
int IsRefFreq(long kHz) {
  const long f = kHz * 100;  // units of 10 Hz
  return (f % 500 != 0 && (f + 50) % 625 == 0) ? 1 : 0;
}
}  // namespace

int GetRxRefFreq(const FT50MCHN* rec) { return IsRefFreq(GetRxFreq(rec)); }
int GetTxRefFreq(const FT50MCHN* rec) { return IsRefFreq(GetShiftFreq(rec->ShiftField())); }

int GetCTCSSNdx(int tone) {
  for (int k = 0; k < CTCSS_COUNT; ++k) {
    if (CtcssTable[k] == tone) return k;
  }
  return -1;
}

void SyncChangesToMemory(FT50DATAFILE* doc) {
  FT50DATA& img = doc->image;
  int cur = img.curMemChan;
  if (!GetMemChanUsedBit(doc, cur)) {
    cur = 0;
    for (int i = 0; i < GetNumMemChans(doc); ++i) {
      if (GetMemChanUsedBit(doc, i)) {
        cur = i;
        break;
      }
    }
    img.curMemChan = static_cast<unsigned char>(cur);
  }
  // cur is now a channel in use or 0, both inside the info table.
  img.curMemInfo = img.memInfo[cur];
}

namespace {
void PutLe32(unsigned char* p, std::uint32_t v) {
  for (int k = 0; k < 4; ++k) p[k] = static_cast<unsigned char>(v >> (8 * k));
}
}  // namespace

void SyncMemCommon(FT50DATAFILE* doc) {
  std::memset(doc->common, 0, sizeof doc->common);
  const int n = GetNumMemChans(doc);
  for (int i = 0; i < n; ++i) {
    const unsigned char info = doc->image.memInfo[i];
    if ((info & MEMINFO_USED) == 0) continue;
    const FT50MCHN& rec = doc->image.mem[i];
    unsigned char* c = doc->common[i];
    const int toneMode = rec.ToneMode();
    unsigned char flags = 0x01;
    if (toneMode == 1 || toneMode == 2) flags |= 0x02;
    if (toneMode == 2) flags |= 0x04;
    if (info & MEMINFO_SKIP) flags |= 0x08;
    flags = static_cast<unsigned char>(flags | (rec.ShiftMode() << 4));
    c[0] = flags;
    c[1] = 0;
    // Stored as unsigned 32-bit counts of 10 Hz; a transmit frequency below
    // zero (a minus shift larger than the receive frequency) wraps as the
    // format's unsigned field holds it.
    PutLe32(c + 2, static_cast<std::uint32_t>(GetRxFreq(&rec) * 100));
    PutLe32(c + 6, static_cast<std::uint32_t>(GetTxFreq(&rec) * 100));
    const int idx = rec.CtcssIndex();
    const unsigned tone = idx < CTCSS_COUNT ? CtcssTable[idx] : 1000u;
    c[10] = static_cast<unsigned char>(tone);
    c[11] = static_cast<unsigned char>(tone >> 8);
  }
}

void RebuildAlphaTexts(FT50DATAFILE* doc) {
  const int n = GetNumMemChans(doc);
  for (int i = 0; i < n; ++i) {
    if (GetMemChanUsedBit(doc, i)) {
      ChanAlphaToAscii(doc->alpha[i], &doc->image.mem[i]);
    } else {
      std::memset(doc->alpha[i], 0, DOC_ALPHA_SIZE);
    }
  }
}
