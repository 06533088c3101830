// The channel editor opened on several memory channels at once: the
// frequency boxes are off, every other box starts undecided, and OK stores
// only what the user changed into each channel in use, each channel held
// to the radio's rules.  Channels not in use among the lines are left as
// they are.
#pragma once

#include "radio/catalog.h"

#include <string>
#include <vector>

#include "forms/dlg_edit_memory.h"
#include "radio/chanmulti.h"

// Some channels would break the rules: they are named, one line per
// reason, and the user says whether the others take the changes.
inline constexpr const char* kMsgChannelsBreakRules =
    N_("These channels cannot take the changes and stay as they are:\n%s\n\nStore the changes into the other channels?");
// Every channel would break the rules.
inline constexpr const char* kMsgNoChannelTakesChanges = N_("None of these channels can take the changes:\n%s");

class DlgEditMemories : public DlgEditMemory {
 public:
  // lines: channel positions in EdDoc; those in use are edited.
  DlgEditMemories(DocState& ds, ChannelDefaults& defaults, const std::vector<int>& lines);

  // The channels edited: the lines in use, lowest first.
  const std::vector<int>& Channels() const { return channels_; }
  // "Edit Memory Channels " with their names ("12-15, 20, L1"), or their
  // count when the names are too long for a title.
  std::string Title() const override;

  bool OnInit(FormView& view) override;
  void OnCommand(int id) override;

  // What the user changed: every box left undecided gives nothing.
  ChannelChanges ReadChanges();

 private:
  void OnOk();

  std::vector<int> channels_;
};
