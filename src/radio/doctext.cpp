/*
 * Builds the channel list as text: title, framed heading, then the used channels in ascending
 * order, skipping unused ones.
 */
#include "radio/doctext.h"

#include "radio/chantext.h"
#include "radio/memchan.h"
#include "radio/pathtext.h"

static_assert(std::char_traits<char>::length(DOC_TEXT_RULE) == 74);

std::vector<std::string> GetDocTextLines(const FT50DATAFILE& doc, const std::string& docName) {
  std::vector<std::string> lines;
  // Converted to Latin-1 before the cut, so each character is one byte and none can be split.
  std::string title = "Quorlin file: " + PathLatin1(docName);
  if (title.size() > static_cast<std::size_t>(DOC_TEXT_LINE_MAX)) title.resize(DOC_TEXT_LINE_MAX);
  lines.push_back(title);
  lines.emplace_back();
  lines.emplace_back(DOC_TEXT_RULE);
  lines.emplace_back(DOC_TEXT_HEADING);
  lines.emplace_back(DOC_TEXT_RULE);
  const int n = GetNumMemChans(&doc);
  for (int i = 0; i < n; ++i) {
    if (GetMemChanUsedBit(&doc, i)) lines.push_back(GetMemChanAsText(&doc, i));
  }
  return lines;
}
