/*
 * Builds the text of one channel for the list and for a screen reader, and shifts channels within
 * the document. Both texts test the used bit first and draw paging and tone from the same tables,
 * so a changed entry alters both. The shifting functions work in place, one position at a time, so
 * the direction of each loop decides whether a channel is still intact when it is read.
 */
#include "radio/memlist.h"
#include "radio/catalog.h"

#include <algorithm>
#include <cstdio>

#include "radio/chantext.h"
#include "radio/memchan.h"

namespace {

constexpr const char* kShiftSign[4] = {"", "-", "+", "\xB1"};
// Paging codes 4 to 7 are never written by the editor and show nothing.
constexpr const char* kPaging[8] = {"", "P", "TP", "C", "", "", "", ""};
constexpr const char* kTone[4] = {"", "E", "ED", "DCS"};

}  // namespace

std::string GetMemListLine(const FT50DATAFILE* doc, int i) {
  std::string line = GetMemChanName(doc, i + 1);
  if (!GetMemChanUsedBit(doc, i)) return line;
  const FT50MCHN& rec = *GetMemChan(doc, i);
  const unsigned char info = *GetMemInfo(doc, i);
  const long rx = GetRxFreq(&rec);
  char freq[32];
  std::snprintf(freq, sizeof freq, "%ld.%03ld", rx / 1000, rx % 1000);
  char alpha[5] = "";
  if (rec.AlphaShown()) ChanAlphaToAscii(alpha, &rec);
  line += '\t';
  line += freq;
  line += kShiftSign[rec.ShiftMode()];
  // Empty fields still get their tab, so the columns stay aligned. The cast gives all the entries
  // one type, which the braced list needs.
  for (const char* field : {kPaging[rec.PagingMode()], kTone[rec.ToneMode()], (info & MEMINFO_SKIP) ? "S" : "",
                            (info & MEMINFO_SHOWN) ? "" : "M", static_cast<const char*>(alpha)}) {
    line += '\t';
    line += field;
  }
  return line;
}

std::string GetMemListDescription(const FT50DATAFILE* doc, int i) {
  std::string text = Fill(Tr("channel %s"), {GetMemChanName(doc, i + 1)});
  if (!GetMemChanUsedBit(doc, i)) return text + Tr(", not in use");
  static constexpr const char* kShiftWords[4] = {"", N_(" minus shift"), N_(" plus shift"), N_(" split")};
  const FT50MCHN& rec = *GetMemChan(doc, i);
  const unsigned char info = *GetMemInfo(doc, i);
  const long rx = GetRxFreq(&rec);
  char freq[48];
  std::snprintf(freq, sizeof freq, ", %ld.%03ld MHz", rx / 1000, rx % 1000);
  text += freq;
  text += Tr(kShiftWords[rec.ShiftMode()]);
  if (*kPaging[rec.PagingMode()] != '\0') text += Fill(Tr(", paging %s"), {kPaging[rec.PagingMode()]});
  if (*kTone[rec.ToneMode()] != '\0') text += Fill(Tr(", tone squelch %s"), {kTone[rec.ToneMode()]});
  if (info & MEMINFO_SKIP) text += Tr(", skipped");
  if (!(info & MEMINFO_SHOWN)) text += Tr(", masked");
  if (rec.AlphaShown()) {
    char alpha[5];
    ChanAlphaToAscii(alpha, &rec);
    std::string tag(alpha);
    while (!tag.empty() && tag.back() == ' ') tag.pop_back();
    text += Fill(Tr(", tag %s"), {tag});
    while (text.back() == ' ') text.pop_back();
  }
  return text;
}

void InsertBlankMemChan(FT50DATAFILE* doc, int sel) {
  const int n = GetNumMemChans(doc);
  if (sel < 0 || sel >= n) return;
  // Runs from the end so each channel is read before it is overwritten: with n 5 and sel 1, 3 goes
  // to 4, 2 to 3, 1 to 2.
  for (int d = n - 1; d > sel; --d) CopyMemChan(doc, d, d - 1);
  ClearMemChan(doc, sel);
}

void DeleteMemChanAt(FT50DATAFILE* doc, int sel) {
  const int n = GetNumMemChans(doc);
  if (sel < 0 || sel >= n) return;
  for (int i = sel; i < n - 1; ++i) CopyMemChan(doc, i, i + 1);
  // After the loop the last position still holds what was copied up from it.
  ClearMemChan(doc, n - 1);
}

bool IsContiguous(const std::vector<int>& positions) {
  for (std::size_t k = 1; k < positions.size(); ++k) {
    if (positions[k] != positions[k - 1] + 1) return false;
  }
  return true;
}

bool MoveMemChanBlock(FT50DATAFILE* doc, int first, int last, int delta) {
  const int n = GetNumMemChans(doc);
  if (first < 0 || last < first || last >= n || (delta != -1 && delta != 1)) return false;
  if (first + delta < 0 || last + delta >= n) return false;
  if (delta < 0) {
    // For the run 3 to 5 this swaps 2 with 3, 3 with 4 and 4 with 5, carrying channel 2 to
    // position 5.
    for (int i = first; i <= last; ++i) SwapMemChans(doc, i - 1, i);
  } else {
    for (int i = last; i >= first; --i) SwapMemChans(doc, i, i + 1);
  }
  return true;
}

void InsertBlankMemChans(FT50DATAFILE* doc, int sel, int count) {
  const int n = GetNumMemChans(doc);
  if (sel < 0 || sel >= n || count <= 0) return;
  // Keeps sel + count within n; at n - sel nothing is left to copy and every position from sel on
  // is cleared.
  count = std::min(count, n - sel);
  for (int d = n - 1; d >= sel + count; --d) CopyMemChan(doc, d, d - count);
  for (int i = sel; i < sel + count; ++i) ClearMemChan(doc, i);
}

std::vector<int> MemChansPushedOut(const FT50DATAFILE* doc, int sel, int count) {
  const int n = GetNumMemChans(doc);
  std::vector<int> lost;
  if (sel < 0 || sel >= n || count <= 0) return lost;
  // With n 10, sel 2 and count 3 this looks at 7 to 9; a count above n - sel starts at sel.
  for (int i = std::max(sel, n - count); i < n; ++i) {
    if (GetMemChanUsedBit(doc, i)) lost.push_back(i);
  }
  return lost;
}

void DeleteMemChans(FT50DATAFILE* doc, const std::vector<int>& positions) {
  std::vector<int> sorted = positions;
  std::sort(sorted.begin(), sorted.end());
  // A position given twice would otherwise also delete the channel that moved into the gap; unique
  // needs the sort, as it drops only neighbouring equals.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  // From the highest down, so the positions below stay where they are.
  for (auto it = sorted.rbegin(); it != sorted.rend(); ++it) DeleteMemChanAt(doc, *it);
}
