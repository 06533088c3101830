// The editors of the Memory, Paging and Autodial menus: each runs its dialog
// on the working copy and hands it back to the document on OK when a byte
// changed.  They keep what lasts from one edit to the next for the run of
// the program.
#pragma once

#include "forms/app_host.h"
#include "radio/chanedit.h"
#include "radio/document.h"
#include "ui/clipboard.h"

class ChannelEditors {
 public:
  ChannelEditors(DialogRunner& host, DocState& doc) : host_(host), doc_(doc) {}

  // --- Memory menu: the channel list and the VFO and home records ---
  // Each returns the dialog's result, which the menu ignores.
  int EditMemories();
  int EditVfoA144() { return EditVfos(-1); }
  int EditVfoA300() { return EditVfos(-3); }
  int EditVfoA430() { return EditVfos(-4); }
  int EditVfoA800() { return EditVfos(-5); }
  int EditVfoB144() { return EditVfos(-6); }
  int EditVfoB300() { return EditVfos(-8); }
  int EditVfoB430() { return EditVfos(-9); }
  int EditVfoB800() { return EditVfos(-10); }
  int EditVHFCallChannel() { return EditVfos(-11); }
  int EditUHFCallChannel() { return EditVfos(-12); }
  // Runs the editor on the record of selector in a working copy; Doc takes
  // the copy, marked changed, only when a byte differs.  Negative after
  // Cancel, 0 when nothing changed, 1 when Doc changed.
  int EditVfos(int selector);
  // The Memory menu's editing commands; false for an id that is not one.
  bool CmMemory(int id);

  // --- Paging and Autodial menus ---
  void EditPageOptions();
  void EditCodeMem();
  void EditAutoDial();

  // The clipboard the channel list copies to and pastes from.
  void SetClipboard(Clipboard* clipboard) { clipboard_ = clipboard; }

  // What a new channel starts from.
  ChannelDefaults& channelDefaults() { return channelDefaults_; }

 private:
  DialogRunner& host_;
  DocState& doc_;
  ChannelDefaults channelDefaults_;
  Clipboard* clipboard_ = nullptr;
  // "Use * for E and # for F" of the autodial dialog: on at start, kept for
  // the run of the program, never saved.
  int bStarPound_ = 1;
};
