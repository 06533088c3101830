// "Auto Dial Memories": numbers 1 to 8, number 9 read-only, and whether *
// and # are shown as themselves or as E and F.  Works on the working copy
// only.
#pragma once

#include "radio/catalog.h"

#include "forms/input_error.h"
#include "radio/ft50.h"
#include "ui/form_view.h"

inline constexpr const char* kAutoDialCaption = N_("Auto Dial Memories");
inline constexpr const char* kMsgTooManyDigits = N_("Too many digits in phone number\nPlease limit to 16 digits");
inline constexpr const char* kMsgInvalidDigit = N_("Invalid digit in number\nPlease use 0-9, A-F, # or *");

constexpr int IDC_DIAL_STARPOUND = 101;
constexpr int IDC_DIAL_NUMBER1 = 301;  // numbers 1 to 8: 301 to 308
constexpr int IDC_DIAL_NUMBER9 = 309;  // read-only
constexpr int DIAL_EDIT_CHARS = 21;    // 16 digits with room for dashes and blanks
constexpr int DIAL9_EDIT_CHARS = 32;
constexpr int HELP_AUTODIAL = 108;

class DlgAutoDial : public Form {
 public:
  // starPound is the "Use * for E and # for F" flag, kept by the caller for
  // the whole run of the program.
  DlgAutoDial(FT50DATAFILE& edDoc, int& starPound) : ed_(edDoc), starPound_(starPound) {}
  bool OnInit(FormView& view) override;
  void OnNotify(int id, Notice notice) override;
  void OnCommand(int id) override;
  void OnClose() override;

  // Checks number index + 1 (index 0 to 7) and stores it; a refused number
  // is said, the focus goes to it, and 0 comes back; 1 when stored.
  int UpdateAutoDial(int index);

 private:
  void ToggleStarPound();

  FT50DATAFILE& ed_;
  int& starPound_;
  FormView* view_ = nullptr;
};
