/*
 * Sorts chosen channels by frequency, tag or comment and searches the channels in use for a text.
 * A sort copies the chosen channels out whole, orders the copies and writes them back over the
 * same positions, so channels elsewhere stay put. Sorting and searching read tags and comments
 * through the same helpers, so hidden tags count as empty and case is ignored in both.
 */
#include "radio/memsort.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "radio/memchan.h"

namespace {

std::string Lower(std::string s) {
  // tolower is undefined for most negative values, which a plain char above 0x7F can have.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string Trimmed(const char* field, std::size_t size) {
  // The field may fill its whole size without an end mark, so the length is bounded.
  std::string s(field, strnlen(field, size));
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// The tag as the list shows it: only when the channel shows its tag.
std::string Tag(const FT50DATAFILE* doc, int i) {
  const FT50MCHN* rec = GetMemChan(doc, i);
  if (!rec->AlphaShown()) return {};
  char tag[5] = "";
  ChanAlphaToAscii(tag, rec);
  return Trimmed(tag, sizeof tag);
}

std::string Comment(const FT50DATAFILE* doc, int i) { return Trimmed(doc->comments[i], DOC_COMMENT_SIZE); }

std::string FreqText(const FT50DATAFILE* doc, int i) {
  const long rx = GetRxFreq(GetMemChan(doc, i));
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld.%03ld", rx / 1000, rx % 1000);
  return buf;
}

// One channel as it moves: everything that travels with it.
struct Chan {
  FT50MCHN rec;
  unsigned char info;
  char alpha[DOC_ALPHA_SIZE];
  char comment[DOC_COMMENT_SIZE];
};

Chan Take(const FT50DATAFILE* doc, int i) {
  Chan c;
  c.rec = doc->image.mem[i];
  c.info = doc->image.memInfo[i];
  std::memcpy(c.alpha, doc->alpha[i], sizeof c.alpha);
  std::memcpy(c.comment, doc->comments[i], sizeof c.comment);
  return c;
}

// Must write every field Take reads; one left out would stay at the old position and end up beside
// another channel.
void Put(FT50DATAFILE* doc, int i, const Chan& c) {
  doc->image.mem[i] = c.rec;
  doc->image.memInfo[i] = c.info;
  std::memcpy(doc->alpha[i], c.alpha, sizeof c.alpha);
  std::memcpy(doc->comments[i], c.comment, sizeof c.comment);
}

}  // namespace

std::vector<int> SortableMemChans(const FT50DATAFILE* doc, const std::vector<int>& positions) {
  // The last ten positions are left out: 110 channels give 100; max covers a document with fewer
  // than ten.
  const int numbered = std::max(0, GetNumMemChans(doc) - 10);
  std::vector<int> out;
  for (int i : positions) {
    if (i >= 0 && i < numbered) out.push_back(i);
  }
  std::sort(out.begin(), out.end());
  // A repeated position would enter the sort twice, and writing back could then overwrite another
  // channel for good.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

std::vector<int> NumberedMemChans(const FT50DATAFILE* doc) {
  std::vector<int> out;
  for (int i = 0; i < GetNumMemChans(doc) - 10; ++i) out.push_back(i);
  return out;
}

std::vector<int> SortMemChans(FT50DATAFILE* doc, const std::vector<int>& positions, MemSortKey key) {
  const std::vector<int> where = SortableMemChans(doc, positions);
  struct Entry {
    bool used;
    long freq;
    std::string text;
    Chan chan;
    int from;
  };
  std::vector<Entry> entries;
  for (int i : where) {
    Entry e{GetMemChanUsedBit(doc, i) != 0, GetRxFreq(GetMemChan(doc, i)), {}, Take(doc, i), i};
    if (key == MemSortKey::Tag) e.text = Lower(Tag(doc, i));
    if (key == MemSortKey::Comment) e.text = Lower(Comment(doc, i));
    entries.push_back(std::move(e));
  }
  std::stable_sort(entries.begin(), entries.end(), [key](const Entry& a, const Entry& b) {
    if (a.used != b.used) return a.used;
    if (!a.used) return false;
    if (key == MemSortKey::RxFreq) return a.freq < b.freq;
    if (a.text.empty() != b.text.empty()) return !a.text.empty();
    return a.text < b.text;
  });
  std::vector<int> to(static_cast<std::size_t>(std::max(GetNumMemChans(doc), 0)));
  for (std::size_t i = 0; i < to.size(); ++i) to[i] = static_cast<int>(i);
  for (std::size_t k = 0; k < where.size(); ++k) {
    Put(doc, where[k], entries[k].chan);
    // If where is {2, 5} and the channel from 5 sorts first, to[5] becomes 2 and to[2] becomes 5.
    to[static_cast<std::size_t>(entries[k].from)] = where[k];
  }
  return to;
}

int FindMemChan(const FT50DATAFILE* doc, const std::string& text, int from) {
  const int n = GetNumMemChans(doc);
  if (text.empty() || n <= 0) return -1;
  const std::string wanted = Lower(text);
  // An out-of-range from starts at n - 1, so the first step wraps to 0.
  const int start = from < 0 || from >= n ? n - 1 : from;
  // Step n comes back to start, so it is tested last: n 5 and from 3 give 4, 0, 1, 2, 3.
  for (int step = 1; step <= n; ++step) {
    const int i = (start + step) % n;
    if (!GetMemChanUsedBit(doc, i)) continue;
    for (const std::string& field : {FreqText(doc, i), Tag(doc, i), Comment(doc, i)}) {
      if (Lower(field).find(wanted) != std::string::npos) return i;
    }
  }
  return -1;
}
