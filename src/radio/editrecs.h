// The records the channel editor opens, by selector: a memory channel
// (selector 0 or more, its position) or one of the VFO and home records
// (negative selectors).  One table states, per VFO and home record, where it
// lies, the editor's title, its receive limits, whether it has a shift and
// which step list it offers.
#pragma once

#include <span>
#include <string>

#include "ft50.h"

// The step lists of the editor.  The 800 MHz VFOs cannot use 5 and 15 kHz,
// so their list leaves those two out.
enum class StepList { Standard, Band800 };

struct EditRecordDef {
  int selector;
  int imageOffset;  // offset of the record in the image
  const char* title;
  long minFreqHz;   // receive limits in kHz, both included
  long maxFreqHz;
  bool hasShift;    // false: direction and shift boxes are disabled
  StepList steps;
};

// The VFO and home records, in the order of the Memory menu.
std::span<const EditRecordDef> VfoRecordDefs();
// The row of a negative selector; nullptr when the selector names none.
const EditRecordDef* FindVfoRecordDef(int selector);

// The record a selector names in doc: memory channel `selector`, or the VFO
// or home record of the table.  nullptr when it names none.
FT50MCHN* GetEditRecord(FT50DATAFILE* doc, int selector);

// What the editor needs to know of the record it opens.
struct EditTarget {
  FT50MCHN* record = nullptr;  // nullptr: the selector names no record
  bool memoryChannel = false;
  std::string title;
  long minFreqHz = MINFREQHZ;
  long maxFreqHz = MAXFREQHZ;
  bool hasShift = true;
  StepList steps = StepList::Standard;
};
// The title of a memory channel is "Edit Memory Channel %s" with its name.
EditTarget FindEditTarget(FT50DATAFILE* doc, int selector);

// The entries of a step list, in order.
std::span<const char* const> StepListEntries(StepList list);
// The list entry that shows a stored step code; -1 when the list has none.
int StepEntryForCode(StepList list, int code);
// The step code an entry stands for; -1 for an entry the list does not have.
int StepCodeForEntry(StepList list, int entry);
