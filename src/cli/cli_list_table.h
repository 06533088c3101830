// The channel table "quorlin-cli list" prints: one line per channel in use,
// in columns that line up whatever the frequencies, with the offset,
// transmit frequency and mode the printed list leaves out.
#pragma once

#include <string>
#include <vector>

#include "radio/ft50.h"

// The heading line, then one line per channel in use.  Text from the file
// (tags, comments) is Latin-1, as the file holds it.
std::vector<std::string> CliChannelTable(const FT50DATAFILE& doc);
