// What the review before a write compares: the image about to be sent (with
// the template laid over it, as the write dialog will) against the most
// recent backup read from the same radio, that is one whose radio-specific
// bytes are the same.
#pragma once

#include <string>
#include <vector>

#include "clone/settings.h"
#include "radio/ft50.h"

// Whether two images came from one radio: every radio-specific byte the
// same, except the USA flag a template's name may set on write.
bool SameRadio(const FT50DATA& a, const FT50DATA& b);

// The newest backup in folder read from the radio of image; its path, and
// the document in found.  Empty when there is none.
std::string FindRadioBackup(const std::string& folder, const FT50DATA& image, FT50DATAFILE* found);

struct WriteReview {
  std::string backupPath;  // empty: no backup of this radio
  std::string summary;
  std::vector<std::string> lines;
};

// The review of sending doc (the working copy about to be written) with
// the settings of the write: the template overlay when templates are on.
WriteReview BuildWriteReview(const FT50DATAFILE& doc, const Settings& settings);
