#include "radio/chanclip.h"

#include "radio/chancsv.h"
#include "radio/memchan.h"

std::string CopyChannelsCsv(const FT50DATAFILE& doc, const std::vector<int>& positions) {
  // The export of a copy in which only the chosen channels are in use.
  FT50DATAFILE chosen = doc;
  for (int i = 0; i < GetNumMemChans(&chosen); ++i) SetMemChanUsedBit(&chosen, i, 0);
  for (int i : positions) SetMemChanUsedBit(&chosen, i, GetMemChanUsedBit(&doc, i));
  return ExportChannelsCsv(chosen);
}
