#include "forms/dlg_import_channels.h"
#include "radio/catalog.h"

#include <cstdio>

#include "radio/chanrules.h"
#include "radio/chantext.h"
#include "radio/factory.h"
#include "radio/memchan.h"
#include "radio/misc.h"

namespace {

// A frequency box's text in MHz; a frequency on the 12.5 kHz raster shows
// the half kHz its record leaves out (442.4625).
std::string Mhz(const std::string& text, bool withHalf = false) {
  const long kHz = FreqStrToLong(text.c_str());
  char buf[16];
  FormatFreq(kHz, buf);
  return std::string(buf) + (withHalf && IsHalfKhzRaster(kHz) ? "5" : "");
}

// What a row puts into its channel, as the channel editor would show it.
std::string RowText(const CsvChannelRow& row, const FT50DATAFILE& doc) {
  const ChannelFields& f = row.fields;
  // TRANSLATORS: the line's number in the file, its Location column, the
  // channel it goes to, then the receive frequency.
  std::string s = ::Fill(Tr("Line %s, Location %s to channel %s: %s MHz"),
                         {std::to_string(row.line), row.location, GetMemChanName(&doc, row.position + 1),
                          Mhz(f.receive, true)});
  switch (f.shiftMode) {
    // TRANSLATORS: %s is the repeater shift; the text follows the receive frequency.
    case 1: s += ::Fill(Tr(", minus %s MHz"), {Mhz(f.shift)}); break;
    // TRANSLATORS: %s is the repeater shift; the text follows the receive frequency.
    case 2: s += ::Fill(Tr(", plus %s MHz"), {Mhz(f.shift)}); break;
    // TRANSLATORS: %s is the transmit frequency; the text follows the receive frequency.
    case 3: s += ::Fill(Tr(", split, transmit %s MHz"), {Mhz(f.transmit, true)}); break;
    default: break;
  }
  char buf[32];
  if (f.toneMode == 1 || f.toneMode == 2) {
    const int tone = CtcssTable[f.ctcss];
    std::snprintf(buf, sizeof buf, "%d.%d Hz", tone / 10, tone % 10);
    // TRANSLATORS: %s is the tone ("88.5 Hz"); the text follows the frequency.
    s += ::Fill(f.toneMode == 1 ? Tr(", CTCSS tone %s") : Tr(", CTCSS tone squelch %s"), {buf});
  } else if (f.toneMode == 3) {
    std::snprintf(buf, sizeof buf, ", DCS %03d", DcsTable[f.dcs]);
    s += buf;
  }
  if (f.rxMode == 1) s += Tr(", AM");
  if (f.rxMode == 2) s += Tr(", Wide FM");
  if (f.showAlpha) s += ", \"" + f.alpha + "\"";
  return s;
}

}  // namespace

std::vector<std::string> DlgImportChannels::ReviewLines(const CsvImport& import, const FT50DATAFILE& doc) {
  std::vector<std::string> lines;
  for (const std::string& notice : import.notices) lines.push_back(notice);
  auto row = import.rows.begin();
  auto skip = import.skipped.begin();
  while (row != import.rows.end() || skip != import.skipped.end()) {
    if (skip == import.skipped.end() || (row != import.rows.end() && row->line < skip->line)) {
      lines.push_back(RowText(*row, doc));
      for (const std::string& note : row->notes) lines.push_back("      " + note);
      ++row;
    } else {
      lines.push_back(CsvSkipLine(*skip));
      ++skip;
    }
  }
  const long more = import.skippedCount - static_cast<long>(import.skipped.size());
  if (more > 0) {
    lines.push_back(::Fill(TrN("... and %s more row left out", "... and %s more rows left out", static_cast<unsigned long>(more)),
                           {std::to_string(more)}));
  }
  if (!import.stopped.empty()) lines.push_back(import.stopped);
  for (const std::string& line : CsvNameCollisions(import, doc)) lines.push_back(line);
  return lines;
}

std::string DlgImportChannels::SummaryText(const CsvImport& import) {
  // TRANSLATORS: the number of rows imported, then the number left out.
  return ::Fill(Tr("Channels to import: %s. Rows left out: %s."),
                {std::to_string(import.rows.size()), std::to_string(import.skippedCount + import.unplacedCount)});
}

// Serves both the first display and each new placement, so it clears the list before filling it.
// Redrawing is off meanwhile, and must be turned on again on every path.
void DlgImportChannels::Fill() {
  view_->SetText(IDC_SUMMARY, SummaryText(import_));
  view_->SetRedraw(IDC_ROWS, false);
  view_->ClearList(IDC_ROWS);
  for (const std::string& line : ReviewLines(import_, target_)) view_->AddListItem(IDC_ROWS, line);
  view_->SetRedraw(IDC_ROWS, true);
  if (view_->GetListCount(IDC_ROWS) > 0) view_->SetListSel(IDC_ROWS, 0);
}

bool DlgImportChannels::OnInit(FormView& view) {
  view_ = &view;
  view.SetCheck(IDC_REPLACE, 0);
  // Entry 0: by Location; entry n: from the n-th channel on.
  view.ClearList(IDC_PLACE);
  view.AddListItem(IDC_PLACE, Tr(kPlaceByLocation));
  for (int n = 1; n <= GetNumMemChans(&target_); ++n) {
    view.AddListItem(IDC_PLACE, ::Fill(Tr("From channel %s"), {GetMemChanName(&target_, n)}));
  }
  view.SetListSel(IDC_PLACE, 0);
  view.Enable(IDC_PLACE, static_cast<bool>(reread_));
  Fill();
  view.SetFocus(IDC_ROWS);
  return true;
}

// Reads the file again for the placement chosen; a file that can no longer
// be read keeps the review as it was.
void DlgImportChannels::Place() {
  if (!reread_) return;
  const int first = view_->GetListSel(IDC_PLACE);
  const CsvPlacement placement =
      first > 0 ? CsvPlaceFrom(first, target_, view_->GetCheck(IDC_REPLACE) != 0) : CsvPlacement{};
  CsvImport again = reread_(placement);
  if (!again.refusal.empty()) {
    view_->ShowMessage(again.refusal, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
    return;
  }
  import_ = std::move(again);
  Fill();
}

void DlgImportChannels::OnNotify(int id, Notice notice) {
  if (view_ == nullptr) return;
  if (id == IDC_PLACE && notice == Notice::SelChanged) Place();
  // Clearing first frees every channel for rows placed from a channel.
  if (id == IDC_REPLACE && notice == Notice::Clicked && view_->GetListSel(IDC_PLACE) > 0) Place();
}

void DlgImportChannels::OnCommand(int id) {
  if (view_ == nullptr) return;
  switch (id) {
    case IDOK:
      // When the import is turned down the dialog stays open, so the user can choose another
      // placement or cancel.
      if (!ApplyChannelsCsv(&target_, import_, view_->GetCheck(IDC_REPLACE) != 0)) {
        view_->ShowMessage(kMsgCsvChannel1, MsgBoxErrCaption, MsgIcon::Error, MsgButtons::Ok);
        return;
      }
      view_->EndDialog(0);
      break;
    case IDCANCEL: view_->EndDialog(-1); break;
    case IDHELP: view_->OpenHelp(kHelpContext); break;
    default: break;
  }
}

void DlgImportChannels::OnClose() {
  if (view_) view_->EndDialog(-1);
}
