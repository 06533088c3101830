// The channel list's lines and its two bulk moves, on a document.
#pragma once

#include <string>
#include <vector>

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

// --- several channels at once; positions are 0-based, lowest first ---
// Whether the positions are one unbroken run (a single one is).
bool IsContiguous(const std::vector<int>& positions);
// Moves the run first..last one place up (delta -1) or down (+1) by swaps,
// so the channel beside it goes to the run's other end, as moving each
// channel of the run one by one would.  false, and nothing moved, when the
// run would leave the channels.
bool MoveMemChanBlock(FT50DATAFILE* doc, int first, int last, int delta);
// count blank channels at sel: every channel from sel on moves count
// positions down, those pushed past the end are lost.
void InsertBlankMemChans(FT50DATAFILE* doc, int sel, int count);
// The positions whose channels InsertBlankMemChans(doc, sel, count) would
// lose while they are in use.
std::vector<int> MemChansPushedOut(const FT50DATAFILE* doc, int sel, int count);
// Removes the channels at the positions and closes the gaps; the freed
// positions at the end are cleared.
void DeleteMemChans(FT50DATAFILE* doc, const std::vector<int>& positions);
