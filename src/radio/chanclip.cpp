/*
 * Turns chosen memory channels into clipboard content and puts them back. The CSV form runs
 * ExportChannelsCsv on a reduced copy of the document, while the exact form is a header followed
 * by fixed-size entries. CopyChannelsExact and ReadChannelsExact must agree byte for byte on that
 * entry layout, and PutClipChannel then stores one decoded entry.
 */
#include "radio/chanclip.h"

#include <cstring>

#include "radio/chancsv.h"
#include "radio/memchan.h"

std::string CopyChannelsCsv(const FT50DATAFILE& doc, const std::vector<int>& positions) {
  // The export of a copy in which only the chosen channels are in use.
  FT50DATAFILE chosen = doc;
  for (int i = 0; i < GetNumMemChans(&chosen); ++i) SetMemChanUsedBit(&chosen, i, 0);
  // The bit comes from doc, since chosen has just lost its own; a listed position that is empty in
  // doc stays out.
  for (int i : positions) SetMemChanUsedBit(&chosen, i, GetMemChanUsedBit(&doc, i));
  return ExportChannelsCsv(chosen);
}

std::string CopyChannelsExact(const FT50DATAFILE& doc, const std::vector<int>& positions) {
  std::string out = kChannelClipHeader;
  int first = -1;
  for (int i : positions) {
    if (i < 0 || i >= GetNumMemChans(&doc)) continue;
    // Set after the range check, so positions -1, 4, 6 give offsets 0 and 2. A repeated position
    // repeats its offset, which ReadChannelsExact refuses.
    if (first < 0) first = i;
    out.push_back(static_cast<char>(i - first));
    out.push_back(static_cast<char>(i));
    out.append(reinterpret_cast<const char*>(GetMemChan(&doc, i)), sizeof(FT50MCHN));
    out.push_back(static_cast<char>(*GetMemInfo(&doc, i)));
    out.append(doc.alpha[i], DOC_ALPHA_SIZE);
    out.append(doc.comments[i], DOC_COMMENT_SIZE);
  }
  return out;
}

std::optional<std::vector<ClipChannel>> ReadChannelsExact(const std::string& bytes) {
  const std::size_t header = sizeof kChannelClipHeader - 1;
  if (bytes.size() <= header || bytes.compare(0, header, kChannelClipHeader) != 0) return std::nullopt;
  const std::size_t size = bytes.size() - header;
  if (size % kChannelClipEntrySize != 0 || size / kChannelClipEntrySize > static_cast<std::size_t>(FT50_MAX_MEM_CHANS)) return std::nullopt;
  std::vector<ClipChannel> channels(size / kChannelClipEntrySize);
  const char* p = bytes.data() + header;
  for (std::size_t k = 0; k < channels.size(); ++k, p += kChannelClipEntrySize) {
    ClipChannel& c = channels[k];
    // Through unsigned char, so a byte of 128 or more does not turn negative where char is signed.
    c.offset = static_cast<unsigned char>(p[0]);
    c.source = static_cast<unsigned char>(p[1]);
    // The first entry is the first position; each next one lies further on.
    const bool inOrder = k == 0 ? c.offset == 0 : c.offset > channels[k - 1].offset;
    if (!inOrder || c.offset >= FT50_MAX_MEM_CHANS || c.source >= FT50_MAX_MEM_CHANS) return std::nullopt;
    std::memcpy(&c.record, p + 2, sizeof(FT50MCHN));
    // With a 16-byte record the info byte is at 18, the alpha text at 19, the comment at 24.
    c.info = static_cast<unsigned char>(p[2 + sizeof(FT50MCHN)]);
    std::memcpy(c.alpha, p + 3 + sizeof(FT50MCHN), DOC_ALPHA_SIZE);
    std::memcpy(c.comment, p + 3 + sizeof(FT50MCHN) + DOC_ALPHA_SIZE, DOC_COMMENT_SIZE);
  }
  return channels;
}

void PutClipChannel(FT50DATAFILE* doc, int i, const ClipChannel& channel) {
  FT50MCHN* rec = GetMemChan(doc, i);
  // Must precede the array writes below, which do not check i themselves.
  if (rec == nullptr) return;
  *rec = channel.record;
  *GetMemInfo(doc, i) = channel.info;
  std::memcpy(doc->alpha[i], channel.alpha, DOC_ALPHA_SIZE);
  std::memcpy(doc->comments[i], channel.comment, DOC_COMMENT_SIZE);
}
