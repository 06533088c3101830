/*
 * Works out a paste on a full copy of the document and words the outcome for review. Both planners
 * fill a PastePlan: they change plan.result, collect the positions written, then look those up in
 * the untouched doc to find the channels replaced. The line builders at the end take that plan
 * together with the doc it was made from, so they have to run before plan.result takes doc's
 * place.
 */
#include "radio/chanpaste.h"

#include <cstring>

#include "radio/chanmulti.h"
#include "radio/chantext.h"
#include "radio/memchan.h"
#include "radio/memlist.h"
#include "radio/catalog.h"
#include "radio/utf8text.h"

namespace {

// Keeps the order given and makes no range check of its own; PlanExactPaste passes only positions
// it has already checked.
std::vector<int> InUse(const FT50DATAFILE& doc, const std::vector<int>& positions) {
  std::vector<int> out;
  for (int i : positions) {
    if (GetMemChanUsedBit(&doc, i)) out.push_back(i);
  }
  return out;
}

}  // namespace

std::string MemChanHeldText(const FT50DATAFILE& doc, int i) {
  if (!GetMemChanUsedBit(&doc, i)) return Tr("not in use");
  // The list's spoken line without its leading "channel N, ".
  std::string text = GetMemListDescription(&doc, i);
  // Cuts at the first ", " only, so later commas stay; a text with no such separator is kept
  // whole.
  const std::size_t comma = text.find(", ");
  text = comma == std::string::npos ? text : text.substr(comma + 2);
  // strnlen stops at the array's size, so a comment that fills the array without a NUL is not read
  // past its end.
  const std::string comment(doc.comments[i], strnlen(doc.comments[i], DOC_COMMENT_SIZE));
  if (!comment.empty()) text += Tr(", comment \"") + Latin1ToUtf8(comment) + "\"";
  return text;
}

PastePlan PlanExactPaste(const FT50DATAFILE& doc, const std::vector<ClipChannel>& channels, int first) {
  PastePlan plan;
  plan.result = doc;
  for (const ClipChannel& c : channels) {
    const int to = first + c.offset;
    // Positions count from 0 and names from 1: first 3 with offset 2 gives position 5, named with
    // 6.
    if (to < 0 || to >= GetNumMemChans(&doc)) {
      ++plan.leftOut;
      continue;
    }
    // Has to come before the row is built, since MemChanHeldText reads the new contents back from
    // plan.result.
    PutClipChannel(&plan.result, to, c);
    plan.written.push_back(to);
    // TRANSLATORS: the channel copied, the channel it goes to, then what that channel will hold.
    plan.rows.push_back(Fill(Tr("Channel %s to channel %s: %s"),
                             {GetMemChanName(&doc, c.source + 1), GetMemChanName(&doc, to + 1),
                              MemChanHeldText(plan.result, to)}));
  }
  // Asks doc, not plan.result, where the pasted channels are already stored.
  plan.replaced = InUse(doc, plan.written);
  return plan;
}

PastePlan PlanCsvPaste(const FT50DATAFILE& doc, const CsvImport& import, std::vector<std::string> rows) {
  PastePlan plan;
  plan.result = doc;
  ApplyChannelsCsv(&plan.result, import, false);
  for (const CsvChannelRow& row : import.rows) plan.written.push_back(row.position);
  plan.replaced = InUse(doc, plan.written);
  plan.leftOut = import.unplacedCount;
  plan.rows = std::move(rows);
  return plan;
}

// The text describes what doc holds at the time of the call, so doc must still be in its state
// before the paste.
std::vector<std::string> PasteReplacedLines(const FT50DATAFILE& doc, const PastePlan& plan) {
  std::vector<std::string> lines;
  for (int i : plan.replaced) {
    // TRANSLATORS: the channel, then what it holds now.
    lines.push_back(Fill(Tr("Replaces channel %s: %s"), {GetMemChanName(&doc, i + 1), MemChanHeldText(doc, i)}));
  }
  return lines;
}

std::string PasteRanOutLine(const FT50DATAFILE& doc, const PastePlan& plan, bool exact) {
  if (plan.leftOut == 0) return {};
  const int n = GetNumMemChans(&doc);
  // The plural follows the number of channels, not of names shown: four in a row read as one range
  // but count as 4.
  const std::string written = plan.written.empty()
                                  ? std::string(Tr("nothing pasted"))
                                  // TRANSLATORS: the channels pasted into, then how many of them were in use.
                                  : Fill(TrN("channel %s pasted into, %s of them in use replaced",
                                             "channels %s pasted into, %s of them in use replaced",
                                             static_cast<unsigned long>(plan.written.size())),
                                         {MemChanNamesText(doc, plan.written), std::to_string(plan.replaced.size())});
  const auto left = static_cast<unsigned long>(plan.leftOut);
  const std::string leftOut =
      Fill(exact ? TrN("%s channel left out", "%s channels left out", left) : TrN("%s row left out", "%s rows left out", left),
           {std::to_string(plan.leftOut)});
  // TRANSLATORS: the last channel, what was pasted ("nothing pasted" or
  // "channels 1, 2 pasted into, ..."), then what was left out ("2 rows left out").
  return Fill(Tr("No channel is left after %s: %s; %s"), {GetMemChanName(&doc, n), written, leftOut});
}
