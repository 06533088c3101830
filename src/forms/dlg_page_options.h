// "FT-50 Paging Options": page speed, delay, beep and answer-back mode, and
// the CW identifier with its Active bit.  Works on the working copy only.
#pragma once

#include "radio/catalog.h"

#include "radio/ft50.h"
#include "ui/form_view.h"

inline constexpr const char* kPageOptionsCaption = N_("FT-50 Paging Options");
// The check boxes' texts, each with its mnemonic ("&").
inline constexpr const char* kPageActiveText = N_("Ac&tive");
inline constexpr const char* kPageRingerText = N_("&Ringer");

constexpr int IDC_PAGE_CALLSIGN = 102;
constexpr int IDC_PAGE_BEEP = 103;
constexpr int IDC_PAGE_ANSWERBACK = 104;
constexpr int IDC_PAGE_SPEED = 105;
constexpr int IDC_PAGE_DELAY = 106;
constexpr int IDC_PAGE_CWACTIVE = 108;
constexpr int IDC_PAGE_RINGER = 110;
constexpr int HELP_PAGE_OPTIONS = 109;

// The CW identifier "Active" bit of image byte 3507.
constexpr unsigned char SET3507_CWID_ACTIVE = 0x02;

#include <string>
#include <vector>

// The dialog's four lists, each the positions of one image byte: the entry
// at position p stands for the stored value p.  label is the list's label.
struct PageOptionList {
  int id;
  const char* label;
  unsigned char FT50DATA::*byte;
  std::vector<const char*> entries;
};
const std::vector<PageOptionList>& PageOptionLists();
// The "Active" box of the " CW Id " group, named with its group.
inline constexpr const char* kPageCwActiveLabel = N_("CW Id Active");

class DlgPageOptions : public Form {
 public:
  explicit DlgPageOptions(FT50DATAFILE& edDoc) : ed_(edDoc) {}
  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;
  void OnNotify(int id, Notice notice) override;
  void OnClose() override;

 private:
  void StoreAndEnd();

  FT50DATAFILE& ed_;
  FormView* view_ = nullptr;
  std::string shownCallsign_;  // the callsign as the dialog opened with it
};
