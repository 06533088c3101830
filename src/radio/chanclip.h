// Channels on the clipboard, in the CSV layout of the channel-list export
// and import, so a spreadsheet or another window takes them and gives them
// back.  Copying writes the chosen channels with the header line; pasting
// places the rows in order from one channel on, whatever their Location
// column says, through the import's own checks.
#pragma once

#include <string>
#include <vector>

#include "ft50.h"

// The CSV text (UTF-8, with its header) of the channels in use among the
// positions (0-based).
std::string CopyChannelsCsv(const FT50DATAFILE& doc, const std::vector<int>& positions);

// The text with the Location of its rows renumbered from first (0-based
// channel) on, one channel per row in order; a header without a Location
// column gets one.  Blank lines stay, so the line numbers of the import's
// report are those of the text.  Text the reader cannot read is given back
// as it is, for the import to refuse with its own reason.
std::string PlaceChannelsCsv(const std::string& text, int first);
