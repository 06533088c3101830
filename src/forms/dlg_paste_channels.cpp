/*
 * Shows what a paste would do and, on OK, stores the result in the working copy. Fill asks the
 * planner for a complete plan from the current first channel and displays it; choosing another
 * channel runs Fill again. OK then assigns the very plan on display, so the target stays untouched
 * until that point.
 */
#include "forms/dlg_paste_channels.h"

#include <cstdio>

#include "radio/chanmulti.h"
#include "radio/chantext.h"
#include "radio/memchan.h"
#include "radio/catalog.h"

std::vector<std::string> DlgPasteChannels::ReviewLines(const FT50DATAFILE& doc, const PastePlan& plan, bool exact) {
  std::vector<std::string> lines = plan.rows;
  for (const std::string& line : PasteReplacedLines(doc, plan)) lines.push_back(line);
  const std::string last = PasteRanOutLine(doc, plan, exact);
  if (!last.empty()) lines.push_back(last);
  return lines;
}

std::string DlgPasteChannels::SummaryText(const PastePlan& plan) {
  // TRANSLATORS: the number of channels pasted into, then how many of them were in use.
  return ::Fill(Tr("Channels to paste: %s. Channels in use replaced: %s."),
                {std::to_string(plan.written.size()), std::to_string(plan.replaced.size())});
}

void DlgPasteChannels::Fill() {
  plan_ = planner_(first_);
  view_->SetText(D::IDC_SUMMARY, SummaryText(plan_));
  // Redrawing is off while the list is emptied and refilled, and must be switched on again
  // afterwards or the new lines would not show.
  view_->SetRedraw(D::IDC_ROWS, false);
  view_->ClearList(D::IDC_ROWS);
  for (const std::string& line : ReviewLines(target_, plan_, exact_)) view_->AddListItem(D::IDC_ROWS, line);
  view_->SetRedraw(D::IDC_ROWS, true);
  if (view_->GetListCount(D::IDC_ROWS) > 0) view_->SetListSel(D::IDC_ROWS, 0);
}

bool DlgPasteChannels::OnInit(FormView& view) {
  view_ = &view;
  view.SetText(D::IDC_ROWS_LABEL, kListLabel);
  view.SetText(D::IDC_PLACE_LABEL, kPlaceLabel);
  view.SetText(IDOK, "&Paste");
  // A paste never clears the other channels.
  view.SetCheck(D::IDC_REPLACE, 0);
  view.Enable(D::IDC_REPLACE, false);
  // Entry n - 1: from the n-th channel on; the paste's own first channel is
  // chosen.
  view.ClearList(D::IDC_PLACE);
  for (int n = 1; n <= GetNumMemChans(&target_); ++n) {
    view.AddListItem(D::IDC_PLACE, ::Fill(Tr("From channel %s"), {GetMemChanName(&target_, n)}));
  }
  // List positions and first_ both count from 0, so first_ needs no conversion: position 4 is the
  // entry made for n = 5.
  view.SetListSel(D::IDC_PLACE, first_);
  Fill();
  view.SetFocus(D::IDC_ROWS);
  return true;
}

void DlgPasteChannels::OnNotify(int id, Notice notice) {
  if (view_ == nullptr || id != D::IDC_PLACE || notice != Notice::SelChanged) return;
  const int first = view_->GetListSel(D::IDC_PLACE);
  // No selection (-1) and the channel already in use are both ignored, so the plan is rebuilt only
  // for a real change.
  if (first < 0 || first == first_) return;
  first_ = first;
  Fill();
}

void DlgPasteChannels::OnCommand(int id) {
  if (view_ == nullptr) return;
  switch (id) {
    case IDOK: {
      // The question comes up only when channels in use would be replaced. Any answer but Yes
      // returns with the dialog still open and the target unchanged.
      if (!plan_.replaced.empty()) {
        const std::string names = MemChanNamesText(target_, plan_.replaced);
        char text[512];
        std::snprintf(text, sizeof text, kMsgReplace, names.c_str());
        if (view_->ShowMessage(text, MsgBoxCaption, MsgIcon::Question, MsgButtons::YesNo) != MsgAnswer::Yes) return;
      }
      // The plan holds a whole document, so one assignment stores the paste. plan_ is kept, which
      // lets Written() report the positions after the dialog has ended.
      target_ = plan_.result;
      view_->EndDialog(0);
      break;
    }
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(D::kHelpContext); break;
    default: break;
  }
}

void DlgPasteChannels::OnClose() {
  if (view_) view_->EndDialog(-1);
}
