// Sorting the memory channels and finding one by its frequency, tag or
// comment.
#pragma once

#include <string>
#include <vector>

#include "ft50.h"

// What channels are ordered by, in the order the sort dialog offers them.
enum class MemSortKey { RxFreq, Tag, Comment };

// The positions (0-based) a sort may reorder: the numbered channels among
// the given ones; the ten scan-limit channels L1 to U5 never move.
std::vector<int> SortableMemChans(const FT50DATAFILE* doc, const std::vector<int>& positions);
// The numbered channels, 1 to 100 in a standard document.
std::vector<int> NumberedMemChans(const FT50DATAFILE* doc);

// Reorders the channels at the positions (lowest first) by key: the
// channels in use in ascending order (equal ones keep their order; a tag or
// comment compares without regard to case, and an empty one goes after the
// others), then the channels not in use in their order.  Each channel moves
// whole: record, memory info byte, alpha text and comment.  The result
// gives, for every position of the document, the position its channel went
// to (the same position for every channel that did not move).
std::vector<int> SortMemChans(FT50DATAFILE* doc, const std::vector<int>& positions, MemSortKey key);

// The first channel in use after position from (wrapping round, from itself
// last) whose receive frequency as the list shows it ("146.520"), alpha tag
// or comment holds text, letters compared without regard to case; -1 when
// none does or text is empty.  from -1 starts at the first channel.
int FindMemChan(const FT50DATAFILE* doc, const std::string& text, int from);
