// What a paste into the channel list would do, worked out on a copy before
// anything changes, so the review can show it: the channels it writes, the
// channels in use it replaces and what they held, and what found no
// channel.  Texts are the 8-bit text of the program's screens.
#pragma once

#include <string>
#include <vector>

#include "chanclip.h"
#include "chancsv.h"
#include "ft50.h"

struct PastePlan {
  FT50DATAFILE result{};        // the document as the paste leaves it
  std::vector<int> written;     // the positions pasted into, lowest first
  std::vector<int> replaced;    // those among them whose channel was in use
  long leftOut = 0;             // rows or channels no position was left for
  std::vector<std::string> rows;  // what goes in, as the review lists it
};

// The program's own channels pasted exactly, each at first + its offset, so
// the copied block keeps its shape, empty positions included.
PastePlan PlanExactPaste(const FT50DATAFILE& doc, const std::vector<ClipChannel>& channels, int first);
// The rows of a text paste as the import reads them (placed from a first
// channel), stored as the import stores them; rows are the review's lines.
PastePlan PlanCsvPaste(const FT50DATAFILE& doc, const CsvImport& import, std::vector<std::string> rows);

// What channel i holds, for a line of the review: "146.520 MHz plus shift,
// skipped, tag HOME, comment \"club\"", or "not in use".
std::string MemChanHeldText(const FT50DATAFILE& doc, int i);
// One line per channel in use the paste replaces: "Replaces channel 20:
// 146.520 MHz, tag HOME".
std::vector<std::string> PasteReplacedLines(const FT50DATAFILE& doc, const PastePlan& plan);
// The last line when the channels ran out: "No channel is left after U5:
// channels 108-U5 pasted into, 2 of them in use replaced; 3 rows left out"
// (channels for an exact paste); empty when nothing was left out.
std::string PasteRanOutLine(const FT50DATAFILE& doc, const PastePlan& plan, bool exact);
