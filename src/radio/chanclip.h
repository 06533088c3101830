// Channels on the clipboard, in two forms side by side.
//
// The CSV text of the channel-list export and import, so a spreadsheet or
// another window takes them; pasting such text reads it back with the
// import's reader, placed from one channel on (CsvPlacement).
//
// The program's own form beside it: whole channels exactly as the document
// holds them (the 16-byte record, the memory info byte, the alpha text and
// the channel comment), the empty positions of the selection included, so
// a paste within the program, or between two running copies of it, gives
// exact copies in the same shape.  It is bytes: a header line that names
// the layout and its version, then one entry per copied position:
//
//   offset from the first copied position (1 byte), the position it was
//   copied from (1 byte), record (16), info byte (1), alpha text (5),
//   channel comment (32).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "ft50.h"

// The CSV text (UTF-8, with its header) of the channels in use among the
// positions (0-based).
std::string CopyChannelsCsv(const FT50DATAFILE& doc, const std::vector<int>& positions);

// The header line of the program's own form; another layout or version has
// another line and is not read.
inline constexpr const char kChannelClipHeader[] =
    "Quorlin channels; layout FT-50 record 16, info 1, alpha 5, comment 32; version 1\n";
inline constexpr std::size_t kChannelClipEntrySize = 2 + sizeof(FT50MCHN) + 1 + DOC_ALPHA_SIZE + DOC_COMMENT_SIZE;

// One copied position.
struct ClipChannel {
  int offset = 0;  // from the first copied position
  int source = 0;  // the 0-based position it was copied from
  FT50MCHN record{};
  unsigned char info = 0;
  char alpha[DOC_ALPHA_SIZE] = {};
  char comment[DOC_COMMENT_SIZE] = {};
};

// The positions (0-based, lowest first) in the program's own form; the
// positions outside the document are left out.
std::string CopyChannelsExact(const FT50DATAFILE& doc, const std::vector<int>& positions);
// The channels of bytes in the program's own form; nothing when the bytes
// are not that form (another header, a length that is not whole entries,
// no entry or more than the tables hold, offsets or positions out of order
// or past the tables).
std::optional<std::vector<ClipChannel>> ReadChannelsExact(const std::string& bytes);
// Writes the channel into position i of doc, every byte as it was copied;
// nothing when i is outside the document.
void PutClipChannel(FT50DATAFILE* doc, int i, const ClipChannel& channel);
