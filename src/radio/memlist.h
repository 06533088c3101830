// The channel list's lines and its two bulk moves, on a document.
#pragma once

#include <string>

#include "ft50.h"

// The line of the channel at 0-based position i: its name alone when not in
// use, else name, frequency with shift sign, paging, tone, skip, mask and
// alpha tag, separated by tab characters.  Split shows the byte 0xB1 (the
// plus-minus sign of Latin-1).
std::string GetMemListLine(const FT50DATAFILE* doc, int i);
// The same line read aloud, each field named, for a screen reader: "channel
// 13, 146.520 MHz split, paging P, tone squelch ED, skipped, masked, tag
// RPT1"; a field the line leaves empty is left out, and a channel not in use
// is "channel 13, not in use".
std::string GetMemListDescription(const FT50DATAFILE* doc, int i);

// Every channel from sel on moves one position down, the last one's content
// is lost, and channel sel is cleared.
void InsertBlankMemChan(FT50DATAFILE* doc, int sel);
// Every channel after sel moves one position up; the last position is
// cleared.
void DeleteMemChanAt(FT50DATAFILE* doc, int sel);
