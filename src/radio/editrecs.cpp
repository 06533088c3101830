/*
 * Turns a selector into a pointer into the caller's document, plus the limits, title and step list
 * that go with it. Negative selectors are looked up in one constant table, whose offsets are
 * checked at compile time so that the lookup can turn them into array indexes unchecked. The step
 * functions translate between the step code a record stores and the position in the list shown,
 * and must be given the same list that the target names.
 */
#include "radio/editrecs.h"
#include "radio/catalog.h"

#include <array>
#include <cstdio>

#include "radio/chantext.h"
#include "radio/memchan.h"

namespace {

// Selectors -2 and -7 have no row, so they resolve to no record; the offsets skip a record there
// too, as from 1934 to 1966.
constexpr std::array<EditRecordDef, 10> kVfoRecords{{
    {-1, 1934, N_("Edit VFO A 144"), 76000, 199995, true, StepList::Standard},
    {-3, 1966, N_("Edit VFO A 300"), 300000, 399995, false, StepList::Standard},
    {-4, 1982, N_("Edit VFO A 430"), 400000, 540000, true, StepList::Standard},
    {-5, 1998, N_("Edit VFO A 800"), 590000, 999990, false, StepList::Band800},
    {-6, 2014, N_("Edit VFO B 144"), 76000, 199995, true, StepList::Standard},
    {-8, 2046, N_("Edit VFO B 300"), 300000, 399995, false, StepList::Standard},
    {-9, 2062, N_("Edit VFO B 430"), 400000, 540000, true, StepList::Standard},
    {-10, 2078, N_("Edit VFO B 800"), 590000, 999990, false, StepList::Band800},
    {-11, 10, N_("Edit VHF Home Channel"), MINFREQHZ, MAXFREQHZ, true, StepList::Standard},
    {-12, 26, N_("Edit UHF Home Channel"), MINFREQHZ, MAXFREQHZ, true, StepList::Standard},
}};

// Every offset is a whole record inside the image, and on a record boundary
// of the home or VFO tables.
constexpr bool OffsetsAreRecords() {
  for (const EditRecordDef& d : kVfoRecords) {
    const bool home = d.imageOffset == IMG_VHF_HOME || d.imageOffset == IMG_UHF_HOME;
    const bool vfo = d.imageOffset >= IMG_VFOS && d.imageOffset < IMG_VFOS + FT50_NUM_VFOS * FT50_MCHN_SIZE &&
                     (d.imageOffset - IMG_VFOS) % FT50_MCHN_SIZE == 0;
    if (!home && !vfo) return false;
  }
  return true;
}
// A mistyped offset stops the build here; GetEditRecord divides by the record size without
// checking again.
static_assert(OffsetsAreRecords());

// The position is the step code itself: code 2 is "12.5 kHz". Reordering would mislabel stored
// records.
constexpr const char* kStandardSteps[] = {"5 kHz",  "10 kHz", "12.5 kHz", "15 kHz",
                                          "20 kHz", "25 kHz", "50 kHz"};
// Runs parallel to kCodes800, so an entry added or moved here needs the same change there.
constexpr const char* kSteps800[] = {"10 kHz", "12.5 kHz", "20 kHz", "25 kHz", "50 kHz"};
// The step code of each entry of the 800 MHz list.
constexpr int kCodes800[] = {1, 2, 4, 5, 6};

}  // namespace

std::span<const EditRecordDef> VfoRecordDefs() { return kVfoRecords; }

const EditRecordDef* FindVfoRecordDef(int selector) {
  for (const EditRecordDef& d : kVfoRecords) {
    if (d.selector == selector) return &d;
  }
  return nullptr;
}

FT50MCHN* GetEditRecord(FT50DATAFILE* doc, int selector) {
  if (selector >= 0) return GetMemChan(doc, selector);
  const EditRecordDef* def = FindVfoRecordDef(selector);
  if (def == nullptr) return nullptr;
  // The home records lie outside the VFO array and must be picked out before the index is
  // computed.
  if (def->imageOffset == IMG_VHF_HOME) return &doc->image.vhfHome;
  if (def->imageOffset == IMG_UHF_HOME) return &doc->image.uhfHome;
  return &doc->image.vfo[(def->imageOffset - IMG_VFOS) / FT50_MCHN_SIZE];
}

EditTarget FindEditTarget(FT50DATAFILE* doc, int selector) {
  EditTarget t;
  t.record = GetEditRecord(doc, selector);
  if (t.record == nullptr) return t;
  if (selector >= 0) {
    t.memoryChannel = true;
    // Selectors count from 0 but the name lookup is given selector + 1.
    t.title = Fill(Tr("Edit Memory Channel %s"), {GetMemChanName(doc, selector + 1)});
    return t;
  }
  // Cannot be null here: GetEditRecord already found this row for the same negative selector.
  const EditRecordDef* def = FindVfoRecordDef(selector);
  t.title = Tr(def->title);
  t.minFreqHz = def->minFreqHz;
  t.maxFreqHz = def->maxFreqHz;
  t.hasShift = def->hasShift;
  t.steps = def->steps;
  return t;
}

std::span<const char* const> StepListEntries(StepList list) {
  if (list == StepList::Band800) return kSteps800;
  return kStandardSteps;
}

int StepEntryForCode(StepList list, int code) {
  if (list == StepList::Standard) return code >= 0 && code < 7 ? code : -1;
  // Code 4 is found at entry 2, "20 kHz"; codes 0 and 3 are not in the list and give -1.
  for (int k = 0; k < static_cast<int>(std::size(kCodes800)); ++k) {
    if (kCodes800[k] == code) return k;
  }
  return -1;
}

int StepCodeForEntry(StepList list, int entry) {
  if (list == StepList::Standard) return entry >= 0 && entry < 7 ? entry : -1;
  return entry >= 0 && entry < static_cast<int>(std::size(kCodes800)) ? kCodes800[entry] : -1;
}
