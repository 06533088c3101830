// Channel names and the fixed-column channel line of the printed list.
#pragma once

#include <string>

#include "ft50.h"

constexpr int MEMCHAN_TEXT_MAX = 76;  // longest channel line, without the NUL

// Name of the channel at 1-based position n: "1".."100", "L1".."U5".
std::string GetMemChanName(const FT50DATAFILE* doc, int position);
// Writes the line for channel index i into out (at least MEMCHAN_TEXT_MAX + 1
// bytes); 1 when the channel is in use, 0 (out = padded name) when not.
int GetMemChanAsText(const FT50DATAFILE* doc, int index, char* out);
