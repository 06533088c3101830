#include "forms/dlg_page_options.h"
#include "radio/catalog.h"

#include <algorithm>
#include <string>
#include <vector>

#include "radio/misc.h"
#include "radio/paging.h"
#include "radio/text.h"

const std::vector<PageOptionList>& PageOptionLists() {
  static const std::vector<PageOptionList> lists = {
      {IDC_PAGE_ANSWERBACK, N_("Answer back mode"), &FT50DATA::answerBack, {N_("Off"), N_("Ans-Back"), N_("Forward")}},
      {IDC_PAGE_BEEP, N_("Page Beep"), &FT50DATA::pageBeep, {N_("Off"), N_("1 Ring"), N_("3 Rings"), N_("5 Rings"), N_("8 Rings"), N_("Repeat")}},
      {IDC_PAGE_DELAY, N_("Page Delay"), &FT50DATA::pageDelay,
       {N_("250 mSeconds"), N_("500 mSeconds"), N_("750 mSeconds"), N_("1000 mSeconds")}},
      {IDC_PAGE_SPEED, N_("Page Speed"), &FT50DATA::pageSpeed, {N_("50 mSeconds"), N_("100 mSeconds")}},
  };
  return lists;
}

namespace {

std::string WithoutTrailingBlanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

bool DlgPageOptions::OnInit(FormView& view) {
  view_ = &view;
  FT50DATA& img = ed_.image;
  for (const PageOptionList& list : PageOptionLists()) {
    view.ClearList(list.id);
    for (const char* entry : list.entries) view.AddListItem(list.id, Tr(entry));
    // A stored value that is no position of the list leaves it without a
    // selection; OK then keeps the byte.
    view.SetListSel(list.id, img.*list.byte);
  }
  view.SetTextLimit(IDC_PAGE_CALLSIGN, FT50_CWID_LEN);
  shownCallsign_ = WithoutTrailingBlanks(CWIDToAscii(img.cwId, FT50_CWID_LEN));
  view.SetText(IDC_PAGE_CALLSIGN, shownCallsign_);
  view.SetCheck(IDC_PAGE_CWACTIVE, (img.set3507 & SET3507_CWID_ACTIVE) ? 1 : 0);
  // No image bit is known for the ringer: the box is shown but cannot be
  // used, so it never looks as if it changed anything.
  view.SetCheck(IDC_PAGE_RINGER, 0);
  view.Enable(IDC_PAGE_RINGER, false);
  return false;
}

void DlgPageOptions::StoreAndEnd() {
  FT50DATA& img = ed_.image;
  // Every position a list offers is stored, "8 Rings" and "Repeat" of the
  // page beep included: the radio keeps them in the same byte.
  for (const PageOptionList& list : PageOptionLists()) {
    const int sel = view_->GetListSel(list.id);
    if (sel >= 0 && sel < static_cast<int>(list.entries.size())) img.*list.byte = static_cast<unsigned char>(sel);
  }

  std::string callsign = view_->GetText(IDC_PAGE_CALLSIGN);
  if (callsign.size() > static_cast<std::size_t>(FT50_CWID_LEN)) callsign.resize(FT50_CWID_LEN);
  callsign = WithoutTrailingBlanks(ToUpperAscii(callsign));
  // A callsign left as it was shown keeps its bytes: a stored code shown as
  // "?" and trailing blanks stay as the radio had them.
  if (callsign != shownCallsign_) {
    const std::vector<unsigned char> codes = AsciiToCWID(callsign, FT50_CWID_LEN);
    std::copy_n(codes.begin(), FT50_CWID_LEN, img.cwId);
  }

  img.set3507 = static_cast<unsigned char>(view_->GetCheck(IDC_PAGE_CWACTIVE) ? (img.set3507 | SET3507_CWID_ACTIVE)
                                                                             : (img.set3507 & ~SET3507_CWID_ACTIVE));
  view_->EndDialog(0);
}

void DlgPageOptions::OnNotify(int id, Notice notice) {
  // The box shows only what the identifier can send, whichever way the text
  // came (typed, pasted, set by a screen reader).
  if (id != IDC_PAGE_CALLSIGN || notice != Notice::EditChanged) return;
  const std::string typed = view_->GetText(IDC_PAGE_CALLSIGN);
  const std::string kept = FilterCwIdText(typed, FT50_CWID_LEN);
  if (kept != typed) view_->SetText(IDC_PAGE_CALLSIGN, kept);
}

void DlgPageOptions::OnCommand(int id) {
  switch (id) {
    case IDOK: StoreAndEnd(); break;
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(HELP_PAGE_OPTIONS); break;
    default: break;
  }
}

void DlgPageOptions::OnClose() { view_->EndDialog(-1); }
