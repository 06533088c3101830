// Channels on the clipboard, in the CSV layout of the channel-list export
// and import, so a spreadsheet or another window takes them.  Pasting reads
// the text back with the import's reader, placed from one channel on
// (CsvPlacement).
#pragma once

#include <string>
#include <vector>

#include "ft50.h"

// The CSV text (UTF-8, with its header) of the channels in use among the
// positions (0-based).
std::string CopyChannelsCsv(const FT50DATAFILE& doc, const std::vector<int>& positions);
