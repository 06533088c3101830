// "Read FT-50": the clone read in a dialog with its steps, progress bar,
// Cancel and Help.
#pragma once

#include "clone/clone_read.h"
#include "forms/clone_dialog.h"

class DlgReadFT50 : public CloneDialog {
 public:
  static constexpr const char* kCaption = CloneReader::kCaption;
  static constexpr const char* kHeading = CloneReader::kHeading;
  static constexpr const auto& kSteps = CloneReader::kSteps;
  static constexpr const char* kReceiveTimeout = CloneReader::kReceiveTimeout;
  static constexpr const char* kAcknowledgeError = CloneReader::kAcknowledgeError;
  static constexpr const char* kCksumError = CloneReader::kCksumError;
  static constexpr const char* kBadReceiveData = CloneReader::kBadReceiveData;
  enum { kStateEcho = CloneReader::kStateEcho, kStateChecksum = CloneReader::kStateChecksum };

  // Receives into image (zeroed when the dialog opens).
  DlgReadFT50(CommPort& port, MsClock& clock, FT50DATA* image) : CloneDialog(reader_, HELP_CLONE_READ), reader_(port, clock, image) {}

  bool OnInit(FormView& view) override;

  int State() const { return reader_.State(); }
  long Total() const { return reader_.Total(); }

 private:
  CloneReader reader_;
};
