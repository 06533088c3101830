// The review of a paste into the channel list, in the import's window: what
// each pasted row or channel puts into which channel, the channels in use
// it replaces with what they held, what found no channel, and where the
// paste goes (the first selected line; another first channel can be
// chosen).  Paste asks before replacing channels in use and stores the
// paste into the working copy it was given; Cancel changes nothing.
#pragma once

#include "radio/catalog.h"

#include <functional>
#include <string>
#include <vector>

#include "forms/dlg_import_channels.h"
#include "radio/chanpaste.h"
#include "ui/form_view.h"

class DlgPasteChannels : public Form {
 public:
  // The import window's controls.
  using D = DlgImportChannels;
  static constexpr const char* kListLabel = N_("&What the paste puts in:");
  static constexpr const char* kPlaceLabel = N_("&Paste from:");
  static constexpr const char* kMsgReplace = N_("Memory channel %s is active and will be replaced\nProceed?");

  // The paste from a first channel (0-based) on.
  using Planner = std::function<PastePlan(int first)>;

  // exact: the program's own channels rather than text rows, which the
  // last line counts as channels.
  DlgPasteChannels(FT50DATAFILE& target, int first, bool exact, Planner planner)
      : target_(target), first_(first), exact_(exact), planner_(std::move(planner)) {}

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;
  void OnClose() override;
  void OnNotify(int id, Notice notice) override;

  // The review's lines: the rows, the replaced channels, the last line.
  static std::vector<std::string> ReviewLines(const FT50DATAFILE& doc, const PastePlan& plan, bool exact);
  // "Channels to paste: N. Channels in use replaced: M."
  static std::string SummaryText(const PastePlan& plan);
  // The positions pasted into, once Paste stored them.
  const std::vector<int>& Written() const { return plan_.written; }

 private:
  void Fill();

  FT50DATAFILE& target_;
  int first_;
  bool exact_;
  Planner planner_;
  PastePlan plan_;
  FormView* view_ = nullptr;
};
