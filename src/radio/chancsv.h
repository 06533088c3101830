// Channel lists in the comma-separated layout that multi-radio programmers
// read and write: export of the channels in use, and import of such a file
// through the channel editor's own checks and record building.
//
// An import runs in two steps.  ReadChannelsCsv reads the file and decides
// for every row which channel it fills and with what, or why the FT-50
// cannot hold it; nothing is changed yet, so the result can be reviewed.
// ApplyChannelsCsv then stores the accepted rows into a document.
#pragma once

#include "radio/catalog.h"

#include <array>
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "chanedit.h"
#include "ft50.h"

// The columns, in the order export writes them.
inline constexpr std::array<const char*, 21> kCsvColumns = {
    "Location", "Name",     "Frequency", "Duplex", "Offset",  "Tone",    "rToneFreq",
    "cToneFreq", "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep",
    "Skip",     "Power",    "Comment",   "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE"};

// The file: every channel in use, one row each, after the header line.
// Lines end with LF; the text is UTF-8.
std::string ExportChannelsCsv(const FT50DATAFILE& doc);

// A row that goes in.
struct CsvChannelRow {
  int line = 0;          // the line on which the row begins
  std::string location;  // as the file gives it
  int position = 0;      // 0-based channel
  ChannelFields fields;  // what the channel editor's boxes would hold
  std::vector<std::string> notes;  // what was changed on the way in
  bool placed = false;   // placed from a first channel, not by its Location
};

// A row that is left out.
struct CsvSkippedRow {
  int line = 0;
  std::string location;
  std::string reason;
};

// At most this many left-out rows are kept in a CsvImport; all are counted.
inline constexpr std::size_t kCsvListedSkips = 1000;

struct CsvImport {
  std::string refusal;                 // not empty: the whole file is refused
  std::vector<std::string> notices;    // about the whole file ("read as Windows-1252")
  std::vector<CsvChannelRow> rows;     // file order, at most one per channel
  std::vector<CsvSkippedRow> skipped;  // the first kCsvListedSkips, file order
  long skippedCount = 0;
  // Placed from a first channel: the line saying where the free channels
  // ran out (empty when they did not), and the rows that found none.
  std::string stopped;
  long unplacedCount = 0;
};

// Where the rows go.  By default each row to the channel of its Location.
// With first (a 1-based channel), the file's Location is not used: the
// rows the radio can hold fill the free channels from first on, in file
// order, and when no free channel is left the import stops there.
struct CsvPlacement {
  int first = 0;
  std::vector<bool> inUse;  // by 0-based channel: taken, not free
};

// The placement from the first free channel given (1-based), with the
// channels doc uses as taken; with replace every channel is free.
CsvPlacement CsvPlaceFrom(int first, const FT50DATAFILE& doc, bool replace);

// What a report is told while a file is read, in the file's order.
struct CsvReport {
  std::function<void(const std::string&)> onNotice;
  std::function<void(const CsvSkippedRow&)> onSkip;
  std::function<void(const CsvChannelRow&)> onRow;
};

// Where the rows come from, for the messages that name it.
enum class CsvSource { File, Clipboard };

// Messages for a refused file, and for refused clipboard text.
inline constexpr const char* kMsgCsvEmpty = N_("The file is empty.");
inline constexpr const char* kMsgCsvNoColumns = N_("The first line of the file does not name the columns Location and Frequency.");
inline constexpr const char* kMsgCsvUnreadable = N_("The file cannot be read: %s.");
inline constexpr const char* kMsgCsvClipEmpty = N_("The clipboard text is empty.");
inline constexpr const char* kMsgCsvClipNoColumns =
    N_("The first line of the clipboard text names no Frequency column, and is not a row of channels in the "
    "program's own order (Location, Name, Frequency, ...).");
inline constexpr const char* kMsgCsvClipUnreadable = N_("The clipboard text cannot be read: %s.");
// Notices about the whole text.
inline constexpr const char* kMsgCsvNotUtf8 = N_("The file is not UTF-8: it was read as Windows-1252.");
inline constexpr const char* kMsgCsvClipNotUtf8 = N_("The clipboard text is not UTF-8: it was read as Windows-1252.");
inline constexpr const char* kMsgCsvNoHeader =
    N_("No header line: the columns were read in the program's own order (Location, Name, Frequency, Duplex, "
    "Offset, ...).");
inline constexpr const char* kMsgCsvDecimalCommaSemicolon =
    N_("The columns are separated by semicolons: a comma in a number was read as the decimal point.");
inline constexpr const char* kMsgCsvDecimalCommaTab =
    N_("The columns are separated by tabs: a comma in a number was read as the decimal point.");
inline constexpr const char* kMsgCsvChannel1 =
    N_("Channel 1 must stay in use, and this import would leave it empty. Nothing was imported.");

// UTF-8 text (the file's, and reports that quote it) as the 8-bit text of
// the program's screens: characters beyond Latin-1 become "?".
std::string CsvTextToLatin1(const std::string& text);

// The message for a refused file: "Cannot import channels from:\n%s\n" and
// the refusal.
std::string CsvRefusalText(const std::string& path, const std::string& refusal);

// Reads a channel list for a document of `channels` memory channels (its
// GetNumMemChans).  onSkip, when given, sees every left-out row as it is
// found, also those past kCsvListedSkips, and onRow every row that goes in,
// so a report can follow the file's order.  Reads in bounded memory.
CsvImport ReadChannelsCsv(std::istream& in, int channels,
                          const std::function<void(const CsvSkippedRow&)>& onSkip = nullptr,
                          const std::function<void(const CsvChannelRow&)>& onRow = nullptr);
// The same, placed as placement says.  The separator (comma, semicolon or
// tab) is the one the header line uses; a file that is not UTF-8 is read as
// Windows-1252 with a notice saying so; a file the reader cannot read to
// its end is refused before any row is reported.
// A first line that names no columns but is a row in the export's order
// of columns is read as such a row, with a notice.  Where the separator is
// the semicolon or the tab, a decimal comma in a number is read as the
// decimal point, with a notice.  UTF-16 with its byte-order mark is read
// too.  No field may hold a line break: a quote left open is refused.
CsvImport ReadChannelsCsv(std::istream& in, int channels, const CsvPlacement& placement,
                          const CsvReport& report, CsvSource from = CsvSource::File);

// Stores the accepted rows into doc as the channel editor's OK stores a
// channel; with replace every channel is cleared first.  Channels the file
// does not name keep their contents.  Channel 1 must be in use afterwards:
// otherwise doc is left as it was and the result is false.
bool ApplyChannelsCsv(FT50DATAFILE* doc, const CsvImport& import, bool replace);

// The report lines: "Line 7, Location 120: left out: <reason>", a note as
// "Line 3, Location 2: <note>", the channel a row placed from a first
// channel went to as "Line 3, Location 2: to channel 5", and "Imported N
// channels, skipped M" ("Would import ..." for a dry run).
std::string CsvSkipLine(const CsvSkippedRow& row);
std::string CsvNoteLine(const CsvChannelRow& row, const std::string& note);
std::string CsvPlacedLine(const CsvChannelRow& row, const FT50DATAFILE& doc);
std::string CsvSummary(std::size_t imported, long skipped, bool dryRun = false);

// The names that, cut to the radio's four characters, now stand for
// several channels: "Name \"TAC-\" stands for 3 channels: 20, 21, 22".
std::vector<std::string> CsvNameCollisions(const CsvImport& import, const FT50DATAFILE& doc);
