#include "radio/chanpaste.h"

#include <cstring>

#include "radio/chanmulti.h"
#include "radio/chantext.h"
#include "radio/memchan.h"
#include "radio/memlist.h"
#include "radio/catalog.h"
#include "radio/utf8text.h"

namespace {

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
  const std::size_t comma = text.find(", ");
  text = comma == std::string::npos ? text : text.substr(comma + 2);
  const std::string comment(doc.comments[i], strnlen(doc.comments[i], DOC_COMMENT_SIZE));
  if (!comment.empty()) text += Tr(", comment \"") + Latin1ToUtf8(comment) + "\"";
  return text;
}

PastePlan PlanExactPaste(const FT50DATAFILE& doc, const std::vector<ClipChannel>& channels, int first) {
  PastePlan plan;
  plan.result = doc;
  for (const ClipChannel& c : channels) {
    const int to = first + c.offset;
    if (to < 0 || to >= GetNumMemChans(&doc)) {
      ++plan.leftOut;
      continue;
    }
    PutClipChannel(&plan.result, to, c);
    plan.written.push_back(to);
    plan.rows.push_back(Tr("Channel ") + GetMemChanName(&doc, c.source + 1) + Tr(" to channel ") +
                        GetMemChanName(&doc, to + 1) + ": " + MemChanHeldText(plan.result, to));
  }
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

std::vector<std::string> PasteReplacedLines(const FT50DATAFILE& doc, const PastePlan& plan) {
  std::vector<std::string> lines;
  for (int i : plan.replaced) {
    lines.push_back(Tr("Replaces channel ") + GetMemChanName(&doc, i + 1) + ": " + MemChanHeldText(doc, i));
  }
  return lines;
}

std::string PasteRanOutLine(const FT50DATAFILE& doc, const PastePlan& plan, bool exact) {
  if (plan.leftOut == 0) return {};
  const int n = GetNumMemChans(&doc);
  std::string line = Tr("No channel is left after ") + GetMemChanName(&doc, n) + ": ";
  line += plan.written.empty() ? Tr("nothing pasted")
                               : (plan.written.size() == 1 ? Tr("channel ") : Tr("channels ")) +
                                     MemChanNamesText(doc, plan.written) + Tr(" pasted into, ") +
                                     std::to_string(plan.replaced.size()) + Tr(" of them in use replaced");
  const bool one = plan.leftOut == 1;
  line += "; " + std::to_string(plan.leftOut) +
          (exact ? (one ? Tr(" channel") : Tr(" channels")) : (one ? Tr(" row") : Tr(" rows"))) + Tr(" left out");
  return line;
}
