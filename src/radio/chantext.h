// Channel names and the fixed-column channel line of the printed list.
#pragma once

#include <string>

#include "ft50.h"

// Longest channel line, without the NUL.  A well-formed channel gives at most
// 76 characters; a record whose frequency digits hold nibbles above 9 (they
// read as up to 1666.665 MHz) can add one character to each of its two
// frequency columns.
constexpr int MEMCHAN_TEXT_MAX = 78;

// Name of the channel at 1-based position n: "1".."100", "L1".."U5".
std::string GetMemChanName(const FT50DATAFILE* doc, int position);
// Writes the line for channel index i into out (at least MEMCHAN_TEXT_MAX + 1
// bytes); 1 when the channel is in use, 0 (out = padded name) when not.
int GetMemChanAsText(const FT50DATAFILE* doc, int index, char* out);
// The same line as a string.
std::string GetMemChanAsText(const FT50DATAFILE* doc, int index);
