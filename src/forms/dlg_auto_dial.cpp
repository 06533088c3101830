/*
 * Numbers go from the working copy to the boxes in OnInit and come back through UpdateAutoDial on
 * OK. They are stored without separators and with E and F; the boxes add separators and, while the
 * flag is set, show * and # instead. The flag is a reference to the caller's variable, so a change
 * to it outlasts the dialog even when the user cancels.
 */
#include "forms/dlg_auto_dial.h"

#include <string>

#include "radio/dial.h"
#include "radio/text.h"

namespace {

}  // namespace

bool DlgAutoDial::OnInit(FormView& view) {
  view_ = &view;
  for (int k = 0; k < FT50_AUTODIAL_COUNT; ++k) {
    // Stored numbers count from 1 and k from 0: k = 2 puts number 3 into control 303.
    std::string text = AddSepsToDialString(GetAutoDialDigits(&ed_, k + 1));
    if (starPound_) ConvertEFToStarPound(text);
    view.SetTextLimit(IDC_DIAL_NUMBER1 + k, DIAL_EDIT_CHARS);
    view.SetText(IDC_DIAL_NUMBER1 + k, text);
  }
  // Number 9 is shown without added separators, and OK does not read it back.
  std::string nine = GetAutoDialDigits(&ed_, AUTODIAL_READ_ONLY);
  if (starPound_) ConvertEFToStarPound(nine);
  view.SetTextLimit(IDC_DIAL_NUMBER9, DIAL9_EDIT_CHARS);
  view.SetText(IDC_DIAL_NUMBER9, nine);
  view.SetCheck(IDC_DIAL_STARPOUND, starPound_ ? 1 : 0);
  return false;
}

void DlgAutoDial::ToggleStarPound() {
  starPound_ = view_->GetCheck(IDC_DIAL_STARPOUND) ? 1 : 0;
  // Number 9 keeps the form it was shown in until the dialog opens again.
  for (int k = 0; k < FT50_AUTODIAL_COUNT; ++k) {
    // The boxes' text is converted, not the stored numbers, so typing not yet stored survives the
    // switch.
    std::string text = view_->GetText(IDC_DIAL_NUMBER1 + k);
    if (starPound_) {
      ConvertEFToStarPound(text);
    } else {
      ConvertStarPoundToEF(text);
    }
    view_->SetText(IDC_DIAL_NUMBER1 + k, text);
  }
}

int DlgAutoDial::UpdateAutoDial(int index) {
  const int id = IDC_DIAL_NUMBER1 + index;
  // The box keeps letters upper case; the same is done here for text that
  // reached it some other way.
  std::string digits = RemoveSepsFromDialString(ToUpperAscii(view_->GetText(id)));
  // This runs whatever the flag says, so * and # are taken in either display and reach the check
  // as E and F.
  ConvertStarPoundToEF(digits);
  const char* refusal = nullptr;
  switch (CheckDialDigits(digits)) {
    case DialCheck::Ok: break;
    case DialCheck::TooManyDigits: refusal = kMsgTooManyDigits; break;
    case DialCheck::InvalidDigit: refusal = kMsgInvalidDigit; break;
  }
  if (refusal != nullptr) {
    view_->ShowMessage(refusal, kInputErrorCaption, MsgIcon::Error, MsgButtons::Ok);
    view_->SetFocus(id);
    view_->SelectAllText(id);
    return 0;
  }
  SetAutoDialDigits(&ed_, index + 1, digits);
  return 1;
}

void DlgAutoDial::OnNotify(int id, Notice notice) {
  if (id == IDC_DIAL_STARPOUND && notice == Notice::Clicked) ToggleStarPound();
}

void DlgAutoDial::OnCommand(int id) {
  switch (id) {
    case IDOK:
      // Numbers before a refused one stay stored in the working copy.
      for (int k = 0; k < FT50_AUTODIAL_COUNT; ++k) {
        // With number 3 refused, numbers 4 to 8 are not looked at and the dialog stays open.
        if (!UpdateAutoDial(k)) return;
      }
      view_->EndDialog(0);
      break;
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(HELP_AUTODIAL); break;
    default: break;
  }
}

void DlgAutoDial::OnClose() { view_->EndDialog(-1); }
